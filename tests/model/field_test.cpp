// What the field shows: placing the disc and the players, jersey labels,
// picture names and the scoreboard.
#include "sim_platform.h"

#include <gtest/gtest.h>

using namespace ultimate;
using namespace ultimate::sim;

namespace {

// These tests set fields of a Match directly, call one method that places or draws something, and
// read back the game state and the picture positions. The fixture builds a new match for each
// test, and its one scripted draw of 0.2 makes team 0 the pulling team. Field units become pixels
// at 2.5 to one, so a test can check the same spot as a position and as a picture.
struct FieldTest : ::testing::Test {
    FieldTest() : random(), sim((random.push(0.2), random)) {}
    ScriptedRandom random;
    SimMatch sim;
    Match& m = sim.match;
};

TEST_F(FieldTest, SetDiscPosAppliesTheFourLinesInOrder)
{
    struct Case {
        double x, y;
        double endX, endY;
        int code;
    };
    // Lines are applied in code order and the last one crossed gives the code: (400, 200) is first
    // moved to x 355 with code 3, then to y 157 with code 4. A disc exactly on a line is out, so x
    // 355 stays where it is but still gets code 3.
    const Case cases[] = {
        {0, 100, 1, 100, 1},     {-2, 40, 1, 41, 2},          {356, 30, 355, 41, 3},
        {400, 200, 355, 157, 4}, {355, 100, 355, 100, 3},     {-5, 170, 1, 157, 4},
        {100, 158, 100, 157, 4}, {100, 40.01, 100, 40.01, 0}, {354.9, 157.9, 354.9, 157.9, 0},
    };
    for (const Case& c : cases) {
        // A code outlives the call that set it, so each row has to start from in bounds.
        m.outOfBounds = kInBounds;
        m.discFlying = true;
        m.playState = kControlled;
        m.setDiscPos(c.x, c.y);
        EXPECT_EQ(m.discPos.x, c.endX) << c.x << "," << c.y;
        EXPECT_EQ(m.discPos.y, c.endY) << c.x << "," << c.y;
        EXPECT_EQ(m.outOfBounds, c.code) << c.x << "," << c.y;
        EXPECT_EQ(m.discFlying, c.code == 0) << c.x << "," << c.y;
        EXPECT_EQ(m.playState, c.code == 0 ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST_F(FieldTest, SetDiscPosKeepsAnEarlierCodeAndDrawsAtRealPixels)
{
    m.setDiscPos(355, 100);
    m.setDiscPos(kUnchanged, kUnchanged);
    EXPECT_EQ(m.outOfBounds, kOutRight);

    m.outOfBounds = kOutTop;
    m.discFlying = true;
    m.playState = kControlled;
    // This spot is inside all four lines, so the older kOutTop must survive and the flight go on.
    // Pixels are not rounded: 354.9 * 2.5 = 887.25.
    m.setDiscPos(354.9, 157.9);
    EXPECT_DOUBLE_EQ(m.disc.left, 887.25);
    EXPECT_DOUBLE_EQ(m.disc.top, 394.75);
    EXPECT_EQ(m.outOfBounds, kOutTop);
    EXPECT_TRUE(m.discFlying);
    EXPECT_EQ(m.playState, kControlled);
    EXPECT_GT(m.disc.z, m.player[13].z);
}

TEST_F(FieldTest, SetPlayerPosChecksForTheDiscOnlyWhenAskedAndNobodyHoldsIt)
{
    // Team 0 pulls; a receiver placed on the disc with the check on while the
    // puller holds it takes nothing.
    ASSERT_EQ(m.discHolder, 0);
    m.setPlayerPos(9, m.discPos.x - 5, m.discPos.y - 5, true);
    EXPECT_EQ(m.discHolder, 0);

    m.discHolder = kNobody;
    // Player 9 belongs to team 1, so this makes him a receiver. The two calls below use the same
    // spot and differ only in the check flag.
    m.possession = 1;
    m.setPlayerPos(9, m.discPos.x - 5, m.discPos.y - 5, false);
    EXPECT_EQ(m.discHolder, kNobody);
    m.setPlayerPos(9, m.discPos.x - 5, m.discPos.y - 5, true);
    EXPECT_EQ(m.discHolder, 9);
    EXPECT_DOUBLE_EQ(m.player[9].left, 2.5 * m.plX[9]);
}

TEST_F(FieldTest, DiscPointFollowsTheAttackDirection)
{
    // While team 0 attacks toward larger x its disc point is 12 to the right of the player and 5
    // below, (112, 65). After the swap the 12 falls away for team 0 and applies to player 9
    // instead.
    m.setPlayerPos(2, 100, 60, false);
    EXPECT_EQ(m.plDiscX(2), 112);
    EXPECT_EQ(m.plDiscY(2), 65);
    m.swapSides();
    EXPECT_EQ(m.plDiscX(2), 100);
    EXPECT_EQ(m.plDiscY(2), 65);
    EXPECT_EQ(m.plDiscX(9), m.plX[9] + 12);
}

TEST_F(FieldTest, PictureNamesFollowTeamAndSide)
{
    // The last letter follows the side of the player's team, a for 0 and b for 1, not the team
    // number.
    m.side = {0, 1};
    EXPECT_EQ(m.picName(3), "plVosa.gif");
    EXPECT_EQ(m.picName(9), "plBreb.gif");
    m.side = {1, 0};
    EXPECT_EQ(m.picName(3), "plVosb.gif");
    EXPECT_EQ(m.picName(9), "plBrea.gif");
    EXPECT_EQ(m.teamAbb(1), "Bre");
}

TEST_F(FieldTest, ScoreboardToTheCharacter)
{
    m.score = {2, 1};
    m.gameMinutes = 37;
    m.updateScoreboard();
    EXPECT_EQ(m.title, "   SCORE:  Vossick 2 - Brenlow 1" + std::string(30, ' ') + "GAME TIME:     37:00");
    EXPECT_EQ(m.title.size(), 82u);
    // A third digit in the minutes lengthens the title by one; the gap before GAME TIME does not
    // shrink to make up for it.
    m.gameMinutes = 120;
    m.updateScoreboard();
    EXPECT_EQ(m.title.size(), 83u);
    EXPECT_EQ(Match::trim(-3), "-3");
}

TEST_F(FieldTest, JerseyLabelIsCentredAndOffsetPerTeam)
{
    // Team 0 while it attacks toward smaller x: picture 33 wide at (250, 150)
    // pixels, text "1" measured 3 pixels wide.
    m.side = {1, 0};
    m.setPlayerPos(0, 100, 60, false);
    const FieldLabel& label = m.jerseyNum[0];
    EXPECT_EQ(label.text, "1");
    EXPECT_TRUE(label.black);
    EXPECT_DOUBLE_EQ(label.left, 250 + 16.5 - 1.5 - 7);
    EXPECT_DOUBLE_EQ(label.top, 155);
    EXPECT_GT(label.z, m.player[0].z);

    struct Case {
        int p;
        std::array<int, 2> side;
        double horizontal, vertical;
    };
    // Text is measured at 3 pixels a character, so player 10 with "11" is 6 wide: on side 1 his
    // label starts at 250 + 16.5 - 3 - 6 = 257.5.
    for (const Case& c : {Case{0, {0, 1}, 5, 5}, Case{10, {0, 1}, -6, 6}, Case{10, {1, 0}, 4, 6}}) {
        // The side must be set before the player is placed, because placing him is what positions
        // the label.
        m.side = c.side;
        m.setPlayerPos(c.p, 100, 60, false);
        const double w = 3.0 * static_cast<double>(m.jerseyNum[c.p].text.size());
        EXPECT_DOUBLE_EQ(m.jerseyNum[c.p].left, 250 + 16.5 - w / 2 + c.horizontal) << c.p;
        EXPECT_DOUBLE_EQ(m.jerseyNum[c.p].top, 150 + c.vertical) << c.p;
    }
}

TEST_F(FieldTest, AnnouncingShowsTheTextForThreeTicks)
{
    m.announce("Pulled out of Bounds!");
    EXPECT_EQ(m.Announcer.text, "Pulled out of Bounds!");
    EXPECT_TRUE(m.Announcer.visible);
    EXPECT_EQ(m.announcerTicks, 3);
}

} // namespace
