#pragma once
// Checks shared by the match's tests.

#include "sim_platform.h"

#include <gtest/gtest.h>

namespace ultimate::sim {

// Team 0's pass flies on untouched: every scripted draw used, nothing
// announced, nobody holds the disc and the disc timer still runs.
inline void expectTeamZeroPassFliesOn(const SimMatch& sim, const ScriptedRandom& random)
{
    EXPECT_EQ(random.left(), 0u);
    EXPECT_FALSE(sim.match.Announcer.visible);
    EXPECT_EQ(sim.match.possession, 0);
    EXPECT_EQ(sim.match.playState, kControlled);
    EXPECT_TRUE(sim.match.discFlying);
    EXPECT_EQ(sim.discTimer.interval(), 100);
}

} // namespace ultimate::sim
