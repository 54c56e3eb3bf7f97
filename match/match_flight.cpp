// The pull and the flight of every thrown disc.
#include "match.h"

#include <algorithm>
#include <cmath>

namespace ultimate {

double Match::throwError(double length, double spread)
{
    const double r1 = random();
    const int accuracy = roster.getAcc(thrower);
    const double r2 = random();
    double e = std::floor(r1 * (20 - accuracy) + r2 * spread);
    if (length > 35)
        e += (length - 35) / 12;
    if (std::floor(2 * random()) == 1)
        e = -e;
    return e;
}

void Match::pull()
{
    pullInPlay = true;
    thrower = discHolder;
    discHolder = -1;
    throwTo.x = 330 - 300 * side[possession];
    throwTo.y = 130 - 60 * std::floor(2 * random());
    const double d = distance(throwTo, discPos);
    throwTo.x += throwError(d, 12);
    throwTo.y += throwError(d, 12);
    // The receivers take possession before the first step, so that a pull
    // whose very first step goes out is put down in front of their own end
    // zone; and the timer runs on only while the pull is still in the air.
    possession = other(possession);
    discMove(true);
    if (discFlying)
        discTimer.setInterval(100);
    pullPending = false;
}

void Match::discMove(bool pull)
{
    discFlying = true;
    discHolder = -1;
    if (near(throwTo.x, discPos.x, 5) && near(throwTo.y, discPos.y, 5)) {
        discFlying = false;
        discTimer.setInterval(0);
        discPos = throwTo;
    } else {
        const double dx = throwTo.x - discPos.x;
        const double dy = throwTo.y - discPos.y;
        // A throwing distance below 1 would never bring the disc down; it
        // creeps on at 1 unit a step instead.
        double step = std::max<double>(Roster::cell(roster.dis, thrower), 1);
        const double dist = std::sqrt(dx * dx + dy * dy);
        if (dist < step)
            step = dist;
        const bool xTest = near(dx, 0, 1);
        const bool yTest = near(dy, 0, 1);
        const bool arriving = near(dist, step, 1);
        if (!yTest && !arriving) {
            const Point m = dx != 0 ? diagonalSplit(step, dx, dy) : Point{0, dy < 0 ? -step : step};
            discPos.x += m.x;
            discPos.y += m.y;
        } else {
            if (xTest)
                discPos.y += dy < 0 ? -step : step;
            else if (yTest)
                discPos.x += dx < 0 ? -step : step;
            if (xTest || arriving)
                discPos.x = throwTo.x;
            if (yTest || arriving)
                discPos.y = throwTo.y;
        }
    }

    // Judge only what this step's own placement finds: a code left standing
    // by an earlier placement (a holder at the edge) says nothing of this throw.
    outOfBounds = 0;
    setDiscPos(-1, -1);
    if (outOfBounds == 0) {
        if (!pull)
            canGetDisc(-1);
        return;
    }
    if (pullInPlay) {
        announce("Pulled out of Bounds!");
        discPos.x = 75 + 210 * side[possession];
        if (outOfBounds == 2)
            discPos.y = 40;
        else if (outOfBounds == 4)
            discPos.y = 157;
        else
            discPos.y = throwTo.y;
        setDiscPos(-1, -1);
        outOfBounds = 0;
        pullPending = false;
    } else {
        announce("Out of Bounds!  Turnover. " + teamName[other(possession)] + " disc");
        possession = other(possession);
        outOfBounds = 0;
        discFlying = false;
    }
    playState = 0;
    discTimer.setInterval(0);
}

void Match::discTimer_Timer()
{
    discMove(pullInPlay);
}

} // namespace ultimate
