// Player movement: speed, near, one step of playerMove and the diagonal split.
#include "sim_platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace ultimate;
using namespace ultimate::sim;

namespace {

// Pins down how a player is carried toward a target: the target is meant for his disc point, a
// step is three quarters of his speed rating, and his corner ends up within x 0 to 344 and y 40 to
// 142. The fixture supplies a match driven by scripted random numbers, while near and
// diagonalSplit are checked on Match without one. Most step rules sit in one table whose cases run
// through a single match, so each run sets rating and position anew before it moves the player.
// The last two tests cover a repeated target and the flag that playerMove passes on.
struct MoveTest : ::testing::Test {
    MoveTest()
    {
        random.push(0.2); // team 0 pulls; team 0 attacks toward larger x
        // Constructing the match already takes one draw for the pull, so the number has to be in
        // the script before this line.
        sim = std::make_unique<SimMatch>(random);
    }
    // Declared before sim because the match goes on drawing from it: members are destroyed in
    // reverse order, so the script outlives its user.
    ScriptedRandom random;
    std::unique_ptr<SimMatch> sim;
    Match& m() { return sim->match; }
};

TEST_F(MoveTest, SpeedIsThreeQuartersOfTheRatingWithoutOverflow)
{
    // The last rating is the largest a 16-bit cell holds. Three times it is 98301, which 16 bits
    // cannot hold, so the speed has to be worked out in a wider type.
    for (const auto& [rating, expected] :
         std::vector<std::pair<int, double>>{{10, 7.5}, {1, 0.75}, {0, 0}, {32767, 24575.25}}) {
        Roster::cell(m().roster.spe, 9) = static_cast<std::int16_t>(rating);
        EXPECT_DOUBLE_EQ(m().speed(9), expected) << rating;
    }
}

TEST(MoveNear, BoundIsInclusiveAndOnlyTheSizeOfZCounts)
{
    struct Case {
        double x, y, z;
        bool expected;
    };
    // The rule is |x - y| <= |z|. For -3 and 3 the difference is 6, so z = 6 still passes and z =
    // -5.99 just fails.
    for (const Case& c : std::vector<Case>{{1, 2, 1, true},
                                           {2, 1, 1, true},
                                           {1, 2, -1, true},
                                           {0, 0, 0, true},
                                           {-3, 3, 6, true},
                                           {1, 2.5, 1, false},
                                           {1, 2.5, -1, false},
                                           {-3, 3, -5.99, false}})
        EXPECT_EQ(Match::near(c.x, c.y, c.z), c.expected) << c.x << " " << c.y << " " << c.z;
}

TEST(MoveDiagonalSplit, ExampleAndSigns)
{
    struct Case {
        double dx, dy, mx, my;
    };
    // All four offsets are 50 long, so the parts are 7.5 * 30 / 50 = 4.5 and 7.5 * 40 / 50 = 6,
    // each with the sign of its own offset.
    for (const Case& c :
         std::vector<Case>{{30, 40, 4.5, 6}, {-30, 40, -4.5, 6}, {30, -40, 4.5, -6}, {-30, -40, -4.5, -6}}) {
        const Point part = Match::diagonalSplit(7.5, c.dx, c.dy);
        EXPECT_DOUBLE_EQ(part.x, c.mx) << c.dx << " " << c.dy;
        EXPECT_DOUBLE_EQ(part.y, c.my) << c.dx << " " << c.dy;
    }
}

// Player 7 plays for team 1 (side 1): his disc point is his corner + (0, 5).
// Player 0 plays for team 0 (side 0): his disc point is his corner + (12, 5).
struct MoveCase {
    const char* name;
    int p;
    Point corner;
    // The target is compared with the disc point, whereas corner and expected are both positions
    // of the player's corner.
    Point target;
    Point expected;
    // Left empty, it stands for a rating of 10, which gives the step of kStep.
    std::optional<int> speedRating = std::nullopt;
};

constexpr double kStep = 7.5;
const double kHalf = kStep / std::sqrt(2.0); // each axis's part at r = +-1

// A full step from corner along the straight line toward (dx, dy).
Point alongLine(Point corner, double dx, double dy)
{
    const double dist = std::hypot(dx, dy);
    return {corner.x + kStep * dx / dist, corner.y + kStep * dy / dist};
}

const Point kC{100, 80};

// A target within one step counts as reached, and within 1 unit even when the speed is zero or
// negative. Arrival puts the corner at the target minus (0, 5) for both sides, which is why player
// 0, whose disc point is already on the target, still shifts by 12.
std::vector<MoveCase> moveCases()
{
    // Here r is dx / dy. With |r| from 0.8 to 1.2, bounds included, y changes by kHalf and x by
    // |r| * kHalf; outside that window the step follows the straight line. For dx 36 and dy 30, r
    // is 1.2 and the step is about 6.36 by 5.30, slightly longer than 7.5.
    return {
        {"dist 0, side 1 stays", 7, kC, {100, 85}, {100, 80}},
        {"dist 0, side 0 moves 12 toward larger x", 0, kC, {112, 85}, {112, 80}},
        {"dx 0 downward: exactly the speed", 7, kC, {100, 115}, {100, 87.5}},
        {"dx 0 upward: exactly the speed", 7, kC, {100, 55}, {100, 72.5}},
        {"y within a step: straight right, top on y - 5", 7, kC, {130, 88}, {107.5, 83}},
        {"y within a step: straight left, top on y - 5", 7, kC, {70, 82}, {92.5, 77}},
        {"nearly vertical uses the split", 7, kC, {102, 115}, alongLine(kC, 2, 30)},
        {"r 0.75 outside the window", 7, kC, {122.5, 115}, {104.5, 86}},
        {"r 1.25 outside the window", 7, kC, {137.5, 115}, alongLine(kC, 37.5, 30)},
        {"r 1", 7, kC, {120, 105}, {100 + kHalf, 80 + kHalf}},
        {"r -1 (dx < 0)", 7, kC, {80, 105}, {100 - kHalf, 80 + kHalf}},
        {"r -1 (dy < 0)", 7, kC, {120, 65}, {100 + kHalf, 80 - kHalf}},
        {"r 0.8 on the window's bound", 7, kC, {124, 115}, {100 + 0.8 * kHalf, 80 + kHalf}},
        {"r -0.8 on the window's bound", 7, kC, {76, 115}, {100 - 0.8 * kHalf, 80 + kHalf}},
        {"r 1.2 on the window's bound", 7, kC, {136, 115}, {100 + 1.2 * kHalf, 80 + kHalf}},
        {"r -1.2 on the window's bound", 7, kC, {136, 55}, {100 + 1.2 * kHalf, 80 - kHalf}},
        {"clamp x at 0", 7, {5, 80}, {-50, 85}, {0, 80}},
        {"clamp x at 344", 7, {340, 80}, {400, 85}, {344, 80}},
        {"clamp y at 40", 7, {100, 45}, {100, 0}, {100, 40}},
        {"clamp y at 142", 7, {100, 140}, {100, 200}, {100, 142}},
        {"arrival at x 350 clamped to 344", 7, {343, 80}, {350, 85}, {344, 80}},
        {"arrival above the top clamped to 40", 7, {100, 42}, {100, 40}, {100, 40}},
        {"speed 0: arrival at exactly 1 unit", 7, kC, {101, 85}, {101, 80}, 0},
        {"speed 0: arrival within 1 unit", 7, kC, {100.5, 85.5}, {100.5, 80.5}, 0},
        {"speed 0: just beyond 1 unit stays", 7, kC, {101.01, 85}, {100, 80}, 0},
        {"speed 0: far diagonal stays", 7, kC, {150, 150}, {100, 80}, 0},
        {"negative speed: straight along x stays", 7, kC, {130, 85}, {100, 80}, -4},
        {"negative speed: straight along y stays", 7, kC, {100, 120}, {100, 80}, -4},
        {"negative speed: far diagonal stays", 7, kC, {150, 150}, {100, 80}, -4},
        {"negative speed: arrival within 1 unit", 7, kC, {100.5, 85}, {100.5, 80}, -4},
    };
}

TEST_F(MoveTest, PlayerMoveCases)
{
    for (const MoveCase& c : moveCases()) {
        SCOPED_TRACE(c.name);
        // Written for each case, so a rating of 0 or -4 does not leak into the next one.
        Roster::cell(m().roster.spe, c.p) = static_cast<std::int16_t>(c.speedRating.value_or(10));
        m().setPlayerPos(c.p, c.corner.x, c.corner.y, false);
        m().playerMove(c.p, c.target.x, c.target.y, false);
        EXPECT_NEAR(m().plX[c.p], c.expected.x, 1e-9);
        EXPECT_NEAR(m().plY[c.p], c.expected.y, 1e-9);
        // Stored through setPlayerPos, so the picture follows.
        EXPECT_DOUBLE_EQ(m().player[c.p].left, 2.5 * m().plX[c.p]);
        EXPECT_DOUBLE_EQ(m().player[c.p].top, 2.5 * m().plY[c.p]);
    }
}

TEST_F(MoveTest, SideZeroPlayerKeepingHisTargetMovesToAndFro)
{
    // Speed 7.5: after the arrival his disc point lies 12 past the target,
    // so he steps back by 7.5 and is snapped forward again once within reach.
    m().setPlayerPos(0, 100, 80, false);
    m().playerMove(0, 112, 85, false);
    ASSERT_DOUBLE_EQ(m().plX[0], 112);
    m().playerMove(0, 112, 85, false);
    EXPECT_DOUBLE_EQ(m().plX[0], 104.5);
    // His disc point is now at 104.5 + 12 = 116.5, only 4.5 from the target and so within reach.
    m().playerMove(0, 112, 85, false);
    EXPECT_DOUBLE_EQ(m().plX[0], 112);
}

TEST_F(MoveTest, FlagIsHandedOnAsTheContactCheck)
{
    struct Case {
        bool flag;
        int holder;
        int expectedHolder;
    };
    // Only a loose disc (holder -1) is picked up, and only with the flag set; with player 3
    // holding it, the check changes nothing.
    for (const Case& c : std::vector<Case>{{true, -1, 8}, {false, -1, -1}, {true, 3, 3}}) {
        SCOPED_TRACE(::testing::Message() << "flag " << c.flag << " holder " << c.holder);
        ScriptedRandom r;
        r.push(0.2);
        SimMatch s(r);
        Match& match = s.match;
        match.possession = 1;
        match.thrower = 0;
        match.playState = kControlled;
        match.pullPending = false;
        match.setPlayerPos(8, 150, 80, false);
        // His disc point is (150, 85), so the disc lies about 4.1 away, close enough to be picked
        // up if the check runs.
        match.setDiscPos(154, 86);
        match.discHolder = c.holder;
        match.playerMove(8, 150, 85, c.flag); // his own disc point: he stays
        EXPECT_EQ(match.discHolder, c.expectedHolder);
        EXPECT_EQ(r.left(), 0u);
    }
}

} // namespace
