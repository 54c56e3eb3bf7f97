// The game clock, the announcer's countdown, the end of a game and the stall
// count.
#include "sim_platform.h"

#include <gtest/gtest.h>

using namespace ultimate;
using namespace ultimate::sim;

namespace {

struct ClockTest : ::testing::Test {
    ClockTest()
    {
        // Queued before the match is built, because choosing the pulling team takes a draw: 0.2
        // gives team 0, while 0.7 gives team 1.
        random.push(0.2);
        sim = std::make_unique<SimMatch>(random);
        // Keep the players out of it: only the clock runs.
        sim->playerTimer.setInterval(0);
    }
    // Declared before sim so that it outlives the match that draws from it.
    ScriptedRandom random;
    std::unique_ptr<SimMatch> sim;
    Match& m() { return sim->match; }
};

TEST_F(ClockTest, TitleIsEmptyUntilTheFirstTickThenTimeAdvancesEveryTwoSeconds)
{
    sim->clock.advance(1999);
    EXPECT_TRUE(m().title.empty());
    sim->clock.advance(1);
    EXPECT_EQ(m().gameMinutes, 1);
    EXPECT_NE(m().title.find("GAME TIME:     1:00"), std::string::npos);
    sim->clock.advance(4000);
    EXPECT_EQ(m().gameMinutes, 3);
}

TEST_F(ClockTest, AnnouncementHiddenOnTheFourthTick)
{
    // The announcement falls 500 ms into a clock interval, so each advance of 2000 below crosses
    // exactly one tick, 1500 ms after it starts.
    sim->clock.advance(500);
    m().announce("Turnover!  Brenlow disc");
    for (int tick = 1; tick <= 3; ++tick) {
        sim->clock.advance(2000);
        EXPECT_TRUE(m().Announcer.visible) << tick;
    }
    sim->clock.advance(2000);
    EXPECT_FALSE(m().Announcer.visible);
}

TEST_F(ClockTest, ClockStandsStillWhileAnOutOfBoundsCodeStands)
{
    sim->clock.advance(2000);
    const std::string title = m().title;
    m().outOfBounds = kOutTop;
    m().announce("x");
    sim->clock.advance(4000);
    EXPECT_EQ(m().gameMinutes, 1);
    EXPECT_EQ(m().title, title);
    // The announcement set the countdown to 3, and the two ticks within 4000 ms took it to 1.
    EXPECT_EQ(m().announcerTicks, 1); // the countdown goes on
    m().outOfBounds = kInBounds;
    sim->clock.advance(2000);
    EXPECT_EQ(m().gameMinutes, 2);
}

TEST_F(ClockTest, GameOverStopsTheTimersBeforeAskingAndNoLeavesItStanding)
{
    m().gameMinutes = 119;
    // Stops one millisecond short of the tick that makes minute 120. The other two timers are
    // started only now, so neither can fire before the game ends.
    sim->clock.advance(1999);
    sim->playerTimer.setInterval(500);
    sim->discTimer.setInterval(100);
    m().announce("Vossick scores!");
    bool stoppedWhileAsking = false;
    std::string titleWhileAsking;
    // Records the state at the moment of the question; checks made afterwards could not tell
    // whether the timers stopped before it.
    sim->questions.whileAsking = [&] {
        stoppedWhileAsking = !sim->gameTimer.enabled() && sim->playerTimer.interval() == 0 &&
                             sim->discTimer.interval() == 0 && !m().Announcer.visible;
        titleWhileAsking = m().title;
    };
    sim->questions.answers = {false};
    sim->clock.advance(1);

    ASSERT_EQ(sim->questions.asked, std::vector<std::string>{"GAME OVER|Start New Game?"});
    EXPECT_TRUE(stoppedWhileAsking);
    EXPECT_NE(titleWhileAsking.find("GAME TIME:     120:00"), std::string::npos);
    EXPECT_FALSE(sim->gameTimer.enabled());

    // Only the stall count goes on, once somebody has taken the disc.
    sim->stallTimer.setInterval(500);
    const Point disc = m().discPos;
    // 60000 ms at one count per 500 ms gives 120 counts, while a running game clock would have
    // added 30 minutes.
    sim->clock.advance(60000);
    EXPECT_EQ(m().stallCount, 120);
    EXPECT_EQ(m().gameMinutes, 120);
    EXPECT_EQ(m().discPos.x, disc.x);
    EXPECT_EQ(sim->questions.asked.size(), 1u);
}

TEST_F(ClockTest, YesStartsANewGameWhoseFirstTickShowsOneMinute)
{
    m().gameMinutes = 119;
    m().score = {4, 5};
    sim->questions.answers = {true};
    random.push(0.7); // the new game's pulling team
    sim->clock.advance(2000);
    EXPECT_EQ(m().gameMinutes, 0);
    EXPECT_EQ(m().possession, 1);
    EXPECT_TRUE(sim->gameTimer.enabled());
    EXPECT_EQ(sim->playerTimer.interval(), 500);
    // The new game has reset the minutes, but the title keeps the final score and 120:00 until the
    // first tick rewrites it.
    EXPECT_NE(m().title.find("Vossick 4 - Brenlow 5"), std::string::npos);
    EXPECT_NE(m().title.find("120:00"), std::string::npos);

    sim->playerTimer.setInterval(0);
    sim->clock.advance(2000);
    EXPECT_NE(m().title.find("Vossick 0 - Brenlow 0"), std::string::npos);
    EXPECT_NE(m().title.find("GAME TIME:     1:00"), std::string::npos);
}

TEST_F(ClockTest, StallCountStopsAtItsTop)
{
    m().stallCount = 32766;
    // The first call reaches 32767, the largest signed 16-bit value, and the second leaves it
    // there.
    m().stallTimer_Timer();
    m().stallTimer_Timer();
    EXPECT_EQ(m().stallCount, 32767);
}

} // namespace
