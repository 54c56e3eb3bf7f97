// The pull and the flight of a thrown disc: the pull's draws and error, one
// flight step, landing, and throws that go out of bounds.
#include "expectations.h"
#include "sim_platform.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace ultimate;
using namespace ultimate::sim;

namespace {

// These tests drive the disc from a throw to its landing, a catch or a line, with each random draw
// scripted in the order the match asks for it. fresh() builds a match, throwing() puts a disc in
// the air without the draws of a real throw, and then either the clock or a direct discMove call
// takes the steps. Positions are recorded in steps only after events of the disc timer, so a step
// taken by a direct call is missing there. A pass step tests the players for contact and uses up
// draws, while a pull step uses none.
struct FlightTest : ::testing::Test {
    FlightTest() { fresh(0.2); }
    // A new match; a first draw below 0.5 makes team 0 (attacking toward
    // larger x until the ends change) the pulling team. Only the disc timer runs.
    void fresh(double firstDraw, bool endsChanged = false)
    {
        // The old match goes first, because it draws from the same random object that the next
        // line replaces.
        sim.reset();
        random = ScriptedRandom();
        random.push(firstDraw);
        sim = std::make_unique<SimMatch>(random);
        // Reset swaps the sides but keeps possession, so the same team pulls, now from the other
        // end.
        if (endsChanged)
            m().Reset();
        // With these two timers off the players stay where a test puts them, and their moves take
        // no draws from the script.
        sim->playerTimer.setEnabled(false);
        sim->gameTimer.setEnabled(false);
        // The hook runs after the event, so it records where the step left the disc, not where it
        // started.
        sim->clock.afterEvent = [this](const SimTimer& t) {
            if (&t == &sim->discTimer)
                steps.push_back(m().discPos);
        };
        // A test may call fresh() several times, and positions from the previous match would spoil
        // the counts.
        steps.clear();
    }
    // Declared before sim, so it is destroyed after the match that draws from it.
    ScriptedRandom random;
    std::unique_ptr<SimMatch> sim;
    std::vector<Point> steps; // the disc after each disc-timer event
    Match& m() { return sim->match; }

    // Everybody to the bottom of the field, away from the disc's path.
    void park()
    {
        for (int p = 0; p < kPlayers; ++p)
            m().setPlayerPos(p, 170, 142, false);
    }
    // Draws for one check of all players: every index once, in index order.
    void pushContactCheck()
    {
        // Each draw falls in the middle of its player's share of the range, so rounding cannot
        // slip to a neighbour: player 3 gets 3.5 / 14 = 0.25, and 0.25 * 14 = 3.5 floors to 3.
        for (int p = 0; p < kPlayers; ++p)
            random.push((p + 0.5) / kPlayers);
    }
    // A throw by player thr from (from) toward (to), in the air.
    void throwing(int thr, Point from, Point to, bool isPull)
    {
        m().pullPending = false;
        m().pullInPlay = isPull;
        m().playState = isPull ? kLoose : kControlled;
        // During a pull the receivers already have possession, so the thrower's team is the other
        // one.
        m().possession = isPull ? other(teamOf(thr)) : teamOf(thr);
        m().thrower = thr;
        m().discHolder = kNobody;
        m().discFlying = true;
        // The start must lie inside the lines: setDiscPos clears discFlying and the controlled
        // state for a spot that is out, which would undo the lines above.
        m().setDiscPos(from.x, from.y);
        m().throwTo = to;
        sim->discTimer.setInterval(100);
    }
    bool runUntilSilent()
    {
        // An interval of 0 means the disc has come to rest. The limit turns a disc that never
        // lands into a false result instead of an endless loop.
        return sim->clock.runUntil([this] { return sim->discTimer.interval() == 0; }, 20000);
    }
};

void expectAt(Point actual, Point expected)
{
    EXPECT_DOUBLE_EQ(actual.x, expected.x);
    EXPECT_DOUBLE_EQ(actual.y, expected.y);
}

struct PullCase {
    const char* name;
    double firstDraw; // picks the pulling team
    int accuracy;
    std::array<double, 7> draws; // row; r1 r2 r3 for x; r1 r2 r3 for y
    // Where the pull is aimed before any error; x depends on the side the team attacks from and y
    // on the row draw.
    Point aim;
    // The whole-number part of the error on each axis, and its direction.
    int floorX, signX, floorY, signY;
    bool endsChanged = false;
};

TEST_F(FlightTest, PullTakesSevenDrawsInOrderAndHandsPossessionOver)
{
    // The first draw picks the row, 130 below 0.5 and 70 from 0.5 up. The third draw of each axis
    // gives the sign, plus below 0.5 and minus from 0.5 up. The two rows with all draws 0 leave
    // only the distance part, which shows that the aim follows the side and not the team.
    for (const PullCase& c : std::vector<PullCase>{
             // x: 0.5 * 16 + 0.3 * 12 = 11.6; y: 0.1 * 16 + 0.9 * 12 = 12.4
             {"team 0 (side 0), near row", 0.2, 4, {0.49, 0.5, 0.3, 0.7, 0.1, 0.9, 0.2}, {330, 130}, 11, -1, 12, 1},
             // x: 0.15 * 10 + 0.6 * 12 = 8.7; y: 0.9 * 10 + 0.05 * 12 = 9.6
             {"team 1 (side 1), far row", 0.7, 10, {0.5, 0.15, 0.6, 0.49, 0.9, 0.05, 0.5}, {30, 70}, 8, 1, 9, -1},
             {"ends changed: team 0 (side 1)", 0.2, 10, {0, 0, 0, 0, 0, 0, 0}, {30, 130}, 0, 1, 0, 1, true},
             {"ends changed: team 1 (side 0)", 0.7, 10, {0, 0, 0, 0, 0, 0, 0}, {330, 130}, 0, 1, 0, 1, true}}) {
        SCOPED_TRACE(c.name);
        fresh(c.firstDraw, c.endsChanged);
        // Has to be read before pull(), which hands possession to the receivers.
        const int puller = 7 * m().possession;
        const int receivers = other(m().possession);
        Roster::cell(m().roster.acc, puller) = static_cast<std::int16_t>(c.accuracy);
        const Point start = m().discPos;
        // The distance part is added after the floor, the same amount on both axes. In the first
        // case the disc starts at (72, 50), about 270.12 from the aim, so the part is about 19.59
        // and the target x is 330 - (11 + 19.59) = 299.41.
        const double part = (distance(c.aim, start) - 35) / 12;
        for (double d : c.draws)
            random.push(d);
        m().pull();
        // Exactly seven draws are used, so the pull's first step tested no player.
        EXPECT_EQ(random.left(), 0u);
        EXPECT_NEAR(m().throwTo.x, c.aim.x + c.signX * (c.floorX + part), 1e-9);
        EXPECT_NEAR(m().throwTo.y, c.aim.y + c.signY * (c.floorY + part), 1e-9);
        EXPECT_EQ(m().thrower, puller);
        EXPECT_EQ(m().discHolder, kNobody);
        EXPECT_EQ(m().possession, receivers);
        EXPECT_TRUE(m().pullInPlay);
        EXPECT_FALSE(m().pullPending);
        EXPECT_EQ(m().playState, kLoose);
        EXPECT_TRUE(m().discFlying);
        EXPECT_EQ(sim->discTimer.interval(), 100);
        // The first step has been taken: one throwing distance (10) along
        // the line to the target.
        EXPECT_NEAR(distance(m().discPos, start), 10, 1e-9);
        EXPECT_NEAR(distance(m().discPos, m().throwTo) + 10, distance(start, m().throwTo), 1e-9);
    }
}

TEST_F(FlightTest, PullErrorDistancePartOnlyBeyond35AndBeforeTheSign)
{
    struct Case {
        Point disc; // 35 and 47 units from the aim point (330, 130)
        double part;
    };
    for (const Case& c : std::vector<Case>{{{309, 102}, 0}, {{283, 130}, 1}}) {
        SCOPED_TRACE(c.part);
        fresh(0.2);
        m().setDiscPos(c.disc.x, c.disc.y);
        // Accuracy 10: floor(0.55 * 10) = 5 on both axes; x negative.
        random.push({0.2, 0.55, 0, 0.9, 0.55, 0, 0.1});
        m().pull();
        // The sign covers the whole sum: for the far disc x is 330 - (5 + 1) = 324. Adding the
        // part after the sign would give 330 - 5 + 1 = 326.
        EXPECT_DOUBLE_EQ(m().throwTo.x, 330 - (5 + c.part));
        EXPECT_DOUBLE_EQ(m().throwTo.y, 130 + (5 + c.part));
    }
}

TEST_F(FlightTest, LandingWindowIsFiveUnitsInclusive)
{
    struct Case {
        Point disc;
        bool lands;
    };
    const Point target{100, 100};
    // The window is measured on each axis by itself: (95, 105) is about 7.07 from the target and
    // still lands, as both gaps are exactly 5.
    for (const Case& c :
         std::vector<Case>{{{95, 105}, true}, {{105, 95}, true}, {{94.99, 105}, false}, {{95, 105.01}, false}}) {
        SCOPED_TRACE(::testing::Message() << c.disc.x << ", " << c.disc.y);
        fresh(0.2);
        throwing(0, c.disc, target, true);
        m().discMove(true);
        if (c.lands) {
            expectAt(m().discPos, target);
            EXPECT_FALSE(m().discFlying);
            EXPECT_EQ(sim->discTimer.interval(), 0);
        } else {
            // Within reach of one step: it arrives on the target, still flying.
            expectAt(m().discPos, target);
            EXPECT_TRUE(m().discFlying);
            EXPECT_EQ(sim->discTimer.interval(), 100);
        }
    }
}

TEST_F(FlightTest, StraightPassOfEightSteps)
{
    park();
    // The roster's dis value is the length of one step for this thrower.
    Roster::cell(m().roster.dis, 1) = 15;
    throwing(1, {100, 100}, {200, 100}, false);
    // One batch for the direct call below and seven for the timer events; the landing step tests
    // the players too.
    for (int i = 0; i < 8; ++i)
        pushContactCheck();
    m().discMove(false); // the pass's first step comes with the throw
    // The direct call is no timer event, so its position is added by hand at the front.
    steps.insert(steps.begin(), m().discPos);
    ASSERT_TRUE(runUntilSilent());
    // From 190 the target is 10 away, outside the landing window but within one step of 15, so the
    // seventh step reaches 200 still flying. The eighth finds the disc within the window and lands
    // it there, hence 200 twice.
    const std::vector<double> xs{115, 130, 145, 160, 175, 190, 200, 200};
    ASSERT_EQ(steps.size(), xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_DOUBLE_EQ(steps[i].x, xs[i]) << i;
        EXPECT_DOUBLE_EQ(steps[i].y, 100) << i;
    }
    EXPECT_FALSE(m().discFlying);
    EXPECT_EQ(random.left(), 0u); // every step tested every player
    EXPECT_EQ(m().discHolder, kNobody);
    EXPECT_EQ(m().playState, kControlled); // a pass lying uncaught
    sim->clock.advance(1000);
    EXPECT_EQ(steps.size(), xs.size());
}

TEST_F(FlightTest, StepShapes)
{
    struct Case {
        const char* name;
        Point disc, target, expected;
    };
    const double dist = std::hypot(0.5, 40);
    // The two axes are not treated alike: a y gap of at most 1 is closed at once while x takes the
    // full 10, but a small x gap is still split in proportion. A target up to one unit beyond the
    // step is reached in that step, so 11 away counts as arriving with a step of 10.
    for (const Case& c :
         std::vector<Case>{{"y gap within 1: full step along x, y snapped", {100, 100}, {130, 100.5}, {110, 100.5}},
                           {"x gap within 1: the diagonal split, not a step along y",
                            {100, 100},
                            {100.5, 140},
                            {100 + 10 * 0.5 / dist, 100 + 10 * 40 / dist}},
                           {"arriving: onto the target", {100, 100}, {108, 106}, {108, 106}},
                           {"arriving at step + 1", {100, 100}, {111, 100}, {111, 100}}}) {
        SCOPED_TRACE(c.name);
        fresh(0.2);
        throwing(0, c.disc, c.target, true);
        // Moving as a pull keeps the contact check out, so no draws are needed for these shapes.
        m().discMove(true);
        EXPECT_NEAR(m().discPos.x, c.expected.x, 1e-9);
        EXPECT_NEAR(m().discPos.y, c.expected.y, 1e-9);
        EXPECT_TRUE(m().discFlying);
    }
}

TEST_F(FlightTest, LandingStepOfAPassTestsThePlayersButThePullsDoesNot)
{
    const Point target{150, 90};
    for (bool isPull : {false, true}) {
        SCOPED_TRACE(isPull ? "pull" : "pass");
        fresh(0.2);
        park();
        // A player of the team to receive stands on the target.
        const int catcher = isPull ? 10 : 4;
        m().setPlayerPos(catcher, 146, 84, false);
        // The disc starts 2 and 3 units from the target, inside the landing window, so the single
        // step below is the landing.
        throwing(isPull ? 0 : 1, {152, 93}, target, isPull);
        // Draws are supplied for the pass alone. With the script empty afterwards, the pass is
        // shown to have tested everybody.
        if (!isPull)
            pushContactCheck();
        m().discMove(isPull);
        EXPECT_EQ(random.left(), 0u);
        // A pull that lands on a receiver stays on the ground; only the pass is caught in its
        // landing step.
        EXPECT_EQ(m().discHolder, isPull ? -1 : catcher);
        EXPECT_FALSE(m().discFlying);
        EXPECT_EQ(sim->discTimer.interval(), 0);
    }
}

TEST_F(FlightTest, PullOutOfBoundsIsPutDownAtTheReceiversGoalLine)
{
    struct Case {
        const char* name;
        double firstDraw;
        // The scripted errors cross the line even without the distance part: code 1 aims at x 30
        // and 30 - 31 is below 0, while code 4 aims at y 130 and 130 + 31 is beyond 158.
        std::array<double, 7> draws;
        double x;
        double y; // NAN: the pull's target y
        bool endsChanged = false;
    };
    // Accuracy 0: 0.99 and 0.99 give the largest floored error, 31.
    for (const Case& c :
         std::vector<Case>{{"code 1: end line x <= 0", 0.7, {0.2, 0.99, 0.99, 0.9, 0, 0, 0.9}, 75, NAN},
                           {"code 2: sideline y <= 40", 0.2, {0.7, 0, 0, 0.9, 0.99, 0.99, 0.9}, 285, 41},
                           {"code 3: end line x >= 355", 0.2, {0.2, 0.99, 0.99, 0.1, 0, 0, 0.9}, 285, NAN},
                           {"code 4: sideline y >= 158", 0.2, {0.2, 0, 0, 0.9, 0.99, 0.99, 0.1}, 285, 157},
                           {"ends changed: team 0 pulls", 0.2, {0.2, 0.99, 0.99, 0.9, 0, 0, 0.9}, 75, NAN, true},
                           {"ends changed: team 1 pulls", 0.7, {0.7, 0, 0, 0.9, 0.99, 0.99, 0.9}, 285, 41, true}}) {
        SCOPED_TRACE(c.name);
        fresh(c.firstDraw, c.endsChanged);
        const int receivers = other(m().possession);
        Roster::cell(m().roster.acc, 7 * m().possession) = 0;
        for (double d : c.draws)
            random.push(d);
        m().pull();
        ASSERT_TRUE(runUntilSilent());
        EXPECT_EQ(m().Announcer.text, "Pulled out of Bounds!");
        EXPECT_TRUE(m().Announcer.visible);
        EXPECT_DOUBLE_EQ(m().discPos.x, c.x);
        // NAN marks the rows that go over an end line. There the disc is put down at the y the
        // pull was aimed at, not at the y where it crossed. NAN equals nothing, itself included,
        // so it needs isnan.
        EXPECT_DOUBLE_EQ(m().discPos.y, std::isnan(c.y) ? m().throwTo.y : c.y);
        EXPECT_EQ(m().possession, receivers);
        EXPECT_FALSE(m().pullPending);
        // The pull still counts as in play, because the receivers have yet to pick the disc up.
        EXPECT_TRUE(m().pullInPlay);
        EXPECT_EQ(m().playState, kLoose);
        // The code is cleared once the disc has been put down, so that it cannot count against the
        // next throw.
        EXPECT_EQ(m().outOfBounds, kInBounds);
        EXPECT_FALSE(m().discFlying);
        EXPECT_EQ(m().discHolder, kNobody);
        // Put down for good: no further step.
        const std::size_t count = steps.size();
        sim->clock.advance(1000);
        EXPECT_EQ(steps.size(), count);
    }
}

TEST_F(FlightTest, PassOutOfBoundsIsATurnoverAtTheLine)
{
    struct Case {
        int thr;
        Point from, to, lies;
        const char* announcement;
    };
    // Each throw starts so near a line that its first step crosses it. From (150, 45) toward y 20
    // the step passes y 40 and the disc is set back to 41. The announcement names the team that
    // gets the disc, so thrower 8 of team 1 gives it to Vossick.
    for (const Case& c :
         std::vector<Case>{{1, {150, 45}, {150, 20}, {150, 41}, "Out of Bounds!  Turnover. Brenlow disc"},
                           {1, {350, 100}, {380, 100}, {355, 100}, "Out of Bounds!  Turnover. Brenlow disc"},
                           {1, {150, 155}, {150, 180}, {150, 157}, "Out of Bounds!  Turnover. Brenlow disc"},
                           {8, {5, 100}, {-20, 100}, {1, 100}, "Out of Bounds!  Turnover. Vossick disc"}}) {
        SCOPED_TRACE(c.announcement);
        fresh(0.2);
        throwing(c.thr, c.from, c.to, false);
        const int team = teamOf(c.thr);
        // One disc interval, so exactly one step is taken.
        sim->clock.advance(100);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(m().Announcer.text, c.announcement);
        EXPECT_EQ(m().possession, other(team));
        EXPECT_EQ(m().playState, kLoose);
        expectAt(m().discPos, c.lies);
        EXPECT_EQ(sim->discTimer.interval(), 0);
        EXPECT_EQ(m().outOfBounds, kInBounds);
        EXPECT_FALSE(m().discFlying);
        EXPECT_FALSE(m().pullPending);
        sim->clock.advance(1000);
        EXPECT_EQ(steps.size(), 1u);
    }
}

TEST_F(FlightTest, ThrowingDistanceOfZeroOrBelowStillLands)
{
    // A step of 0 would never bring the disc nearer and a negative one would carry it away, so the
    // match has to move it by at least one unit.
    for (int dis : {0, -5}) {
        SCOPED_TRACE(dis);
        fresh(0.2);
        Roster::cell(m().roster.dis, 0) = static_cast<std::int16_t>(dis);
        throwing(0, {100, 100}, {110, 100}, true);
        ASSERT_TRUE(runUntilSilent());
        // One unit a step until the landing window: 101 .. 105, then down.
        ASSERT_EQ(steps.size(), 6u);
        EXPECT_DOUBLE_EQ(steps[0].x, 101);
        EXPECT_DOUBLE_EQ(steps[4].x, 105);
        // From 105 the gap is exactly 5, so the sixth step is the landing and sets the disc
        // straight onto the target.
        expectAt(m().discPos, {110, 100});
        EXPECT_FALSE(m().discFlying);
    }
}

TEST_F(FlightTest, PullWhoseFirstStepGoesOutLiesAtTheReceiversGoalLine)
{
    Roster::cell(m().roster.acc, 0) = 0;
    // One step is now longer than the whole way to the target, so the step taken inside pull()
    // already goes out.
    Roster::cell(m().roster.dis, 0) = 400;
    random.push({0.2, 0.99, 0.99, 0.1, 0, 0, 0.9}); // aimed beyond x 355
    m().pull();
    EXPECT_EQ(random.left(), 0u);
    ASSERT_GT(m().throwTo.x, 355);
    EXPECT_EQ(m().Announcer.text, "Pulled out of Bounds!");
    // Team 1 receives and defends the end zone beyond x 285.
    EXPECT_EQ(m().possession, 1);
    expectAt(m().discPos, {285, m().throwTo.y});
    // pull() starts the disc timer as well, so it must not leave it running once its own first
    // step has ended the flight.
    EXPECT_EQ(sim->discTimer.interval(), 0);
    EXPECT_FALSE(m().pullPending);
    EXPECT_TRUE(m().pullInPlay);
    EXPECT_EQ(m().playState, kLoose);
    sim->clock.advance(1000);
    // The only step came from pull() itself and not from a timer event, so nothing was recorded.
    EXPECT_TRUE(steps.empty());
}

TEST_F(FlightTest, StaleOutOfBoundsCodeDoesNotEndTheNextThrow)
{
    struct Case {
        const char* name;
        bool holderAtEdge;
    };
    for (const Case& c : std::vector<Case>{{"code set by hand", false}, {"holder's disc point at x 355", true}}) {
        SCOPED_TRACE(c.name);
        fresh(0.2);
        park();
        m().pullPending = false;
        m().possession = 0;
        m().discHolder = kNobody;
        // Team 0 attacks toward larger x, so his disc point is 343 + 12 = 355, exactly on the end
        // line.
        m().setPlayerPos(3, 343, 80, false);
        m().setPlayerPos(2, 300, 80, false);
        if (c.holderAtEdge)
            m().setPlayerWithDisc(3);
        else {
            // The code is set after the disc is placed at x 340, so here it is stale: the disc
            // itself lies in bounds.
            m().discHolder = 3;
            m().playState = kControlled;
            m().setDiscPos(340, 85);
            m().outOfBounds = kOutRight;
        }
        ASSERT_EQ(m().outOfBounds, kOutRight);
        // Both variants must arrive here with a holder in control and an out code, otherwise the
        // throw below would not exercise the stale code.
        ASSERT_EQ(m().playState, kControlled);
        // Player 3 throws to player 2: six error draws, then the contact check.
        random.push({0, 0, 0, 0, 0, 0});
        pushContactCheck();
        m().passDisc(2);
        expectTeamZeroPassFliesOn(*sim, random);
        // The throw clears the old code before its first step; left in place, it would make an
        // ordinary step look like a disc that went out.
        EXPECT_EQ(m().outOfBounds, kInBounds);
        EXPECT_LT(m().discPos.x, 355);
    }
}

TEST_F(FlightTest, StaleOutOfBoundsCodeDoesNotCallThePullOut)
{
    m().outOfBounds = kOutTop;
    // The row draw 0.2 aims at y 130 and the zeros leave only the distance part, so the first step
    // stays well inside the field.
    random.push({0.2, 0, 0, 0, 0, 0, 0});
    m().pull();
    EXPECT_FALSE(m().Announcer.visible);
    EXPECT_EQ(sim->discTimer.interval(), 100);
    EXPECT_TRUE(m().discFlying);
    EXPECT_EQ(m().outOfBounds, kInBounds);
}

TEST_F(FlightTest, DiscTimerEventIsAPullStepExactlyWhilePullInPlay)
{
    park();
    // A teammate of the thrower stands on the path: only a pass step tests him.
    m().setPlayerPos(4, 112, 96, false);
    for (bool inPlay : {true, false}) {
        SCOPED_TRACE(inPlay);
        throwing(1, {100, 100}, {200, 100}, false);
        // Overrides the flag after an identical set-up, so the two rounds differ in nothing else.
        m().pullInPlay = inPlay;
        if (!inPlay)
            pushContactCheck();
        // Called directly, without the clock. In the first round the disc stops at x 110 beside
        // player 4 and he is not tested; in the second the same step gives him the disc.
        m().discTimer_Timer();
        EXPECT_EQ(random.left(), 0u);
        if (inPlay)
            EXPECT_DOUBLE_EQ(m().discPos.x, 110); // one step, and nobody tested
        else
            EXPECT_EQ(m().discHolder, 4);
    }
}

} // namespace
