// Formations: every player's offence and defence place around a point.
#include "match.h"

namespace ultimate {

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
    const int s = side[teamOf(p)];
    switch (p % 7) {
    case 0:
    case 1:
    case 2:
        return dX - 15 + 45 * s;
    case 3:
        return dX + 60 - 135 * s;
    case 4:
    case 5:
        return dX + 80 - 175 * s;
    default:
        return dX + 105 - 225 * s;
    }
}

double Match::oPosY(double /*dX*/, double dY, int p) const
{
    const bool upper = dY >= 100;
    switch (p % 7) {
    case 0:
    case 3:
    case 6:
        return upper ? dY - 35 : dY + 35;
    case 1:
    case 4:
        return upper ? dY + 10 : dY + 70;
    default:
        return upper ? dY - 70 : dY - 15;
    }
}

double Match::dPosX(double dX, double dY, int p) const
{
    const int s = side[teamOf(p)];
    const bool upper = dY >= 100;
    switch (p % 7) {
    case 0:
        return dX - 135 + 270 * s;
    case 1:
    case 2:
        return dX - 115 + 230 * s;
    case 3:
        return dX - 90 + 180 * s;
    case 4:
        return upper ? dX - 20 + 25 * s : dX - 25 + 35 * s;
    case 5:
        return upper ? dX - 30 + 50 * s : dX - 20 + 25 * s;
    default:
        return dX - 35 + 55 * s;
    }
}

double Match::dPosY(double /*dX*/, double dY, int p) const
{
    const bool upper = dY >= 100;
    switch (p % 7) {
    case 0:
    case 3:
        return upper ? dY - 35 : dY + 35;
    case 1:
        return upper ? dY + 15 : dY + 85;
    case 2:
        return upper ? dY - 85 : dY - 15;
    case 4:
        return upper ? dY + 5 : dY - 20;
    case 5:
        return upper ? dY - 15 : dY + 5;
    default:
        return dY;
    }
}

} // namespace ultimate
