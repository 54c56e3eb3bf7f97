// Passing: scoring the holder's teammates as receivers and making the throw.
#include "match.h"

#include <cmath>
#include <limits>

namespace ultimate {

int Match::bestPass()
{
    const int h = discHolder;
    const int t = teamOf(h);
    const double bonus = closeToH(h) && intimidated(h) ? 40 : 20;
    double best = -std::numeric_limits<double>::infinity();
    int chosen = -1;
    for (int i = 7 * t; i < 7 * t + 7; ++i) {
        if (i == h)
            continue;
        double score = 3 * roster.getHan(i) / 4.0;
        score += 3 * roster.getAcc(i) / 4.0;
        score += isHandler(i) ? bonus : 0;
        score += side[t] == 0 ? (plX[i] - plX[h]) / 3.5 : (plX[h] - plX[i]) / 3.5;
        score += playerNearby(i);
        score += inEndzone(i, t);
        score += std::floor(11 * random());
        // Strictly better only, so of equal scores the lower index stands.
        if (score > best) {
            best = score;
            chosen = i;
        }
    }
    if (stallCount == 9)
        announce("Stall!  Turnover.");
    if (best < 60 && stallCount < 10)
        return -1;
    // A stalled holder throws to his best teammate even when nobody scores
    // above 0.
    return chosen;
}

void Match::passDisc(int p)
{
    if (p == -1 || discHolder == -1)
        return;
    discFlying = true;
    thrower = discHolder;
    discHolder = -1;
    throwTo = {plDiscX(p), plDiscY(p)};
    const double length = distance(throwTo, discPos);
    throwTo.x += throwError(length, 8);
    throwTo.y += throwError(length, 8);
    discMove(false);
    if (discFlying)
        discTimer.setInterval(100);
}

namespace {

double distance(const Match& m, int a, int b)
{
    return distance(Point{m.plX[a], m.plY[a]}, Point{m.plX[b], m.plY[b]});
}

} // namespace

bool Match::closeToH(int p) const
{
    const int t = teamOf(p);
    for (int h = 7 * t; h < 7 * t + 3; ++h)
        if (distance(*this, h, p) < 40)
            return true;
    return false;
}

bool Match::intimidated(int p) const
{
    if (isHandler(p))
        return false;
    const int opponents = otherTeam(p);
    const bool towardLargerX = side[teamOf(p)] == 0;
    int count = 0;
    for (int j = 7 * opponents; j < 7 * opponents + 7; ++j) {
        const bool downfield = towardLargerX ? plX[j] > plX[p] : plX[j] < plX[p];
        if (downfield && distance(*this, j, p) < 40)
            ++count;
    }
    return count >= 2;
}

double Match::playerNearby(int p) const
{
    const int opponents = otherTeam(p);
    double nearest = 21;
    for (int j = 7 * opponents; j < 7 * opponents + 7; ++j)
        nearest = std::min(nearest, std::min(distance(*this, j, p), 20.0));
    return nearest;
}

} // namespace ultimate
