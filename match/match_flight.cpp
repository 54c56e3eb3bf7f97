// The pull and the flight of every thrown disc.
#include "match.h"

#include <algorithm>
#include <cmath>

namespace ultimate {

namespace {

// The pull is aimed deep into the far end zone, at one of two rows.
constexpr std::array<double, 2> kPullAimX{330, 30}; // by the pullers' side
constexpr std::array<double, 2> kPullAimY{130, 70};
// The error, in units on each axis, that even the best puller may make.
constexpr double kPullSpread = 12;
// A pull that goes out is put down on the receivers' own goal line.
constexpr std::array<double, 2> kOwnGoalLineX{75, 285}; // by their side

// A throw longer than this strays by one more unit for every further stretch.
constexpr double kShortThrow = 35;
constexpr double kStretchPerErrorUnit = 12;

// The disc comes down once it is this close to its target on both axes.
constexpr double kLandingWindow = 5;
// A gap this small is closed on top of the step.
constexpr double kSmallGap = 1;
// A throwing distance of 0 or less would never bring the disc down.
constexpr double kShortestStep = 1;

} // namespace

void Match::pull()
{
    pullInPlay = true;
    throwAt({kPullAimX[side[possession]], kPullAimY[randomBelow(2)]}, kPullSpread);
    // Before the first step: should that go out, the disc is put down at the receivers' end.
    possession = other(possession);
    discMove(true);
    if (discFlying)
        discTimer.setInterval(kDiscTickMs);
    pullPending = false;
}

// The holder lets go of the disc; it will miss the aim by his error.
void Match::throwAt(Point aim, double spread)
{
    thrower = discHolder;
    discHolder = kNobody;
    const double length = distance(aim, discPos);
    throwTo.x = aim.x + throwError(length, spread);
    throwTo.y = aim.y + throwError(length, spread);
}

double Match::throwError(double length, double spread)
{
    const double inaccuracy = random() * (kBestRating - roster.getAcc(thrower));
    double error = std::floor(inaccuracy + random() * spread);
    if (length > kShortThrow)
        error += (length - kShortThrow) / kStretchPerErrorUnit;
    return randomBelow(2) == 1 ? -error : error;
}

void Match::discTimer_Timer() { discMove(pullInPlay); }

void Match::discMove(bool pull)
{
    discFlying = true;
    discHolder = kNobody;
    if (near(throwTo.x, discPos.x, kLandingWindow) && near(throwTo.y, discPos.y, kLandingWindow)) {
        stopFlight();
        discPos = throwTo;
    } else {
        flightStep();
    }

    // A code left standing by a holder at the edge says nothing of this throw.
    outOfBounds = kInBounds;
    setDiscPos(kUnchanged, kUnchanged);
    if (outOfBounds == kInBounds) {
        if (!pull)
            canGetDisc(kEverybody);
        return;
    }

    if (pullInPlay)
        pullWentOut();
    else
        passWentOut();
    outOfBounds = kInBounds;
    playState = kLoose;
    stopFlight();
}

// The thrower's throwing distance is the length of a step, so it sets the disc's speed.
void Match::flightStep()
{
    const double dx = throwTo.x - discPos.x;
    const double dy = throwTo.y - discPos.y;
    const double remaining = distance(throwTo, discPos);
    const double step = std::min(std::max<double>(roster.getDis(thrower), kShortestStep), remaining);
    if (near(remaining, step, kSmallGap)) {
        discPos = throwTo;
    } else if (near(dy, 0, kSmallGap)) {
        discPos = {discPos.x + std::copysign(step, dx), throwTo.y};
    } else {
        const Point move = diagonalSplit(step, dx, dy);
        discPos = {discPos.x + move.x, discPos.y + move.y};
    }
}

void Match::stopFlight()
{
    discFlying = false;
    discTimer.setInterval(kSilent);
}

// No turnover: the receivers start from their goal line, at the sideline that
// the pull crossed or else level with its target.
void Match::pullWentOut()
{
    announce("Pulled out of Bounds!");
    const bool overSideline = outOfBounds == kOutTop || outOfBounds == kOutBottom;
    discPos = {kOwnGoalLineX[side[possession]], overSideline ? discPos.y : throwTo.y};
    setDiscPos(kUnchanged, kUnchanged);
    pullPending = false;
}

// The disc stays at the line that it crossed, for the other team.
void Match::passWentOut()
{
    possession = other(possession);
    announce("Out of Bounds!  Turnover. " + teamName[possession] + " disc");
}

} // namespace ultimate
