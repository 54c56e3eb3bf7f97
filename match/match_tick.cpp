// The players' tick: every move and every throw of the match starts here.
#include "match.h"

namespace ultimate {

namespace {

// The handlers who fetch a loose disc, by the half of the screen it is in.
constexpr int kUpperHalfPickUpSlot = 2;
constexpr int kLowerHalfPickUpSlot = 1;

// The stall count from which a thrower leaves his uncaught pass to a teammate.
constexpr int kThrowerGivesWayCount = 20;

// Nobody chases a throw that comes down this far from him.
constexpr double kTooFarToChase = 10'000;

} // namespace

void Match::playerTimer_Timer()
{
    if (playState == kLoose && pullPending) {
        discTimer.setEnabled(true);
        pull();
    } else if (playState == kLoose) {
        fetchLooseDisc();
    } else if (discHolder == kNobody) {
        chasePass();
    } else {
        moveIntoPos(discHolder, discPos.x, discPos.y);
        passDisc(bestPass());
    }
}

void Match::fetchLooseDisc()
{
    // A loose disc that moves is the pull: run to where it will come down.
    const Point spot = discTimer.interval() != kSilent ? throwTo : discPos;
    pickUpPlayer = static_cast<std::int16_t>(toPickUp(spot.x, spot.y));
    playerMove(pickUpPlayer, spot.x, spot.y, true);
    // Picking it up can be a goal, after which everybody stays lined up.
    if (!pullPending)
        moveIntoPos(pickUpPlayer, spot.x, spot.y);
}

void Match::chasePass()
{
    // A thrower who may not take his own pass would stand guard over it for ever.
    const bool throwerGivesWay = !discFlying && stallCount >= kThrowerGivesWayCount && thrower != pickUpPlayer;
    const int attacker = closestToSpot(possession, throwTo.x, throwTo.y, throwerGivesWay ? thrower : kNobody);
    const int defender = closestToSpot(other(possession), throwTo.x, throwTo.y);
    for (const int chaser : {attacker, defender})
        if (chaser != kNobody)
            playerMove(chaser, throwTo.x, throwTo.y, true);
}

int Match::toPickUp(double /*x*/, double y) const
{
    return playerOf(possession, y < kMiddleLine ? kUpperHalfPickUpSlot : kLowerHalfPickUpSlot);
}

int Match::closestToSpot(int t, double spotX, double spotY, int except) const
{
    double best = kTooFarToChase * kTooFarToChase;
    int closest = kNobody;
    for (const int p : playersOf(t)) {
        const double d = squaredDistance(discPoint(p), {spotX, spotY});
        if (p != except && d < best) {
            best = d;
            closest = p;
        }
    }
    return closest;
}

} // namespace ultimate
