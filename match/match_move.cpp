// Player movement: one step of a player's disc point toward a point.
#include "match.h"

#include <algorithm>
#include <cmath>

namespace ultimate {

double Match::speed(int x) const
{
    // Formed as a real number, so no rating can overflow it.
    return Roster::cell(roster.spe, x) * 3.0 / 4.0;
}

bool Match::near(double x, double y, double z)
{
    return std::fabs(x - y) <= std::fabs(z);
}

Point Match::diagonalSplit(double s, double dx, double dy)
{
    const double r = dx / dy;
    const double q = near(r, 1, 0.2) || near(r, -1, 0.2) ? s * s / 2 : s * s / (r * r + 1);
    const double my = dy < 0 ? -std::sqrt(q) : std::sqrt(q);
    return {my * r, my};
}

void Match::playerMove(int p, double x, double y, bool checkForDisc)
{
    const double hx = plDiscX(p);
    const double hy = plDiscY(p);
    const double px = plX[p];
    const double py = plY[p];
    const double dx = x - hx;
    const double dy = y - hy;
    // A rating below 0 would step away from the target; such a player
    // stands still like one of rating 0.
    double step = std::max(speed(p), 0.0);
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist < step)
        step = dist;
    const bool xTest = near(dx, 0, step);
    const bool yTest = near(dy, 0, step);
    const bool arrival = (xTest && yTest) || near(dist, step, 1);

    double nx = 0;
    double ny = 0;
    if (!yTest && !arrival) {
        if (dx != 0) {
            const Point m = diagonalSplit(step, dx, dy);
            nx = px + m.x;
            ny = py + m.y;
        } else {
            nx = px;
            ny = dy < 0 ? py - step : py + step;
        }
    } else if (arrival) {
        nx = x;
        ny = y - 5;
    } else {
        nx = dx < 0 ? px - step : px + step;
        ny = y - 5;
    }

    const int maxX = fieldLength - 16;
    const int maxY = fieldWidth + 40 - 13;
    nx = std::clamp(nx, 0.0, static_cast<double>(maxX));
    ny = std::clamp(ny, 40.0, static_cast<double>(maxY));
    setPlayerPos(p, nx, ny, checkForDisc);
}

} // namespace ultimate
