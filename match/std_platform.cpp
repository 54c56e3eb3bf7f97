#include "std_platform.h"

#include <chrono>
#include <fstream>

namespace ultimate {

namespace {

std::uint64_t microsecondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    return duration_cast<microseconds>(now - floor<days>(now)).count();
}

} // namespace

StdRandom::StdRandom() : engine_(microsecondsSinceMidnight()) {}

std::optional<std::string> StdTextFiles::read(const std::string& name, std::size_t maxBytes)
{
    std::ifstream in(name, std::ios::binary);
    std::string text;
    for (char c = 0; text.size() < maxBytes && in.get(c);)
        text += c;
    // A directory opens like a file and fails only when it is read.
    if (!in.is_open() || in.bad())
        return std::nullopt;
    return text;
}

} // namespace ultimate
