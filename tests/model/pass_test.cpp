// Passing: the receiver score, the choice of receiver and the throw.
#include "sim_platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ultimate;
using namespace ultimate::sim;

namespace {

constexpr int kWeak = -100; // hands and accuracy that keep a teammate out of the choice

// Team `right` attacks toward larger x: team 0 at first, team 1 once the ends
// have changed. Every player starts out of the way: that team in the corner at
// (0, 40), the other in the opposite corner at (344, 142).
struct Field {
    explicit Field(int right = 0)
    {
        random.push(0.2);
        sim = std::make_unique<SimMatch>(random);
        if (right == 1)
            m().swapSides();
        for (int i = 0; i < kPlayers; ++i)
            place(i, teamOf(i) == right ? 0 : 344, teamOf(i) == right ? 40 : 142);
    }

    Match& m() { return sim->match; }
    void place(int p, double x, double y) { m().setPlayerPos(p, x, y, false); }
    void rate(int p, int hands, int accuracy)
    {
        Roster::cell(m().roster.han, p) = static_cast<std::int16_t>(hands);
        Roster::cell(m().roster.acc, p) = static_cast<std::int16_t>(accuracy);
    }
    void weaken(int team)
    {
        for (int i = 7 * team; i < 7 * team + 7; ++i)
            rate(i, kWeak, kWeak);
    }
    // Player p holds the disc at his disc point.
    void hold(int p)
    {
        Match& match = m();
        match.pullPending = false;
        match.pullInPlay = false;
        match.playState = kControlled;
        match.possession = teamOf(p);
        match.discHolder = p;
        match.setDiscPos(match.plDiscX(p), match.plDiscY(p));
    }
    // bestPass with one random term per teammate; the script holds exactly
    // six draws, so a seventh would fail the test.
    int choose(const std::vector<double>& terms)
    {
        for (const double t : terms)
            random.push(t);
        const int result = m().bestPass();
        EXPECT_EQ(random.left(), 0u) << "bestPass did not draw one term per teammate";
        return result;
    }
    int chooseWithoutLuck() { return choose({0, 0, 0, 0, 0, 0}); }

    ScriptedRandom random;
    std::unique_ptr<SimMatch> sim;
};

struct Passing : ::testing::Test, Field {};

// What a call may change, flattened for comparison.
std::vector<double> snapshot(const Match& m)
{
    std::vector<double> v{double(m.possession),
                          double(m.discHolder),
                          double(m.thrower),
                          double(m.playState),
                          double(m.stallCount),
                          double(m.pullInPlay),
                          double(m.pullPending),
                          double(m.discFlying),
                          double(m.outOfBounds),
                          m.discPos.x,
                          m.discPos.y,
                          m.throwTo.x,
                          m.throwTo.y,
                          double(m.score[0]),
                          double(m.score[1]),
                          double(m.side[0]),
                          double(m.side[1]),
                          double(m.discTimer.interval()),
                          double(m.stallTimer.interval()),
                          m.disc.left,
                          m.disc.top};
    for (int i = 0; i < kPlayers; ++i) {
        v.push_back(m.plX[i]);
        v.push_back(m.plY[i]);
        v.push_back(m.player[i].left);
        v.push_back(m.player[i].top);
    }
    return v;
}

TEST_F(Passing, WorkedExampleScoresSeventyPointFiveSevenOne)
{
    // Holder in slot 4 with no handler within 40; the slot 1 receiver (hands
    // 12, accuracy 16) 30 further toward larger x, his nearest opponent 14
    // away, random term 7: 9 + 12 + 20 + 8.571 + 14 + 0 + 7 = 70.571.
    // A competitor in slot 3 scores 20 + gain / 3.5 with gain 177 for a tie;
    // just below it the receiver wins, just above it he loses. In the end zone
    // he scores 10 more, and gain 142 ties.
    struct Case {
        double holderX, gain;
        int expectedSlot;
    };
    for (const int right : {0, 1}) {
        for (const Case& c : std::vector<Case>{{60, 176.9, 1}, {60, 177.1, 3}, {150, 141.9, 1}, {150, 142.1, 3}}) {
            SCOPED_TRACE(testing::Message() << "team " << right << ", competitor's gain " << c.gain);
            const int holder = playerOf(right, 4);
            const int receiver = playerOf(right, 1);
            const int competitor = playerOf(right, 3);
            Field fresh(right);
            fresh.weaken(right);
            fresh.place(holder, c.holderX, 60);
            fresh.place(receiver, c.holderX + 30, 90);
            fresh.rate(receiver, 12, 16);
            fresh.place(playerOf(other(right), 0), c.holderX + 44, 90);
            fresh.place(competitor, c.holderX + c.gain, 60);
            fresh.rate(competitor, 0, 0);
            fresh.hold(holder);
            ASSERT_FALSE(fresh.m().closeToH(holder));
            ASSERT_DOUBLE_EQ(fresh.m().playerNearby(receiver), 14);
            EXPECT_EQ(fresh.choose({0, 0.65, 0, 0, 0, 0}), playerOf(right, c.expectedSlot));
        }
    }
}

TEST_F(Passing, ThrowsFromSixtyOrOnceTheStallCountReachesTen)
{
    // The slot 3 receiver scores 20 + gain / 3.5 (no ratings, nobody near).
    struct Case {
        double gain;
        std::int16_t stall;
        int expected;
    };
    for (const Case& c :
         std::vector<Case>{{140, 0, 3}, {139.65, 0, -1}, {139.65, 9, -1}, {139.65, 10, 3}, {139.65, 32767, 3}}) {
        SCOPED_TRACE(testing::Message() << "gain " << c.gain << ", stall count " << c.stall);
        Field fresh;
        fresh.weaken(0);
        fresh.place(4, 60, 60);
        fresh.place(3, 60 + c.gain, 100);
        fresh.rate(3, 0, 0);
        fresh.hold(4);
        fresh.m().stallCount = c.stall;
        EXPECT_EQ(fresh.chooseWithoutLuck(), c.expected);
    }
}

TEST_F(Passing, EqualBestScoresGoToTheLowerIndex)
{
    // The two receivers stand level with each other, 140 downfield.
    for (const int right : {0, 1}) {
        for (const int team : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "team " << team << ", team " << right << " attacks rightward");
            Field fresh(right);
            fresh.weaken(team);
            fresh.place(playerOf(team, 4), team == right ? 60 : 284, 60);
            for (const auto& [slot, y] : {std::pair{3, 60}, std::pair{5, 120}}) {
                fresh.place(playerOf(team, slot), team == right ? 200 : 144, y);
                fresh.rate(playerOf(team, slot), 0, 0);
            }
            fresh.hold(playerOf(team, 4));
            EXPECT_EQ(fresh.chooseWithoutLuck(), playerOf(team, 3));
        }
    }
}

TEST_F(Passing, StalledHolderThrowsToHisBestTeammateEvenBelowZero)
{
    // Team 1's best teammate of the holder scores about -101; nobody of team 0
    // may be chosen, nor the holder himself.
    weaken(1);
    place(9, 200, 90);
    place(12, 100, 90);
    hold(9);
    m().stallCount = 10;
    EXPECT_EQ(chooseWithoutLuck(), 12);
}

TEST_F(Passing, StallAnnouncedAtNineOnly)
{
    struct Case {
        std::int16_t stall;
        bool strongReceiver;
        int expected;
        bool announced;
    };
    for (const Case& c :
         std::vector<Case>{{8, false, -1, false}, {9, false, -1, true}, {9, true, 3, true}, {10, false, 3, false}}) {
        SCOPED_TRACE(testing::Message() << "stall count " << c.stall << ", strong receiver " << c.strongReceiver);
        Field fresh;
        fresh.weaken(0);
        fresh.place(4, 60, 60);
        fresh.place(3, c.strongReceiver ? 200 : 150, 100);
        fresh.rate(3, 0, 0);
        fresh.hold(4);
        fresh.m().stallCount = c.stall;
        const auto before = snapshot(fresh.m());
        EXPECT_EQ(fresh.chooseWithoutLuck(), c.expected);
        EXPECT_EQ(snapshot(fresh.m()), before);
        EXPECT_EQ(fresh.m().Announcer.visible, c.announced);
        if (c.announced) {
            EXPECT_EQ(fresh.m().Announcer.text, "Stall!  Turnover.");
            EXPECT_EQ(fresh.m().announcerTicks, 3);
        }
    }
}

TEST_F(Passing, HandlersGetFortyWhenANonHandlerHolderIsCloseToOneAndCrowded)
{
    // Holder at (150, 90). The slot 0 receiver (hands and accuracy 20) stands
    // d behind him and scores 50 - d / 3.5 + bonus: about 79 with 40, 59 with
    // 20. The slot 3 competitor scores 68, between the two.
    struct Case {
        int holder;
        double handlerDistance;
        int opponentsDownfield;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{5, 39, 2, 0}, {5, 39, 1, 3}, {5, 40, 2, 3}, {2, 39, 2, 3}}) {
        SCOPED_TRACE(testing::Message() << "holder " << c.holder << ", handler at " << c.handlerDistance << ", "
                                        << c.opponentsDownfield << " opponents");
        Field fresh;
        fresh.weaken(0);
        fresh.place(c.holder, 150, 90);
        fresh.place(0, 150 - c.handlerDistance, 90);
        fresh.rate(0, 20, 20);
        fresh.place(3, 213, 40);
        fresh.rate(3, 20, 20);
        fresh.place(7, 180, 90);
        if (c.opponentsDownfield == 2)
            fresh.place(8, 168, 114);
        fresh.hold(c.holder);
        EXPECT_EQ(fresh.chooseWithoutLuck(), c.expected);
    }
}

TEST_F(Passing, CloseToAHandlerMeansNearerThanForty)
{
    place(5, 150, 90);
    place(0, 126, 58); // exactly 40 away
    EXPECT_FALSE(m().closeToH(5));
    place(0, 126.01, 58);
    EXPECT_TRUE(m().closeToH(5));
    // A handler is always close to himself.
    place(1, 200, 120);
    EXPECT_TRUE(m().closeToH(1));
}

TEST_F(Passing, IntimidatedByTwoOpponentsDownfieldNearerThanForty)
{
    struct Case {
        int player;
        std::vector<Point> opponents;
        bool expected;
        int right = 0; // the team that looks toward larger x
    };
    // The player stands at (150, 90).
    const std::vector<Case> cases{
        {5, {{180, 90}, {168, 114}}, true},    // both close ahead
        {5, {{180, 90}, {150, 120}}, false},   // the second one level with him
        {5, {{180, 90}, {174, 122}}, false},   // the second one exactly 40 away
        {5, {{180, 90}, {120, 90}}, false},    // the second one behind him
        {2, {{180, 90}, {168, 114}}, false},   // a handler is never intimidated
        {12, {{120, 90}, {132, 114}}, true},   // team 1 looks the other way
        {12, {{180, 90}, {168, 114}}, false},  // both behind him
        {5, {{120, 90}, {132, 114}}, true, 1}, // ends changed
        {12, {{180, 90}, {168, 114}}, true, 1},
    };
    for (const Case& c : cases) {
        Field fresh(c.right);
        fresh.place(c.player, 150, 90);
        int opponent = c.player < 7 ? 7 : 0;
        for (const Point& at : c.opponents)
            fresh.place(opponent++, at.x, at.y);
        EXPECT_EQ(fresh.m().intimidated(c.player), c.expected)
            << "player " << c.player << ", second opponent at (" << c.opponents[1].x << ", " << c.opponents[1].y << ")";
    }
}

TEST_F(Passing, NearestOpponentIsCappedAtTwenty)
{
    for (const auto& [offset, expected] :
         std::vector<std::pair<Point, double>>{{{15, 20}, 20}, {{7.5, 10}, 12.5}, {{0, 0}, 0}}) {
        Field fresh;
        fresh.place(3, 150, 90);
        fresh.place(9, 150 + offset.x, 90 + offset.y);
        EXPECT_DOUBLE_EQ(fresh.m().playerNearby(3), expected) << offset.x << ", " << offset.y;
    }
}

TEST_F(Passing, NoThrowWithoutAReceiverOrWithoutAHolder)
{
    place(0, 88, 75);
    place(3, 118, 75);
    hold(0);
    const auto held = snapshot(m());
    m().passDisc(kNobody); // the script is empty: any draw fails
    EXPECT_EQ(snapshot(m()), held);

    m().discHolder = kNobody;
    const auto loose = snapshot(m());
    m().passDisc(3);
    EXPECT_EQ(snapshot(m()), loose);
    EXPECT_EQ(random.drawn(), 1u); // the set-up's draw only
}

// The holder (slot 0 of team 0, disc at (100, 80)) throws to the slot 3
// player whose disc point lies `length` further toward larger x.
struct ThrowField : Field {
    // The six draws of the throw are followed by the first step's check of
    // all players, which visits them in index order (one draw each).
    void pass(int accuracy, double length, std::initializer_list<double> draws)
    {
        place(0, 88, 75);
        place(3, 88 + length, 75);
        rate(0, 10, accuracy);
        hold(0);
        random.push(draws);
        for (int j = 0; j < kPlayers; ++j)
            random.push((j + 0.5) / kPlayers);
        m().passDisc(3);
        EXPECT_EQ(random.left(), 0u);
    }
};

struct Throwing : ::testing::Test, ThrowField {};

TEST_F(Throwing, ErrorFromAccuracyAndLengthPerAxis)
{
    // Per axis r1, r2, r3: e = floor((20 - accuracy) r1 + 8 r2), plus
    // (L - 35) / 12 beyond 35, negated when r3 >= 0.5.
    struct Case {
        int accuracy;
        double length;
        std::array<double, 6> draws; // x: r1 r2 r3, then y: r1 r2 r3
        double errorX;
        double errorY;
    };
    const std::vector<Case> cases{
        {10, 30, {0.5, 0.0, 0.2, 0.0, 0.99, 0.7}, 5, -7},
        {10, 47, {0.5, 0.5, 0.2, 0.25, 0.75, 0.7}, 10, -9},
        {20, 35, {0.99, 0.99, 0.9, 0.0, 0.99, 0.1}, -7, 7},
        {0, 35, {0.99, 0.99, 0.0, 0.0, 0.0, 0.0}, 27, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "accuracy " << c.accuracy << ", length " << c.length);
        ThrowField fresh;
        const auto& d = c.draws;
        fresh.pass(c.accuracy, c.length, {d[0], d[1], d[2], d[3], d[4], d[5]});
        const Match& m = fresh.m();
        EXPECT_DOUBLE_EQ(m.throwTo.x, 100 + c.length + c.errorX);
        EXPECT_DOUBLE_EQ(m.throwTo.y, 80 + c.errorY);
        EXPECT_EQ(m.thrower, 0);
        EXPECT_EQ(m.discHolder, kNobody);
        EXPECT_EQ(m.playState, kControlled);
        // The first step of 10 (the throwing distance) is taken at once and
        // the disc timer carries the flight on.
        EXPECT_NEAR(distance(m.discPos, Point{100, 80}), 10, 1e-9);
        EXPECT_NEAR(distance(m.discPos, m.throwTo) + 10, distance(Point{100, 80}, m.throwTo), 1e-9);
        EXPECT_TRUE(m.discFlying);
        EXPECT_EQ(m.discTimer.interval(), 100);
    }
}

TEST_F(Throwing, AccuracyTwentyIsAtMostSevenOffUpTo35)
{
    for (const double length : {10.0, 35.0})
        for (const double r1 : {0.0, 0.5, 0.999})
            for (const double r2 : {0.0, 0.5, 0.999})
                for (const double r3 : {0.2, 0.8}) {
                    ThrowField fresh;
                    fresh.pass(20, length, {r1, r2, r3, r2, r1, r3});
                    const Match& m = fresh.m();
                    EXPECT_LE(std::fabs(m.throwTo.x - (100 + length)), 7) << length << " " << r1 << " " << r2;
                    EXPECT_LE(std::fabs(m.throwTo.y - 80), 7) << length << " " << r1 << " " << r2;
                }
}

TEST_F(Throwing, FirstStepThatCatchesLeavesTheDiscTimerSilent)
{
    // The receiver's disc point lies 4 from the disc: the first step lands
    // the pass on him and he catches it.
    pass(10, 4, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(m().discHolder, 3);
    EXPECT_FALSE(m().discFlying);
    EXPECT_EQ(m().discTimer.interval(), 0);
    EXPECT_EQ(m().stallCount, 0);
}

TEST_F(Throwing, FirstStepOutOfBoundsLeavesTheDiscTimerSilent)
{
    // From the sideline, 27 off toward smaller y: the first step crosses y 40.
    place(0, 88, 40);
    place(3, 108, 40);
    rate(0, 10, 0);
    hold(0);
    random.push({0, 0, 0, 0.99, 0.99, 0.7}); // no contact check follows a step out
    m().passDisc(3);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(m().throwTo.y, 45 - 27);
    EXPECT_EQ(m().Announcer.text, "Out of Bounds!  Turnover. Brenlow disc");
    EXPECT_EQ(m().possession, 1);
    EXPECT_EQ(m().playState, kLoose);
    EXPECT_FALSE(m().discFlying);
    EXPECT_EQ(m().discTimer.interval(), 0);
}

} // namespace
