// The players' tick: the pull, the run to a loose disc, the chase of a pass
// and the holder's turn.
#include "sim_platform.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace ultimate;
using namespace ultimate::sim;

namespace {

ScriptedRandom teamZeroPulls()
{
    ScriptedRandom random;
    random.push(0.2);
    return random;
}

// Team 0 has pulled; the pull is loose for team 1, which attacks toward smaller x.
void pulledToTeamOne(Match& m)
{
    m.thrower = 0;
    m.discHolder = kNobody;
    m.possession = 1;
    m.playState = kLoose;
    m.pullPending = false;
    m.pullInPlay = true;
}

// A pass by player 0 of team 0 lies uncaught at `at`.
void passLyingAt(Match& m, Point at)
{
    m.thrower = 0;
    m.discHolder = kNobody;
    m.possession = 0;
    m.playState = kControlled;
    m.pullPending = false;
    m.pullInPlay = false;
    m.throwTo = at;
    m.setDiscPos(at.x, at.y);
}

// Player p of the team in possession holds the disc.
void holding(Match& m, int p)
{
    m.thrower = 0;
    m.discHolder = p;
    m.possession = teamOf(p);
    m.playState = kControlled;
    m.pullPending = false;
    m.pullInPlay = false;
    m.setDiscPos(m.plDiscX(p), m.plDiscY(p));
}

struct Positions {
    explicit Positions(const Match& m) : x(m.plX), y(m.plY)
    {
        for (int i = 0; i < kPlayers; ++i)
            z[i] = m.player[i].z;
    }
    std::array<double, kPlayers> x;
    std::array<double, kPlayers> y;
    std::array<std::uint64_t, kPlayers> z{};
};

void expectUnmoved(const Match& m, const Positions& before, int p)
{
    EXPECT_EQ(m.plX[p], before.x[p]) << "player " << p;
    EXPECT_EQ(m.plY[p], before.y[p]) << "player " << p;
    EXPECT_EQ(m.player[p].z, before.z[p]) << "player " << p << " was placed again";
}

void expectOnStartRow(const Match& m, int p)
{
    EXPECT_EQ(m.plX[p], m.side[teamOf(p)] == 0 ? 60 : 280) << "player " << p;
    EXPECT_EQ(m.plY[p], Match::startPosY(p)) << "player " << p;
}

struct Tick : ::testing::Test {
    ScriptedRandom random = teamZeroPulls(); // an empty script: any draw not pushed fails
    SimMatch sim{random};
    Match& m = sim.match;
};

TEST_F(Tick, FirstTickThrowsThePullAndMovesNobody)
{
    sim.discTimer.setEnabled(false);
    random.push({0.2, 0, 0, 0, 0, 0, 0}); // the pull's row and its two throw errors
    const Positions before(m);
    sim.clock.advance(500);

    EXPECT_EQ(random.left(), 0u);
    EXPECT_FALSE(m.pullPending);
    EXPECT_TRUE(m.pullInPlay);
    EXPECT_EQ(m.thrower, 0);
    EXPECT_EQ(m.discHolder, kNobody);
    EXPECT_EQ(m.possession, 1);
    EXPECT_TRUE(sim.discTimer.enabled());
    EXPECT_EQ(sim.discTimer.interval(), 100);
    EXPECT_NEAR(distance(m.discPos, Point{72, 50}), 10, 1e-9);
    for (int i = 0; i < kPlayers; ++i)
        expectUnmoved(m, before, i);
}

TEST_F(Tick, PickUpPlayerRunsToTheTargetWhileTheDiscMovesAndToTheDiscOnceItLies)
{
    // Player 9 (slot 2 of team 1) has his disc point at (200, 70), between
    // the disc at (150, 70) and the target at (250, 70).
    struct Case {
        int interval;
        bool enabled;
        Point spot;
        double expectedX;
    };
    for (const Case& c : std::vector<Case>{{100, true, {250, 70}, 207.5},
                                           {100, false, {250, 70}, 207.5}, // the interval counts, not the state
                                           {0, true, {150, 70}, 192.5}}) {
        SCOPED_TRACE(testing::Message() << "disc timer " << c.interval << (c.enabled ? " enabled" : " disabled"));
        const auto setUp = [&c](SimMatch& s) {
            pulledToTeamOne(s.match);
            s.match.throwTo = {250, 70};
            s.match.setDiscPos(150, 70);
            s.match.setPlayerPos(9, 200, 65, false);
            s.discTimer.setInterval(c.interval);
            s.discTimer.setEnabled(c.enabled);
        };
        ScriptedRandom ownRandom = teamZeroPulls();
        SimMatch own(ownRandom);
        setUp(own);
        own.match.playerTimer_Timer();
        EXPECT_EQ(own.match.pickUpPlayer, 9);
        EXPECT_EQ(own.match.plX[9], c.expectedX);
        EXPECT_EQ(own.match.plY[9], 65);
        EXPECT_EQ(own.match.discHolder, kNobody);

        // Everybody else takes one formation step around the same spot.
        ScriptedRandom twinRandom = teamZeroPulls();
        SimMatch twin(twinRandom);
        setUp(twin);
        twin.match.moveIntoPos(9, c.spot.x, c.spot.y);
        for (int i = 0; i < kPlayers; ++i) {
            if (i == 9)
                continue;
            EXPECT_EQ(own.match.plX[i], twin.match.plX[i]) << i;
            EXPECT_EQ(own.match.plY[i], twin.match.plY[i]) << i;
        }
    }
}

TEST_F(Tick, SpotOnTheMiddleLineSendsSlotOne)
{
    struct Case {
        int possession;
        double y;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{1, 100, 8}, {1, 99.9, 9}, {0, 100, 1}, {0, 99.9, 2}}) {
        ScriptedRandom ownRandom = teamZeroPulls();
        SimMatch own(ownRandom);
        pulledToTeamOne(own.match);
        own.match.possession = c.possession;
        own.match.setDiscPos(170, c.y);
        own.match.playerTimer_Timer();
        EXPECT_EQ(own.match.pickUpPlayer, c.expected) << "possession " << c.possession << ", y " << c.y;
    }
}

TEST_F(Tick, OffenceChaserStepsFirstAndTakesTheDisc)
{
    // Both chasers are one step from the lying pass; the defence's is a
    // handler, who would intercept it if he came first.
    passLyingAt(m, {200, 90});
    m.setPlayerPos(3, 190, 85, false);
    m.setPlayerPos(7, 202, 85, false);
    m.playerTimer_Timer();

    EXPECT_EQ(m.discHolder, 3);
    EXPECT_EQ(m.possession, 0);
    EXPECT_EQ(m.plX[7], 200); // the defence's chaser stepped too, with no contact test
    EXPECT_GT(m.player[7].z, m.player[3].z);
    EXPECT_EQ(random.drawn(), 1u);
}

TEST_F(Tick, DefenceChaserWhoGetsThereAloneIntercepts)
{
    passLyingAt(m, {200, 90});
    m.setPlayerPos(7, 202, 85, false);
    m.playerTimer_Timer();
    EXPECT_EQ(m.discHolder, 7);
    EXPECT_EQ(m.possession, 1);
}

TEST_F(Tick, BundledPicturesReachADiscOnTheBottomSidelineWithoutAnyMargin)
{
    // The hardest place: a player cannot follow the disc that far down, and
    // one who faces right stops with it at the far edge of his picture.
    for (const int team : {0, 1}) {
        for (const bool sidesSwapped : {false, true}) {
            ScriptedRandom ownRandom = teamZeroPulls();
            SimMatch own(ownRandom, ordinaryRoster(), bundledPictures());
            Match& match = own.match;
            if (sidesSwapped)
                match.Reset();
            pulledToTeamOne(match);
            match.possession = team;
            const int runner = 7 * team + 1;
            Roster::cell(match.roster.rea, runner) = 0;
            Roster::cell(match.roster.han, runner) = 0;
            match.setPlayerPos(runner, 100, 100, false);
            match.setDiscPos(170, 157.99);
            EXPECT_TRUE(own.clock.runUntil([&] { return match.discHolder == runner; }, 60'000))
                << match.picName(runner) << " is too small";
        }
    }
}

TEST_F(Tick, ThrowerTakesHisOwnPassBackOnlyOnce)
{
    StdRandom seeded(1);
    SimMatch own(seeded);
    Match& match = own.match;
    // At 1 unit a step the disc is still within his reach after the first.
    Roster::cell(match.roster.dis, 8) = 1;
    match.setPlayerPos(8, 170, 90, false);
    holding(match, 8);
    match.pickUpPlayer = 8;

    match.passDisc(10);
    EXPECT_EQ(match.discHolder, 8);
    match.passDisc(10);
    EXPECT_EQ(match.discHolder, kNobody);
    EXPECT_TRUE(match.discFlying);

    // Picking up a loose disc that he threw last does not use the right up.
    match.playState = kLoose;
    match.pickUpPlayer = 8;
    match.canGetDisc(8);
    EXPECT_EQ(match.discHolder, 8);
    EXPECT_EQ(match.pickUpPlayer, 8);
}

TEST_F(Tick, ThrowerGivesWayToATeammateOnceHisPassHasLainLongEnough)
{
    struct Case {
        std::int16_t stallCount;
        bool flying;
        std::int16_t pickUpPlayer;
        int chaser;
    };
    for (const Case& c : std::vector<Case>{{20, false, 1, 4}, {19, false, 1, 0}, {20, true, 1, 0}, {20, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "stall count " << c.stallCount << ", flying " << c.flying
                                        << ", pick-up player " << c.pickUpPlayer);
        passLyingAt(m, {200, 90});
        m.stallCount = c.stallCount;
        m.discFlying = c.flying;
        m.pickUpPlayer = c.pickUpPlayer;
        m.setPlayerPos(0, 150, 85, false); // the thrower is the nearest,
        m.setPlayerPos(4, 120, 85, false); // two teammates tie behind him
        m.setPlayerPos(5, 120, 85, false);
        const Positions before(m);
        m.playerTimer_Timer();
        for (int i = 0; i < kTeamSize; ++i)
            EXPECT_EQ(m.plX[i] != before.x[i], i == c.chaser) << "player " << i;
    }
}

TEST_F(Tick, GoalByTheOffenceChaserStillLetsTheDefenceChaserStep)
{
    // Player 3 reaches the pass beyond team 0's goal line. Player 12 is the
    // defence's chaser; from the start rows it would have been player 10.
    passLyingAt(m, {320, 90});
    m.setPlayerPos(3, 300, 85, false);
    m.setPlayerPos(12, 330, 100, false);
    m.playerTimer_Timer();

    EXPECT_EQ(m.score[0], 1);
    EXPECT_EQ(m.Announcer.text, "Vossick scores!");
    EXPECT_TRUE(m.pullPending);
    EXPECT_EQ(m.discHolder, 0);
    EXPECT_EQ(m.possession, 0);
    EXPECT_EQ(random.drawn(), 1u);
    for (int i = 0; i < kPlayers; ++i)
        if (i != 12)
            expectOnStartRow(m, i);
    // Team 1 now attacks toward larger x: his start row's disc point is (72, 125).
    const Point target{320, 90};
    EXPECT_NEAR(distance(Point{72, 125}, target) - distance(Point{m.plDiscX(12), m.plDiscY(12)}, target), 7.5, 1e-9);

    random.push({0.2, 0, 0, 0, 0, 0, 0});
    m.playerTimer_Timer();
    EXPECT_FALSE(m.pullPending);
    EXPECT_EQ(m.thrower, 0);
}

TEST_F(Tick, HolderWhoKeepsTheDiscStaysWhileEveryoneElseTakesOneStep)
{
    // On the start rows nobody scores 60 when every random term is 0.
    holding(m, 3);
    const Positions before(m);
    random.push({0, 0, 0, 0, 0, 0});
    m.playerTimer_Timer();
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(m.discHolder, 3);
    EXPECT_EQ(sim.discTimer.interval(), 0);
    expectUnmoved(m, before, 3);

    ScriptedRandom twinRandom = teamZeroPulls();
    SimMatch twin(twinRandom);
    holding(twin.match, 3);
    twin.match.moveIntoPos(3, twin.match.discPos.x, twin.match.discPos.y);
    for (int i = 0; i < kPlayers; ++i) {
        EXPECT_EQ(m.plX[i], twin.match.plX[i]) << i;
        EXPECT_EQ(m.plY[i], twin.match.plY[i]) << i;
    }
}

TEST_F(Tick, ClosestToTheSpotTiesToTheLowerIndex)
{
    // Disc points 10 to either side of (200, 100); the others on their start rows.
    m.setPlayerPos(4, 198, 95, false);
    m.setPlayerPos(6, 178, 95, false);
    m.setPlayerPos(8, 190, 95, false);
    m.setPlayerPos(12, 210, 95, false);
    EXPECT_EQ(m.closestToSpot(0, 200, 100), 4);
    EXPECT_EQ(m.closestToSpot(1, 200, 100), 8);

    // The whole of team 0 on one spot, disc point (112, 85).
    for (int i = 0; i < 7; ++i)
        m.setPlayerPos(i, 100, 80, false);
    EXPECT_EQ(m.closestToSpot(0, 112 + 9999.99, 85), 0);
    EXPECT_EQ(m.closestToSpot(0, 112 + 10000, 85), -1);
}

TEST_F(Tick, NoChaserForAFarTargetStandsStill)
{
    // Only player 10's disc point lies within 10000 of the target.
    passLyingAt(m, {150, 100});
    m.throwTo = {300 + 9990, 95};
    m.setPlayerPos(10, 300, 90, false);
    const Positions before(m);
    ASSERT_EQ(m.closestToSpot(0, m.throwTo.x, m.throwTo.y), -1);
    m.playerTimer_Timer();
    for (int i = 0; i < kPlayers; ++i)
        if (i != 10)
            expectUnmoved(m, before, i);
    EXPECT_EQ(m.plX[10], 307.5);
}

} // namespace
