// Formations: every player's offence and defence place, as an offset from the
// disc or from the spot where it will come down.
#include "match.h"

namespace ultimate {

namespace {

// Along the field, by the direction in which the player's own team attacks.
struct BySide {
    double rightward;
    double leftward;
};

// By the half of the screen that the disc is in.
template <typename Offset>
struct ByHalf {
    Offset upper;
    Offset lower;

    const Offset& at(double y) const { return y < kMiddleLine ? upper : lower; }
};

// One row for each slot. On offence the handlers stand behind the disc and the
// others ahead of it; on defence slots 0 to 3 drop deep and the others close in.
// clang-format off
constexpr std::array<BySide, kTeamSize> kOffenceX{{
    // rightward, leftward
    { -15,   30},
    { -15,   30},
    { -15,   30},
    {  60,  -75},
    {  80,  -95},
    {  80,  -95},
    { 105, -120},
}};

constexpr std::array<ByHalf<double>, kTeamSize> kOffenceY{{
    // upper half, lower half
    {  35,  -35},
    {  70,   10},
    { -15,  -70},
    {  35,  -35},
    {  70,   10},
    { -15,  -70},
    {  35,  -35},
}};

constexpr std::array<ByHalf<BySide>, kTeamSize> kDefenceX{{
    // upper half  lower half, each rightward and leftward
    {{-135, 135}, {-135, 135}},
    {{-115, 115}, {-115, 115}},
    {{-115, 115}, {-115, 115}},
    {{ -90,  90}, { -90,  90}},
    {{ -25,  10}, { -20,   5}},
    {{ -20,   5}, { -30,  20}},
    {{ -35,  20}, { -35,  20}},
}};

constexpr std::array<ByHalf<double>, kTeamSize> kDefenceY{{
    // upper half, lower half
    {  35,  -35},
    {  85,   15},
    { -15,  -85},
    {  35,  -35},
    { -20,    5},
    {   5,  -15},
    {   0,    0},
}};
// clang-format on

// x + leftward would round differently, and a seed would play another game.
double offsetX(double x, BySide offset, int side)
{
    return x + offset.rightward + side * (offset.leftward - offset.rightward);
}

} // namespace

void Match::moveIntoPos(int pWithDisc, double dX, double dY)
{
    for (int i = 0; i < kPlayers; ++i) {
        if (i == pWithDisc)
            continue;
        if (teamOf(i) == possession)
            playerMove(i, oPosX(dX, dY, i), oPosY(dX, dY, i), false);
        else
            playerMove(i, dPosX(dX, dY, i), dPosY(dX, dY, i), false);
    }
}

double Match::oPosX(double dX, double /*dY*/, int p) const
{
    return offsetX(dX, kOffenceX[slotOf(p)], side[teamOf(p)]);
}

double Match::oPosY(double /*dX*/, double dY, int p) const { return dY + kOffenceY[slotOf(p)].at(dY); }

double Match::dPosX(double dX, double dY, int p) const
{
    return offsetX(dX, kDefenceX[slotOf(p)].at(dY), side[teamOf(p)]);
}

double Match::dPosY(double /*dX*/, double dY, int p) const { return dY + kDefenceY[slotOf(p)].at(dY); }

} // namespace ultimate
