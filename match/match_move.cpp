// Player movement: one step of a player's disc point toward a point.
#include "match.h"

#include <algorithm>
#include <cmath>

namespace ultimate {

namespace {

constexpr double kStepPerSpeedPoint = 0.75;
// A player arrives from this much further away than his step.
constexpr double kArrivalSlack = 1;
// A slope this close to 1 counts as exactly diagonal.
constexpr double kDiagonalSlack = 0.2;
// What a player's corner stays clear of the field's right and bottom edges.
constexpr double kRightClearance = 16;
constexpr double kBottomClearance = 13;

} // namespace

double Match::speed(int x) const { return roster.getSpe(x) * kStepPerSpeedPoint; }

bool Match::near(double x, double y, double z) { return std::fabs(x - y) <= std::fabs(z); }

Point Match::diagonalSplit(double s, double dx, double dy)
{
    if (dx == 0)
        return {0, std::copysign(s, dy)};
    const double slope = dx / dy;
    const bool diagonal = near(std::fabs(slope), 1, kDiagonalSlack);
    const double alongY = std::copysign(std::sqrt(s * s / (diagonal ? 2 : slope * slope + 1)), dy);
    return {alongY * slope, alongY};
}

void Match::playerMove(int p, double x, double y, bool checkForDisc)
{
    const double dx = x - plDiscX(p);
    const double dy = y - plDiscY(p);
    const double remaining = distance({x, y}, discPoint(p));
    // A rating below 0 would step away from the target; such a player stands still.
    const double step = std::clamp(speed(p), 0.0, remaining);
    const bool level = near(dy, 0, step);
    const bool arriving = (level && near(dx, 0, step)) || near(remaining, step, kArrivalSlack);

    Point to;
    if (arriving) {
        // His corner goes to x, so facing right he carries the disc past the target.
        to = {x, y - kDiscPointDown};
    } else if (level) {
        to = {plX[p] + std::copysign(step, dx), y - kDiscPointDown};
    } else {
        const Point move = diagonalSplit(step, dx, dy);
        to = {plX[p] + move.x, plY[p] + move.y};
    }
    to.x = std::clamp(to.x, 0.0, fieldLength - kRightClearance);
    to.y = std::clamp(to.y, kTopSideline, kTopSideline + fieldWidth - kBottomClearance);
    setPlayerPos(p, to.x, to.y, checkForDisc);
}

} // namespace ultimate
