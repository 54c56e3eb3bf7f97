// Start-up, a fresh game, a new game and the reset after a goal.
#include "sim_platform.h"

#include <gtest/gtest.h>

using namespace ultimate;
using namespace ultimate::sim;

namespace {

TEST(Startup, FirstDrawDecidesThePullingTeam)
{
    for (const auto& [draw, team] : std::vector<std::pair<double, int>>{{0.0, 0}, {0.49, 0}, {0.5, 1}, {0.99, 1}}) {
        ScriptedRandom random;
        random.push(draw);
        SimMatch sim(random);
        EXPECT_EQ(sim.match.possession, team) << draw;
        EXPECT_EQ(random.left(), 0u);
        EXPECT_EQ(sim.match.discHolder, 7 * team);
    }
}

TEST(Startup, PlayersOnStartRowsAndDiscAtThePuller)
{
    ScriptedRandom random;
    random.push(0.7);  // team 1 pulls
    SimMatch sim(random);
    const Match& m = sim.match;
    for (int i = 0; i < kPlayers; ++i) {
        EXPECT_EQ(m.plX[i], i < 7 ? 60 : 280) << i;
        EXPECT_EQ(m.plY[i], 45 + 15 * (i % 7)) << i;
        EXPECT_TRUE(m.player[i].visible);
        EXPECT_TRUE(m.jerseyNum[i].visible);
        EXPECT_EQ(m.jerseyNum[i].text, std::to_string(i + 1));
    }
    EXPECT_EQ(m.createdPlayers, kPlayers);
    EXPECT_EQ(m.discPos.x, 280);
    EXPECT_EQ(m.discPos.y, 50);
    EXPECT_EQ(m.player[7].file, "plBreb.gif");
    EXPECT_EQ(m.player[0].file, "plVosa.gif");
    EXPECT_TRUE(m.title.empty());
    EXPECT_TRUE(m.pullPending);
    EXPECT_FALSE(m.pullInPlay);
    EXPECT_EQ(m.playState, 0);
    EXPECT_EQ(m.thrower, -1);
    EXPECT_EQ(m.outOfBounds, 0);
    EXPECT_FALSE(m.Announcer.visible);
    // Nobody is tested against the disc while lined up.
    EXPECT_EQ(m.stallCount, 0);
    EXPECT_EQ(sim.stallTimer.interval(), 0);
    EXPECT_EQ(sim.discTimer.interval(), 0);
    EXPECT_EQ(sim.gameTimer.interval(), 2000);
    EXPECT_EQ(sim.playerTimer.interval(), 500);
}

} // namespace
