// Who gets the disc: catches, interceptions, blocks and goals.
#include "match.h"

#include <cmath>

namespace ultimate {

void Match::canGetDisc(int pl)
{
    if (pl != -1) {
        visit(pl);
        return;
    }
    contactDrawn.fill(false);
    for (int j = 0; j < kPlayers; ++j) {
        int r = static_cast<int>(std::floor(kPlayers * random()));
        while (contactDrawn[r])
            r = static_cast<int>(std::floor(kPlayers * random()));
        contactOrder[j] = static_cast<std::int16_t>(r);
        contactDrawn[r] = true;
    }
    for (int j = 0; j < kPlayers; ++j)
        visit(contactOrder[j]);
}

void Match::visit(int p)
{
    // The last thrower never touches his own throw, unless he was the one
    // last sent to the loose disc.
    if (discHolder != -1 || (p != pickUpPlayer && p == thrower))
        return;

    const double cx = disc.left + disc.width / 2.0;
    const double cy = disc.top + disc.height / 2.0;
    const int sum = Roster::cell(roster.rea, p) + Roster::cell(roster.han, p);
    const double m = std::floor(15.0 * sum / 40.0);
    const FieldPicture& image = player[p];
    const bool reaches = image.left - m <= cx && cx <= image.left + image.width + m && image.top - m <= cy &&
                         cy <= image.top + image.height + m;
    if (!reaches)
        return;

    const int team = teamOf(p);
    if (team == possession) {
        // Taking his own pass uses up that right, or a thrower whose first
        // flight step stays within his reach would play catch with himself for ever.
        if (p == thrower && playState == 1)
            pickUpPlayer = -1;
        setPlayerWithDisc(p);
        if (checkIfScore(p))
            Reset();
    } else if (shouldCatch(p)) {
        setPlayerWithDisc(p);
        if (inEndzone(p, team) != 0) {
            announce(teamName[team] + " scores!");
            ++score[team];
            updateScoreboard();
            Reset();
        }
    } else {
        const int k1 = static_cast<int>(std::floor(5 * random()));
        const int k2 = static_cast<int>(std::floor(5 * random()));
        if (roster.getReact(p) + k1 - roster.getAcc(thrower) >= k2) {
            announce("Turnover!  " + teamName[other(possession)] + " disc");
            discHolder = -1;
            playState = 0;
            discTimer.setInterval(0);
            discFlying = false;
            possession = other(possession);
            setDiscPos(plDiscX(p), plDiscY(p));
        }
    }
}

bool Match::shouldCatch(int p) const
{
    return p % 7 <= 2 || inEndzone(p, teamOf(p)) == 10;
}

bool Match::checkIfScore(int pl)
{
    const int t = teamOf(pl);
    if (teamOf(thrower) != t)
        return false;
    const double x = plX[pl];
    const bool goal = side[t] == 0 ? x > (t == 0 ? 285 : 282) : x < (t == 0 ? 60 : 62);
    if (!goal)
        return false;
    announce(teamName[t] + " scores!");
    ++score[t];
    updateScoreboard();
    return true;
}

void Match::setPlayerWithDisc(int p)
{
    discFlying = false;
    discTimer.setInterval(0);
    stallTimer.setInterval(500);
    stallCount = 0;
    setDiscPos(plDiscX(p), plDiscY(p));
    discHolder = p;
    pullInPlay = false;
    possession = teamOf(p);
    playState = 1;
}

std::int16_t Match::inEndzone(int p, int t) const
{
    if ((side[t] == 0 && plX[p] > 280) || (side[t] == 1 && plX[p] < 68))
        return 10;
    return 0;
}

} // namespace ultimate
