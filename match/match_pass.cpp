// Passing: scoring the holder's teammates as receivers and making the throw.
#include "match.h"

#include <algorithm>
#include <limits>

namespace ultimate {

namespace {

// The holder waits for a receiver with this score, until the stall count runs out.
constexpr double kScoreWorthAPass = 60;
constexpr int kStallWarningCount = 9;
constexpr int kStallMustThrowCount = 10;

// What a receiver's score is made of.
constexpr double kScorePerRatingPoint = 0.75; // of hands, and of accuracy
constexpr double kHandlerBonus = 20;
constexpr double kHandlerBonusUnderPressure = 40;
constexpr double kUnitsGainedPerScorePoint = 3.5;
constexpr double kFullyOpenDistance = 20;
constexpr int kMostLuck = 10;

constexpr double kCloseDistance = 40;
constexpr int kOpponentsWhoIntimidate = 2;

// The error, in units on each axis, that even the best passer may make.
constexpr double kPassSpread = 8;

} // namespace

int Match::bestPass()
{
    const bool underPressure = closeToH(discHolder) && intimidated(discHolder);
    double best = -std::numeric_limits<double>::infinity();
    int chosen = kNobody;
    for (const int p : playersOf(teamOf(discHolder))) {
        if (p == discHolder)
            continue;
        const double points = receiverScore(p, underPressure ? kHandlerBonusUnderPressure : kHandlerBonus);
        if (points > best) {
            best = points;
            chosen = p;
        }
    }
    // Only a call: the disc stays with the holder.
    if (stallCount == kStallWarningCount)
        announce("Stall!  Turnover.");
    return best >= kScoreWorthAPass || stallCount >= kStallMustThrowCount ? chosen : kNobody;
}

double Match::receiverScore(int p, double handlerBonus)
{
    double points = kScorePerRatingPoint * (roster.getHan(p) + roster.getAcc(p));
    points += isHandler(p) ? handlerBonus : 0;
    points += downfield(p, discHolder) / kUnitsGainedPerScorePoint;
    points += playerNearby(p);
    points += inEndzone(p, teamOf(p));
    points += randomBelow(kMostLuck + 1);
    return points;
}

void Match::passDisc(int p)
{
    if (p == kNobody || discHolder == kNobody)
        return;
    throwAt(discPoint(p), kPassSpread);
    discMove(false);
    if (discFlying)
        discTimer.setInterval(kDiscTickMs);
}

double Match::downfield(int p, int of) const { return attacksRight(teamOf(of)) ? plX[p] - plX[of] : plX[of] - plX[p]; }

bool Match::closeToH(int p) const
{
    return std::ranges::any_of(playersOf(teamOf(p)), [&](int teammate) {
        return isHandler(teammate) && distance(position(teammate), position(p)) < kCloseDistance;
    });
}

bool Match::intimidated(int p) const
{
    const auto inTheWay = [&](int opponent) {
        return downfield(opponent, p) > 0 && distance(position(opponent), position(p)) < kCloseDistance;
    };
    return !isHandler(p) && std::ranges::count_if(playersOf(otherTeam(p)), inTheWay) >= kOpponentsWhoIntimidate;
}

double Match::playerNearby(int p) const
{
    double nearest = kFullyOpenDistance;
    for (const int opponent : playersOf(otherTeam(p)))
        nearest = std::min(nearest, distance(position(opponent), position(p)));
    return nearest;
}

} // namespace ultimate
