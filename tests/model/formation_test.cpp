// Formations: the four place functions and the formation step of the field.
#include "sim_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace ultimate;
using namespace ultimate::sim;

namespace {

// A place's offset from the point, indexed [slot][s][half], half 1 when the
// point's y is 100 or more.
using Offsets = std::array<std::array<std::array<double, 2>, 2>, 7>;
using PlaceFunction = double (Match::*)(double, double, int) const;

// Across the field the side never matters, so each slot repeats its pair.
constexpr std::array<std::array<double, 2>, 2> same(double below, double above)
{
    return {{{below, above}, {below, above}}};
}

constexpr std::array<std::array<double, 2>, 2> bySide(double s0, double s1) { return {{{s0, s0}, {s1, s1}}}; }

constexpr Offsets kOffenceX{{bySide(-15, 30), bySide(-15, 30), bySide(-15, 30), bySide(60, -75), bySide(80, -95),
                             bySide(80, -95), bySide(105, -120)}};
constexpr Offsets kOffenceY{
    {same(35, -35), same(70, 10), same(-15, -70), same(35, -35), same(70, 10), same(-15, -70), same(35, -35)}};
constexpr Offsets kDefenceX{{bySide(-135, 135),
                             bySide(-115, 115),
                             bySide(-115, 115),
                             bySide(-90, 90),
                             {{{-25, -20}, {10, 5}}},
                             {{{-20, -30}, {5, 20}}},
                             bySide(-35, 20)}};
constexpr Offsets kDefenceY{
    {same(35, -35), same(85, 15), same(-15, -85), same(35, -35), same(-20, 5), same(5, -15), same(0, 0)}};

ScriptedRandom teamZeroPulls()
{
    ScriptedRandom random;
    random.push(0.2);
    return random;
}

enum class Axis { x, y };

// Every player of both teams, for both attack directions of his team, around
// points in both halves (99.9 and 100 on either side of the middle line).
void checkPlaces(PlaceFunction place, const Offsets& offsets, Axis axis)
{
    ScriptedRandom random = teamZeroPulls();
    SimMatch sim(random);
    Match& m = sim.match;
    for (const auto& sides : {std::array<int, 2>{0, 1}, std::array<int, 2>{1, 0}}) {
        m.side = sides;
        for (const double dX : {60.0, 180.0}) {
            for (const double dY : {45.0, 99.9, 100.0, 130.0}) {
                for (int p = 0; p < kPlayers; ++p) {
                    const int s = sides[teamOf(p)];
                    const double base = axis == Axis::x ? dX : dY;
                    EXPECT_DOUBLE_EQ((m.*place)(dX, dY, p), base + offsets[p % 7][s][dY >= 100 ? 1 : 0])
                        << "player " << p << ", s " << s << ", point (" << dX << ", " << dY << ")";
                }
            }
        }
    }
}

TEST(FormationPlaces, OffenceX) { checkPlaces(&Match::oPosX, kOffenceX, Axis::x); }

TEST(FormationPlaces, OffenceY) { checkPlaces(&Match::oPosY, kOffenceY, Axis::y); }

TEST(FormationPlaces, DefenceX) { checkPlaces(&Match::dPosX, kDefenceX, Axis::x); }

TEST(FormationPlaces, DefenceY) { checkPlaces(&Match::dPosY, kDefenceY, Axis::y); }

TEST(FormationPlaces, OffsetsAreNotMirrorImagesAndTheMiddleLineBelongsToTheUpperHalf)
{
    ScriptedRandom random = teamZeroPulls();
    SimMatch sim(random);
    Match& m = sim.match;
    // Team 0 attacks toward larger x, team 1 toward smaller x.
    EXPECT_DOUBLE_EQ(m.oPosX(180, 70, 0), 165);
    EXPECT_DOUBLE_EQ(m.oPosY(180, 70, 0), 105);
    EXPECT_DOUBLE_EQ(m.oPosX(180, 70, 7), 210);
    EXPECT_DOUBLE_EQ(m.oPosY(180, 70, 7), 105);

    EXPECT_DOUBLE_EQ(m.oPosY(180, 100, 1), 110);
    EXPECT_DOUBLE_EQ(m.oPosY(180, 99.9, 1), 169.9);
    EXPECT_DOUBLE_EQ(m.dPosX(180, 100, 4), 160);
    EXPECT_DOUBLE_EQ(m.dPosX(180, 99.9, 4), 155);
}

// A match with team 0 in possession, the players on their start rows. The
// script holds no draw beyond the set-up: a formation step draws nothing.
struct Lineup {
    ScriptedRandom random = teamZeroPulls();
    SimMatch sim{random};
    Match& m = sim.match;
};

TEST(FormationStep, EveryoneButTheHolderTakesOneStepInIndexOrder)
{
    const int holder = 4;
    for (const int team : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "possession " << team);
        Lineup own;
        Lineup twin;
        Match& m = own.m;
        m.possession = twin.m.possession = team;

        const auto before = m.player;
        const double holderX = m.plX[holder];
        const double holderY = m.plY[holder];
        m.moveIntoPos(holder, 180, 70);

        // The twin takes the one step of each player by hand.
        for (int i = 0; i < kPlayers; ++i) {
            if (i == holder)
                continue;
            const bool offence = teamOf(i) == team;
            const Match& t = twin.m;
            twin.m.playerMove(i, offence ? t.oPosX(180, 70, i) : t.dPosX(180, 70, i),
                              offence ? t.oPosY(180, 70, i) : t.dPosY(180, 70, i), false);
        }
        std::uint64_t lastZ = 0;
        for (const auto& picture : before)
            lastZ = std::max(lastZ, picture.z);
        for (int i = 0; i < kPlayers; ++i) {
            if (i == holder)
                continue;
            EXPECT_EQ(m.plX[i], twin.m.plX[i]) << i;
            EXPECT_EQ(m.plY[i], twin.m.plY[i]) << i;
            EXPECT_GT(m.player[i].z, lastZ) << "player " << i << " is not in front of the one moved before him";
            lastZ = m.player[i].z;
        }
        EXPECT_EQ(m.plX[holder], holderX);
        EXPECT_EQ(m.plY[holder], holderY);
        EXPECT_EQ(m.player[holder].z, before[holder].z);
    }
}

TEST(FormationStep, APlayerStandingOnALooseDiscDoesNotGetIt)
{
    // Loose disc after team 0's pull. Player 7 stands on his place around
    // (150, 70), so his step keeps him there, and the disc lies on him: as a
    // defender (a handler, who would intercept) and as a receiver.
    for (const int team : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "possession " << team);
        Lineup lineup;
        Match& m = lineup.m;
        m.possession = team;
        m.thrower = 0;
        m.discHolder = kNobody;
        m.pullPending = false;
        m.pullInPlay = true;
        m.pickUpPlayer = static_cast<std::int16_t>(7 * team + 2);
        const bool offence = team == 1;
        const Point place{offence ? m.oPosX(150, 70, 7) : m.dPosX(150, 70, 7),
                          offence ? m.oPosY(150, 70, 7) : m.dPosY(150, 70, 7)};
        m.setPlayerPos(7, place.x, place.y - 5, false);
        m.setDiscPos(m.plX[7] + 2, m.plY[7] + 2);

        m.moveIntoPos(m.pickUpPlayer, 150, 70);

        EXPECT_EQ(m.plX[7], place.x);
        EXPECT_EQ(m.discHolder, kNobody);
        EXPECT_EQ(m.possession, team);
        EXPECT_EQ(m.playState, kLoose);

        // The same step with the contact check on gives him the disc.
        m.playerMove(7, place.x, place.y, true);
        EXPECT_EQ(m.discHolder, 7);
    }
}

TEST(FormationStep, ADeepDefenderIsKeptOnTheField)
{
    Lineup lineup;
    Match& m = lineup.m;
    // With the point at x 60 the slot 0 defender of a team attacking toward
    // larger x aims at x -75.
    m.possession = 1;
    ASSERT_DOUBLE_EQ(m.dPosX(60, 60, 0), -75);
    m.setPlayerPos(0, 3, 90, false);
    m.moveIntoPos(7, 60, 60);
    EXPECT_EQ(m.plX[0], 0);
    EXPECT_EQ(m.plY[0], 90);
    EXPECT_EQ(m.player[0].left, 0);
    m.moveIntoPos(7, 60, 60);
    EXPECT_EQ(m.plX[0], 0);
}

} // namespace
