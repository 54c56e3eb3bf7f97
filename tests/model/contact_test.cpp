// Contact with the disc: reach, eligibility, catches, interceptions, blocks,
// goals, the random visiting order and taking the disc.
#include "expectations.h"
#include "sim_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ultimate;
using namespace ultimate::sim;

namespace {

// A uniform draw that gives k out of n when scaled by n and floored.
double drawFor(int k, int n) { return (k + 0.5) / n; }

// Sets up a pass in flight with all its draws scripted. A test queues exactly the draws it expects
// to be taken and can then check that none is left, which shows both that a draw happened and that
// no other did.
struct ContactTest : ::testing::Test {
    ContactTest() { fresh(); }
    // A new match (team 0 pulled; team 0 attacks toward larger x) in which a
    // pass thrown by player 1 of team 0 is in the air.
    void fresh()
    {
        // The old match draws from random, so it goes before its source is replaced. The new
        // source needs its first draw queued before the match is built, since the choice of the
        // pulling team takes it.
        sim.reset();
        random = ScriptedRandom();
        random.push(0.2);
        sim = std::make_unique<SimMatch>(random);
        m().pullPending = false;
        m().possession = 0;
        m().thrower = 1;
        m().discHolder = kNobody;
        m().playState = kControlled;
        m().discFlying = true;
        // A running disc timer lets the tests see whether contact stopped the flight: a catch or a
        // block sets the interval to 0, and a miss leaves it at 100.
        sim->discTimer.setInterval(100);
    }
    ScriptedRandom random;
    std::unique_ptr<SimMatch> sim;
    Match& m() { return sim->match; }

    // Everybody to the bottom of the field, far from where the disc is put.
    void park()
    {
        for (int p = 0; p < kPlayers; ++p)
            m().setPlayerPos(p, 170, 142, false);
    }
    void place(int p, double x, double y) { m().setPlayerPos(p, x, y, false); }
    // The disc's centre well inside player p's picture.
    void discOn(int p) { m().setDiscPos(m().plX[p] + 4, m().plY[p] + 6); }
    // Draws that visit the players in this order (every index once).
    void pushOrder(const std::vector<int>& order)
    {
        // The half added in drawFor keeps the scaled value away from whole numbers: player 5 of 14
        // becomes 5.5 / 14, which scales back to 5.5 and floors to 5 whatever the rounding.
        for (int p : order)
            random.push(drawFor(p, kPlayers));
    }
    // The order given first, then everyone else by index.
    static std::vector<int> orderStartingWith(const std::vector<int>& first)
    {
        // For {11, 10} the result is 11, 10, 0, 1 and so on to 9, then 12 and 13. Without repeats,
        // a check of everybody takes exactly one draw per player.
        std::vector<int> order = first;
        for (int p = 0; p < kPlayers; ++p)
            if (std::find(first.begin(), first.end(), p) == first.end())
                order.push_back(p);
        return order;
    }
    // A block takes two draws from 0 to 4. It succeeds when the blocker's reaction plus k1, less
    // the thrower's accuracy, is at least k2, so (4, 0) is the easiest pair and (0, 4) the
    // hardest.
    void pushBlock(int k1, int k2)
    {
        random.push(drawFor(k1, 5));
        random.push(drawFor(k2, 5));
    }
};

TEST_F(ContactTest, ReachMarginWidensEveryEdge)
{
    // Player 4 (team 0, the offence) at (100, 80) units: his 33-pixel picture
    // spans 250..283 by 200..233 pixels. The disc's centre is put on one
    // widened edge, and inside the picture on the other axis.
    struct Sum {
        int rea, han, margin;
    };
    enum Edge { Left, Right, Top, Bottom };
    // The margin grows with the sum of reaction and handling. Three eighths of the sum, cut to a
    // whole number, fits all four rows: 2 gives 0, 3 gives 1, 8 gives 3 and 40 gives 15.
    for (const Sum& s : std::vector<Sum>{{1, 1, 0}, {1, 2, 1}, {4, 4, 3}, {20, 20, 15}}) {
        for (Edge edge : {Left, Right, Top, Bottom}) {
            for (bool beyond : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << "sum " << s.rea + s.han << " edge " << edge << " beyond " << beyond);
                fresh();
                // Taken only after fresh(), which destroys the previous match; a reference from an
                // earlier round would dangle.
                Match& match = m();
                Roster::cell(match.roster.rea, 4) = static_cast<std::int16_t>(s.rea);
                Roster::cell(match.roster.han, 4) = static_cast<std::int16_t>(s.han);
                place(4, 100, 80);
                const FieldPicture& image = match.player[4];
                // Field units become pixels at 2.5 to one, so 100 and 80 units give 250 and 200.
                ASSERT_EQ(image.left, 250);
                ASSERT_EQ(image.top, 200);
                const double widened = s.margin + (beyond ? 0.1 : 0);
                // Both coordinates start at the middle of the picture and the switch moves just
                // one, so only the edge under test can decide the outcome.
                double cx = image.left + image.width / 2.0;
                double cy = image.top + image.height / 2.0;
                switch (edge) {
                case Left:
                    cx = image.left - widened;
                    break;
                case Right:
                    cx = image.left + image.width + widened;
                    break;
                case Top:
                    cy = image.top - widened;
                    break;
                case Bottom:
                    cy = image.top + image.height + widened;
                    break;
                }
                const double halfW = match.disc.width / 2.0;
                const double halfH = match.disc.height / 2.0;
                // setDiscPos takes the disc's top left corner in field units, so half the picture
                // is taken off the centre before the pixels are divided by 2.5.
                match.setDiscPos((cx - halfW) / 2.5, (cy - halfH) / 2.5);
                // On the edge exactly; beyond it by a tenth of a pixel.
                if (beyond) {
                    ASSERT_NEAR(match.disc.left + halfW, cx, 1e-9);
                    ASSERT_NEAR(match.disc.top + halfH, cy, 1e-9);
                } else {
                    // Has to be exact: a rounding error in the conversion could push the disc
                    // across the edge and turn a touch into a miss.
                    ASSERT_EQ(match.disc.left + halfW, cx);
                    ASSERT_EQ(match.disc.top + halfH, cy);
                }
                match.canGetDisc(4);
                EXPECT_EQ(match.discHolder, beyond ? -1 : 4);
            }
        }
    }
}

TEST_F(ContactTest, LastThrowerPassesThroughHisOwnThrowUnlessSentToIt)
{
    struct Case {
        int thrower, pickUp, holder, expectedHolder;
    };
    // Player 2 is tested each time. As last thrower he is passed over, unless he is also the one
    // sent to pick the disc up. After a throw by player 1 he catches it, but not when player 5
    // already holds it.
    for (const Case& c : std::vector<Case>{{2, 0, -1, -1}, {2, 2, -1, 2}, {1, 0, -1, 2}, {1, 0, 5, 5}}) {
        SCOPED_TRACE(::testing::Message() << "thrower " << c.thrower << " pickUp " << c.pickUp);
        fresh();
        m().thrower = c.thrower;
        m().pickUpPlayer = static_cast<std::int16_t>(c.pickUp);
        place(2, 150, 80);
        discOn(2);
        m().discHolder = c.holder;
        m().canGetDisc(2);
        EXPECT_EQ(m().discHolder, c.expectedHolder);
    }
}

TEST_F(ContactTest, OffenceAlwaysCatchesWithoutADraw)
{
    // The worst hands against the most accurate thrower: still a catch.
    Roster::cell(m().roster.rea, 4) = 0;
    Roster::cell(m().roster.han, 4) = 0;
    Roster::cell(m().roster.acc, 1) = 20;
    place(4, 150, 80);
    discOn(4);
    // No draw has been queued. Player 4 belongs to the team in possession, and that alone decides
    // the catch, whatever the ratings set above.
    m().canGetDisc(4);
    EXPECT_EQ(m().discHolder, 4);
    EXPECT_EQ(m().possession, 0);
    EXPECT_EQ(m().playState, kControlled);
    EXPECT_EQ(m().score[0], 0);
}

TEST_F(ContactTest, InterceptionByHandlerAnywhereAndByOthersOnlyInTheirAttackedEndZone)
{
    // Team 1 attacks toward smaller x: its end zone is plX < 68.
    struct Case {
        int p;
        double x;
        bool intercepts, goal;
    };
    // Player 8 is a handler and player 10 is not. The line is strict, so player 10 at exactly 68
    // counts as outside the end zone and can only try a block, just as he does at 150.
    for (const Case& c : std::vector<Case>{{8, 150, true, false},
                                           {8, 60, true, true},
                                           {10, 60, true, true},
                                           {10, 68, false, false},
                                           {10, 150, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "player " << c.p << " at " << c.x);
        fresh();
        Match& match = m();
        place(c.p, c.x, 80);
        discOn(c.p);
        // Block draws are queued only where a block is expected. An interception takes none, so
        // the check for an empty queue tells the two paths apart.
        if (!c.intercepts)
            pushBlock(0, 4); // fails
        match.canGetDisc(c.p);
        EXPECT_EQ(random.left(), 0u);
        EXPECT_EQ(match.score[1], c.goal ? 1 : 0);
        if (c.goal) {
            EXPECT_EQ(match.Announcer.text, "Brenlow scores!");
            EXPECT_NE(match.title.find("Brenlow 1"), std::string::npos);
            EXPECT_TRUE(match.pullPending);
            // The reset that follows a goal gives the disc to player 7, so the interceptor himself
            // is no longer the holder.
            EXPECT_EQ(match.discHolder, 7); // the scorers pull next
            EXPECT_EQ(match.possession, 1);
        } else if (c.intercepts) {
            EXPECT_EQ(match.discHolder, c.p);
            EXPECT_EQ(match.possession, 1);
            EXPECT_FALSE(match.pullPending);
        } else {
            EXPECT_EQ(match.discHolder, kNobody);
            EXPECT_EQ(match.possession, 0);
        }
    }
}

// Player 10 (team 1, not a handler) against thrower 1 (team 0, accuracy 10).
TEST_F(ContactTest, BlockSuccessCountsOverTheTwentyFivePairs)
{
    // Count of (k1, k2) pairs with reaction + k1 - accuracy >= k2.
    const std::vector<std::pair<int, int>> expected{{-5, 0}, {-4, 1}, {-3, 3}, {-2, 6}, {-1, 10},
                                                    {0, 15}, {1, 19}, {2, 22}, {3, 24}, {4, 25}};
    // With a difference of -2, k1 must be at least 2: k1 = 2 beats one value of k2, k1 = 3 two and
    // k1 = 4 three, which makes the 6 in the table. From 4 upward every pair succeeds, and at -5
    // none does.
    for (const auto& [difference, successes] : expected) {
        int count = 0;
        for (int k1 = 0; k1 < 5; ++k1) {
            for (int k2 = 0; k2 < 5; ++k2) {
                // Every pair needs its own match, because a successful block changes possession
                // and would make player 10 a catcher in the next round.
                fresh();
                Match& match = m();
                Roster::cell(match.roster.acc, 1) = 10;
                Roster::cell(match.roster.rea, 10) = static_cast<std::int16_t>(10 + difference);
                place(10, 150, 80);
                discOn(10);
                pushBlock(k1, k2);
                match.canGetDisc(10);
                // Holds even where the first draw settles the matter, as at a difference of -5, so
                // the number of draws taken does not depend on the outcome.
                EXPECT_EQ(random.left(), 0u) << "both block draws are taken";
                const bool blocked = match.possession == 1;
                EXPECT_EQ(blocked, difference + k1 >= k2) << difference << " " << k1 << " " << k2;
                count += blocked ? 1 : 0;
            }
        }
        EXPECT_EQ(count, successes) << "reaction - accuracy " << difference;
    }
}

TEST_F(ContactTest, BlockTurnsTheDiscOverAtTheBlocker)
{
    // Set to values that a new possession would clear, so that the last checks can show a block
    // leaves them alone.
    m().stallCount = 6;
    m().pullInPlay = true;
    place(10, 150, 80);
    // Two units right of and one below the blocker's disc point at (150, 85), so that the move to
    // that point shows.
    m().setDiscPos(152, 86);
    pushBlock(4, 0);
    m().canGetDisc(10);
    EXPECT_EQ(m().Announcer.text, "Turnover!  Brenlow disc");
    EXPECT_TRUE(m().Announcer.visible);
    EXPECT_EQ(m().announcerTicks, 3);
    EXPECT_EQ(m().discHolder, kNobody);
    EXPECT_EQ(m().playState, kLoose);
    EXPECT_EQ(sim->discTimer.interval(), 0);
    EXPECT_FALSE(m().discFlying);
    EXPECT_EQ(m().possession, 1);
    EXPECT_DOUBLE_EQ(m().discPos.x, 150); // his disc point: side 1, so his plX
    EXPECT_DOUBLE_EQ(m().discPos.y, 85);
    // What a block leaves alone.
    EXPECT_EQ(m().stallCount, 6);
    EXPECT_EQ(m().thrower, 1);
    EXPECT_TRUE(m().pullInPlay);
}

TEST_F(ContactTest, FailedBlockChangesNothing)
{
    place(10, 150, 80);
    m().setDiscPos(152, 86);
    pushBlock(0, 4);
    m().canGetDisc(10);
    expectTeamZeroPassFliesOn(*sim, random);
    // A successful block would have moved the disc to (150, 85).
    EXPECT_DOUBLE_EQ(m().discPos.x, 152);
    EXPECT_DOUBLE_EQ(m().discPos.y, 86);
}

TEST_F(ContactTest, CheckOfAllDrawsAFreshOrderRejectingRepeats)
{
    park();
    m().setDiscPos(100, 60); // out of everybody's reach
    // Eighteen draws for fourteen players: the second and third 5, the second 2 and the second 0
    // are repeats. Each is thrown away and drawn again, and the first appearances give the
    // expected order.
    const std::vector<int> drawn{5, 5, 2, 5, 2, 13, 0, 0, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12};
    pushOrder(drawn);
    // Overwrites any earlier order with a value no player has, so the comparison below can only
    // match what this check wrote.
    m().contactOrder.fill(-1);
    m().canGetDisc(kEverybody);
    EXPECT_EQ(random.left(), 0u);
    const std::array<std::int16_t, kPlayers> expected{5, 2, 13, 0, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(m().contactOrder, expected);
    EXPECT_EQ(m().discHolder, kNobody);
}

TEST_F(ContactTest, BlockTestsDrawInVisitingOrder)
{
    park();
    // Both reach the disc; their disc points differ.
    place(10, 148, 80);
    place(11, 150, 80);
    m().setDiscPos(152, 86);
    // 11 is visited first and fails; 10 then blocks.
    pushOrder(orderStartingWith({11, 10}));
    // The block pairs are queued behind the whole visiting order, since all fourteen places are
    // drawn before anybody's contact is tested. The first pair goes to whoever tries first, here
    // player 11.
    pushBlock(0, 4);
    pushBlock(4, 0);
    m().canGetDisc(kEverybody);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(m().possession, 1);
    // The disc point of player 10. A block by player 11 would have put the disc at 150.
    EXPECT_DOUBLE_EQ(m().discPos.x, 148);
}

TEST_F(ContactTest, BlockThenLaterTeammateCatchesInTheSameCheckWithoutAGoal)
{
    park();
    // 10 stands just outside his attacked end zone, so he tries to block;
    // 11 stands beyond team 1's goal threshold (plX < 62).
    place(10, 70, 80);
    place(11, 61, 80);
    m().setDiscPos(72, 86);
    pushOrder(orderStartingWith({10, 11}));
    // One pair is enough. The block by player 10 gives team 1 possession, so player 11 then
    // catches as offence and takes no draw.
    pushBlock(4, 0);
    m().canGetDisc(kEverybody);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(m().discHolder, 11);
    EXPECT_EQ(m().possession, 1);
    EXPECT_EQ(m().playState, kControlled);
    // Player 11 at 61 is past the threshold of 62, but a block leaves the thrower unchanged.
    // Player 1 of team 0 is still the thrower, and a catch scores only off a throw by the
    // catcher's own team.
    EXPECT_EQ(m().score[0] + m().score[1], 0);
    EXPECT_EQ(m().Announcer.text, "Turnover!  Brenlow disc");
    EXPECT_FALSE(m().pullPending);
}

TEST_F(ContactTest, GoalInsideACheckResetsAndNobodyLaterTouchesTheDisc)
{
    park();
    // Non-handler 10 intercepts in the end zone that team 1 attacks.
    place(10, 60, 80);
    m().setDiscPos(64, 86);
    // After the reset player 7 pulls and stands at the disc; he comes next.
    pushOrder(orderStartingWith({10, 7}));
    m().canGetDisc(kEverybody);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(m().Announcer.text, "Brenlow scores!");
    EXPECT_EQ(m().score[1], 1);
    EXPECT_EQ(m().score[0], 0);
    // The reset's state stands: a pull due by the scorers, sides exchanged.
    EXPECT_TRUE(m().pullPending);
    EXPECT_FALSE(m().pullInPlay);
    EXPECT_EQ(m().playState, kLoose);
    EXPECT_EQ(m().possession, 1);
    EXPECT_EQ(m().discHolder, 7);
    // Team 0 started with side 0, toward larger x. The exchange turns team 1 that way, which is
    // why the disc below lies at 72, 12 beyond player 7 at 60, and not at his own x.
    EXPECT_EQ(m().side[0], 1);
    EXPECT_EQ(m().side[1], 0);
    EXPECT_EQ(sim->discTimer.interval(), 0);
    EXPECT_DOUBLE_EQ(m().plX[7], 60);
    EXPECT_DOUBLE_EQ(m().discPos.x, 72);
    EXPECT_DOUBLE_EQ(m().discPos.y, 50);
}

TEST_F(ContactTest, CheckIfScoreThresholdsAreStrict)
{
    struct Case {
        int pl, thrower;
        std::array<int, 2> sides;
        double x;
        bool goal;
    };
    // Toward larger x team 0 must pass 285 and team 1 must pass 282; toward smaller x the limits
    // are 60 and 62. Each is tried on the line and just past it. In the last two rows the position
    // is far enough, but the thrower is from the other team, so there is no goal.
    for (const Case& c : std::vector<Case>{{3, 1, {0, 1}, 285, false},
                                           {3, 1, {0, 1}, 285.01, true},
                                           {3, 1, {1, 0}, 60, false},
                                           {3, 1, {1, 0}, 59.99, true},
                                           {10, 8, {1, 0}, 282, false},
                                           {10, 8, {1, 0}, 282.01, true},
                                           {10, 8, {0, 1}, 62, false},
                                           {10, 8, {0, 1}, 61.99, true},
                                           {3, 8, {0, 1}, 300, false},
                                           {10, 1, {0, 1}, 30, false}}) {
        SCOPED_TRACE(::testing::Message() << "player " << c.pl << " thrower " << c.thrower << " side of team 0 "
                                          << c.sides[0] << " at " << c.x);
        fresh();
        Match& match = m();
        match.side = c.sides;
        match.thrower = c.thrower;
        match.setPlayerPos(c.pl, c.x, 80, false);
        const int t = teamOf(c.pl);
        // Called directly, without a catch, so neither the disc's place nor possession has to be
        // set up.
        EXPECT_EQ(match.checkIfScore(c.pl), c.goal);
        EXPECT_EQ(match.score[t], c.goal ? 1 : 0);
        EXPECT_EQ(match.Announcer.visible, c.goal);
        if (c.goal) {
            EXPECT_EQ(match.Announcer.text, teamName[t] + " scores!");
            EXPECT_NE(match.title.find(teamName[t] + " 1"), std::string::npos);
        } else {
            // No clock tick has run, so only a goal could have written the title.
            EXPECT_TRUE(match.title.empty());
        }
    }
}

TEST_F(ContactTest, InEndzoneLinesAreStrictAndFollowTheNamedTeam)
{
    struct Case {
        int p, t;
        std::array<int, 2> sides;
        double x;
        int expected;
    };
    // The result is 10 inside the zone and 0 outside, with lines at 280 and 68. The last two rows
    // keep player and place and change only the team: 283 lies in the zone team 0 attacks, but not
    // in that of team 1.
    for (const Case& c : std::vector<Case>{{3, 0, {0, 1}, 280, 0},
                                           {3, 0, {0, 1}, 280.01, 10},
                                           {3, 0, {1, 0}, 68, 0},
                                           {3, 0, {1, 0}, 67.99, 10},
                                           {10, 1, {0, 1}, 67.99, 10},
                                           {10, 1, {0, 1}, 283, 0},
                                           {10, 0, {0, 1}, 283, 10}}) {
        m().side = c.sides;
        place(c.p, c.x, 80);
        EXPECT_EQ(m().inEndzone(c.p, c.t), c.expected) << c.p << " " << c.t << " " << c.x;
    }
}

TEST_F(ContactTest, AtPlX283AttackingTowardLargerX)
{
    struct Case {
        const char* name;
        std::array<int, 2> sides;
        int p, possession, thrower;
        bool goal;
    };
    // An interception is judged by the end zone line and a catch from a teammate by the goal
    // threshold. At 283 team 0 is past its line at 280, so it scores by intercepting, but it is
    // short of the 285 needed for its own pass. Team 1 needs only 282 and scores both ways.
    for (const Case& c : std::vector<Case>{{"team 0 intercepts: goal", {0, 1}, 3, 1, 8, true},
                                           {"team 1 intercepts: goal", {1, 0}, 10, 0, 1, true},
                                           {"team 0 catches its own throw: below 285", {0, 1}, 3, 0, 1, false},
                                           {"team 1 catches its own throw: beyond 282", {1, 0}, 10, 1, 8, true}}) {
        SCOPED_TRACE(c.name);
        fresh();
        Match& match = m();
        match.side = c.sides;
        match.possession = c.possession;
        match.thrower = c.thrower;
        place(c.p, 283, 80);
        discOn(c.p);
        match.canGetDisc(c.p);
        EXPECT_EQ(match.score[teamOf(c.p)], c.goal ? 1 : 0);
        EXPECT_EQ(match.pullPending, c.goal);
        // Holds with or without a goal, because the scoring team keeps possession for the pull
        // that follows.
        EXPECT_EQ(match.possession, teamOf(c.p));
    }
}

TEST_F(ContactTest, SetPlayerWithDiscTakesTheDiscAndRestartsTheStallCount)
{
    // The disc timer is off while the clock moves, so the disc does not fly during those 300 ms.
    // It is switched on again afterwards so that taking the disc can be seen to stop it.
    sim->discTimer.setInterval(0);
    sim->stallTimer.setInterval(500);
    sim->clock.advance(300);
    sim->discTimer.setInterval(100);
    m().stallCount = 7;
    m().pullInPlay = true;
    m().playState = kLoose;
    place(9, 150, 80);
    m().setPlayerWithDisc(9);
    EXPECT_FALSE(m().discFlying);
    EXPECT_EQ(sim->discTimer.interval(), 0);
    EXPECT_EQ(sim->stallTimer.interval(), 500);
    // The stall timer had 200 ms left of its 500. A full 500 from now shows that its interval
    // began anew and that it was not merely left running.
    EXPECT_EQ(sim->stallTimer.due(), sim->clock.now() + 500);
    EXPECT_EQ(m().stallCount, 0);
    EXPECT_DOUBLE_EQ(m().discPos.x, 150);
    EXPECT_DOUBLE_EQ(m().discPos.y, 85);
    EXPECT_EQ(m().discHolder, 9);
    EXPECT_FALSE(m().pullInPlay);
    EXPECT_EQ(m().possession, 1);
    EXPECT_EQ(m().playState, kControlled);
    EXPECT_EQ(m().outOfBounds, kInBounds);
}

TEST_F(ContactTest, DiscPointBeyondAnEndLineLeavesACodeStanding)
{
    struct Case {
        int p;
        double x;
        double discX;
        int code;
    };
    // Player 3 attacks toward larger x (disc point plX + 12); player 10 the
    // other way (disc point plX).
    for (const Case& c : std::vector<Case>{{3, 343, 355, 3}, {3, 350, 355, 3}, {10, 0, 1, 1}}) {
        SCOPED_TRACE(::testing::Message() << "player " << c.p << " at " << c.x);
        fresh();
        place(c.p, c.x, 80);
        m().setPlayerWithDisc(c.p);
        EXPECT_DOUBLE_EQ(m().discPos.x, c.discX);
        EXPECT_EQ(m().outOfBounds, c.code);
        // The code does not undo the catch: the player still holds the disc under control while it
        // stands.
        EXPECT_EQ(m().playState, kControlled);
        EXPECT_EQ(m().discHolder, c.p);
    }
}

} // namespace
