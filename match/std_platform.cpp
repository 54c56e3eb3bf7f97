#include "std_platform.h"

#include <chrono>
#include <ctime>
#include <fstream>

namespace ultimate {

namespace {

double secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double wholeSeconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    const auto fraction = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
    return wholeSeconds + static_cast<double>(fraction) / 1e6;
}

} // namespace

StdRandom::StdRandom() : engine_(static_cast<std::uint64_t>(secondsSinceMidnight() * 1e6)) {}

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
