// Start-up, a fresh game, a new game and the reset after a goal.
#include "sim_platform.h"

#include <gtest/gtest.h>

using namespace ultimate;
using namespace ultimate::sim;

namespace {

// These tests check the states a match can begin from: construction, a new game during play, the
// reset after a goal, and loading that fails. The first random draw picks the pulling team, below
// 0.5 team 0 and otherwise team 1, and that team's first player holds the disc. Lining up then
// depends on possession and side, so Reset, which swaps the sides, and newGame, which restores
// them, are checked through player positions, picture names and the disc's place.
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
    random.push(0.7); // team 1 pulls
    SimMatch sim(random);
    const Match& m = sim.match;
    for (int i = 0; i < kPlayers; ++i) {
        // Start rows are 15 apart from y 45, so player 9 stands at (280, 45 + 15 * 2) = (280, 75).
        EXPECT_EQ(m.plX[i], i < 7 ? 60 : 280) << i;
        EXPECT_EQ(m.plY[i], 45 + 15 * (i % 7)) << i;
        EXPECT_TRUE(m.player[i].visible);
        EXPECT_TRUE(m.jerseyNum[i].visible);
        EXPECT_EQ(m.jerseyNum[i].text, std::to_string(i + 1));
    }
    // Team 1 attacks toward smaller x, so the disc has the player's own x, and y is 45 + 5.
    EXPECT_EQ(m.discPos.x, 280);
    EXPECT_EQ(m.discPos.y, 50);
    EXPECT_EQ(m.player[7].file, "plBreb.gif");
    EXPECT_EQ(m.player[0].file, "plVosa.gif");
    EXPECT_TRUE(m.title.empty());
    EXPECT_TRUE(m.pullPending);
    EXPECT_FALSE(m.pullInPlay);
    EXPECT_EQ(m.playState, kLoose);
    EXPECT_EQ(m.thrower, kNobody);
    EXPECT_EQ(m.outOfBounds, kInBounds);
    EXPECT_FALSE(m.Announcer.visible);
    // Nobody is tested against the disc while lined up.
    EXPECT_EQ(m.stallCount, 0);
    EXPECT_EQ(sim.stallTimer.interval(), 0);
    EXPECT_EQ(sim.discTimer.interval(), 0);
    EXPECT_EQ(sim.gameTimer.interval(), 2000);
    EXPECT_EQ(sim.playerTimer.interval(), 500);
}

// A match advanced until a pass is in the air.
void playUntilPassInAir(SimMatch& sim)
{
    // The controlled state tells a pass from a pull, which flies while play is loose. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(sim.clock.runUntil(
        [&] {
            return sim.match.playState == kControlled && sim.match.discHolder == kNobody &&
                   sim.discTimer.interval() != 0;
        },
        600000));
}

TEST(NewGame, WhileAPassFliesStopsTheDiscAndLinesEveryoneUp)
{
    StdRandom random(7);
    SimMatch sim(random);
    playUntilPassInAir(sim);
    Match& m = sim.match;
    m.score = {3, 2};
    m.gameMinutes = 40;
    // Sides and pictures are changed first, so that the return to side {0, 1} and plVosa.gif below
    // is the work of newGame.
    m.side = {1, 0};
    m.loadPlayers(false);
    ASSERT_EQ(m.player[0].file, "plVosb.gif");
    const std::string oldTitle = m.title;
    // An edit of the roster during play has to survive newGame.
    m.roster.setSpe(4, "17");

    m.newGame();

    // The timer is disabled here, not merely given an interval of 0, and the next pull has to
    // enable it again.
    EXPECT_FALSE(sim.discTimer.enabled());
    EXPECT_TRUE(sim.gameTimer.enabled());
    EXPECT_EQ(sim.playerTimer.interval(), 500);
    EXPECT_EQ(m.score, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(m.gameMinutes, 0);
    EXPECT_EQ(m.side, (std::array<int, 2>{0, 1}));
    EXPECT_TRUE(m.pullPending);
    EXPECT_EQ(m.discHolder, 7 * m.possession);
    // Team 0's puller stands at x 60 and his disc point is 12 further, 72; team 1's stands at 280
    // with no offset.
    EXPECT_EQ(m.discPos.x, m.possession == 0 ? 72 : 280);
    EXPECT_EQ(m.plX[0], 60);
    EXPECT_EQ(m.plX[7], 280);
    EXPECT_EQ(m.player[0].file, "plVosa.gif");
    EXPECT_EQ(m.title, oldTitle); // shown afresh by the clock's next tick
    EXPECT_EQ(m.roster.getSpe(4), 17);

    // The next players' tick enables the disc timer again and pulls.
    sim.clock.runUntil([&] { return !m.pullPending; }, 1000);
    EXPECT_TRUE(sim.discTimer.enabled());
    EXPECT_EQ(sim.discTimer.interval(), 100);
    EXPECT_TRUE(m.pullInPlay);
}

TEST(Reset, SwapsSidesAndTheScoringTeamPullsFromTheOtherEnd)
{
    ScriptedRandom random;
    random.push(0.1);
    SimMatch sim(random);
    Match& m = sim.match;
    // Reset takes the puller from possession, so the scoring team must still have it at this
    // point.
    m.possession = 0; // team 0 scored
    m.thrower = 3;
    m.outOfBounds = kInBounds;
    // Set running so that the interval of 0 below shows Reset stopping it.
    sim.discTimer.setInterval(100);
    const std::int16_t stall = m.stallCount = 4;

    m.Reset();

    EXPECT_EQ(sim.discTimer.interval(), 0);
    EXPECT_EQ(m.side, (std::array<int, 2>{1, 0}));
    EXPECT_TRUE(m.pullPending);
    EXPECT_FALSE(m.pullInPlay);
    EXPECT_EQ(m.playState, kLoose);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(m.plX[i], 280);
        EXPECT_EQ(m.plX[i + 7], 60);
        EXPECT_EQ(m.player[i].file, "plVosb.gif");
        EXPECT_EQ(m.player[i + 7].file, "plBrea.gif");
    }
    EXPECT_EQ(m.discHolder, 0);
    // Team 0 now attacks toward smaller x, so the 12 units it had at x 60 no longer apply.
    EXPECT_EQ(m.discPos.x, 280);
    EXPECT_EQ(m.discPos.y, 50);
    EXPECT_EQ(m.thrower, 3);
    // Reset leaves the thrower and the stall count alone.
    EXPECT_EQ(m.stallCount, stall);

    // A second swap restores the first arrangement, so the ends alternate from goal to goal.
    m.Reset(); // the next goal changes them back
    EXPECT_EQ(m.side, (std::array<int, 2>{0, 1}));
}

TEST(Startup, LiningUpGivesNobodyTheDisc)
{
    ScriptedRandom random;
    random.push(0.9);
    SimMatch sim(random);
    Match& m = sim.match;
    // Put a player of the other team right on the disc, then line up again.
    m.discHolder = kNobody;
    m.setPlayerPos(3, 278, 45, false);
    m.loadStartPos();
    EXPECT_EQ(m.discHolder, 7);
    EXPECT_EQ(m.playState, kLoose);
}

TEST(Startup, MissingOrBadFilesAreReportedByName)
{
    StdRandom random(1);
    {
        SimClock clock;
        FixedPictures pictures;
        MemoryFiles files;
        SimpleMeasure measure;
        ScriptedQuestions questions;
        // One timer can stand in for all four, because the clock is never advanced here.
        auto& t = clock.makeTimer("t");
        Match m(MatchPlatform{random, pictures, files, measure, questions, t, t, t, t});
        try {
            m.init();
            FAIL() << "no error";
        } catch (const LoadError& e) {
            EXPECT_STREQ(e.what(), "players.txt: the file cannot be read from the current directory.");
        }

        // With the roster in place, the one picture erased in each round is the only thing left to
        // report.
        files.files["players.txt"] = ordinaryRoster();
        for (const std::string name : {"disc9.gif", "plVosb.gif", "plBrea.gif"}) {
            // Starts from the full set each round, so the error must name exactly the picture
            // removed.
            FixedPictures partial;
            partial.sizes.erase(name);
            Match other(MatchPlatform{random, partial, files, measure, questions, t, t, t, t});
            try {
                other.init();
                FAIL() << name;
            } catch (const LoadError& e) {
                EXPECT_EQ(std::string(e.what()), name + ": the picture cannot be read from the current directory.");
            }
        }
    }
}

} // namespace
