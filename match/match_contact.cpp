// Who gets the disc: catches, interceptions, blocks and goals.
#include "match.h"

#include <cmath>

namespace ultimate {

namespace {

// How far a player with the best reaction and hands reaches beyond his picture.
constexpr double kBestReachPixels = 15;
// In a block, defender and thrower each add a whole number below this to their rating.
constexpr int kBlockLuck = 5;

// A pair of lines across the field; a player is beyond the one that his team
// attacks when the left edge of his picture is.
struct Lines {
    double left;
    double right;

    bool passed(double x, int side) const { return side == kRightward ? x > right : x < left; }
};
// By team: a catch beyond these is a goal.
constexpr std::array<Lines, 2> kGoalThreshold{{{.left = 60, .right = 285}, {.left = 62, .right = 282}}};
// An interception beyond these is one, and receivers are sought there.
constexpr Lines kEndZone{.left = 68, .right = 280};
constexpr std::int16_t kEndZoneBonus = 10;

} // namespace

void Match::canGetDisc(int pl)
{
    if (pl != kEverybody) {
        visit(pl);
        return;
    }
    drawContactOrder();
    for (const int p : contactOrder)
        visit(p);
}

void Match::drawContactOrder()
{
    contactDrawn.fill(false);
    for (std::int16_t& next : contactOrder) {
        do {
            next = static_cast<std::int16_t>(randomBelow(kPlayers));
        } while (contactDrawn[next]);
        contactDrawn[next] = true;
    }
}

void Match::visit(int p)
{
    const bool mayTouch = p != thrower || p == pickUpPlayer;
    if (discHolder != kNobody || !mayTouch || !reachesDisc(p))
        return;
    if (teamOf(p) == possession)
        catchDisc(p);
    else if (shouldCatch(p))
        intercept(p);
    else
        tryBlock(p);
}

// The disc's centre lies on his picture, widened all round by his reaction and hands.
bool Match::reachesDisc(int p) const
{
    const double x = disc.left + disc.width / 2.0;
    const double y = disc.top + disc.height / 2.0;
    const double margin = std::floor(kBestReachPixels * (roster.getRea(p) + roster.getHan(p)) / (2 * kBestRating));
    const FieldPicture& picture = player[p];
    return picture.left - margin <= x && x <= picture.left + picture.width + margin && picture.top - margin <= y &&
           y <= picture.top + picture.height + margin;
}

void Match::catchDisc(int p)
{
    // Taking his own pass uses up that right, or a thrower whose first flight
    // step stays within his reach would play catch with himself for ever.
    if (p == thrower && playState == kControlled)
        pickUpPlayer = kNobody;
    setPlayerWithDisc(p);
    if (checkIfScore(p))
        Reset();
}

void Match::intercept(int p)
{
    setPlayerWithDisc(p);
    if (inEndzone(p, teamOf(p)) != 0) {
        countGoal(teamOf(p));
        Reset();
    }
}

void Match::tryBlock(int p)
{
    const int defence = roster.getReact(p) + randomBelow(kBlockLuck);
    const int offence = roster.getAcc(thrower) + randomBelow(kBlockLuck);
    if (defence < offence)
        return;
    possession = other(possession);
    announce("Turnover!  " + teamName[possession] + " disc");
    playState = kLoose;
    stopFlight();
    setDiscPos(plDiscX(p), plDiscY(p));
}

bool Match::shouldCatch(int p) const { return isHandler(p) || inEndzone(p, teamOf(p)) != 0; }

bool Match::checkIfScore(int pl)
{
    const int team = teamOf(pl);
    const bool goal = teamOf(thrower) == team && kGoalThreshold[team].passed(plX[pl], side[team]);
    if (goal)
        countGoal(team);
    return goal;
}

void Match::countGoal(int team)
{
    announce(teamName[team] + " scores!");
    ++score[team];
    updateScoreboard();
}

void Match::setPlayerWithDisc(int p)
{
    stopFlight();
    stallTimer.setInterval(kStallTickMs);
    stallCount = 0;
    setDiscPos(plDiscX(p), plDiscY(p));
    discHolder = p;
    pullInPlay = false;
    possession = teamOf(p);
    playState = kControlled;
}

std::int16_t Match::inEndzone(int p, int t) const
{
    return kEndZone.passed(plX[p], side[t]) ? kEndZoneBonus : std::int16_t{0};
}

} // namespace ultimate
