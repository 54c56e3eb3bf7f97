#include "std_platform.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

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

std::optional<std::string> StdTextFiles::read(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return text.str();
}

} // namespace ultimate
