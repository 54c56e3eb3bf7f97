#pragma once
// Standard-library implementations of the platform pieces that need no window.

#include "platform.h"

#include <random>

namespace ultimate {

// A uniform generator seeded once: from the time of day, or to replay a game.
class StdRandom : public RandomSource {
public:
    StdRandom();
    explicit StdRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

// Files in the current directory.
class StdTextFiles : public TextFiles {
public:
    std::optional<std::string> read(const std::string& name, std::size_t maxBytes) override;
};

} // namespace ultimate
