// The players' tick: every move and every throw of the match starts here.
#include "match.h"

namespace ultimate {

void Match::playerTimer_Timer()
{
    // The branch follows the state at the start of the tick.
    if (playState == 0 && !pullPending) {
        // A moving disc in this state is the pull: run to where it will come down.
        const Point spot = discTimer.interval() != 0 ? throwTo : discPos;
        pickUpPlayer = static_cast<std::int16_t>(toPickUp(spot.x, spot.y));
        playerMove(pickUpPlayer, spot.x, spot.y, true);
        if (!pullPending)
            moveIntoPos(pickUpPlayer, spot.x, spot.y);
    } else if (playState == 0) {
        discTimer.setEnabled(true);
        pull();
    } else if (discHolder == -1) {
        // A thrower who may not take his own pass would stand guard over it for
        // ever; once it has lain long enough, a teammate goes instead.
        const bool throwerGivesWay = !discFlying && stallCount >= 20 && thrower != pickUpPlayer;
        const int a = closestToSpot(possession, throwTo.x, throwTo.y, throwerGivesWay ? thrower : -1);
        const int b = closestToSpot(other(possession), throwTo.x, throwTo.y);
        if (a != -1)
            playerMove(a, throwTo.x, throwTo.y, true);
        if (b != -1)
            playerMove(b, throwTo.x, throwTo.y, true);
    } else {
        moveIntoPos(discHolder, discPos.x, discPos.y);
        passDisc(bestPass());
    }
}

int Match::toPickUp(double /*x*/, double y) const
{
    return 7 * possession + (y < 100 ? 2 : 1);
}

int Match::closestToSpot(int t, double spotX, double spotY, int except) const
{
    double best = 100000000;
    int result = -1;
    for (int i = 7 * t; i < 7 * t + 7; ++i) {
        const double dx = plDiscX(i) - spotX;
        const double dy = plDiscY(i) - spotY;
        const double d = dx * dx + dy * dy;
        if (i != except && d < best) {
            best = d;
            result = i;
        }
    }
    return result;
}

} // namespace ultimate
