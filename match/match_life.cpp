// The match's life cycle: set-up, a fresh game, a new game, the reset after a
// goal and the start positions.
#include "match.h"
#include "roster_file.h"

#include <utility>

namespace ultimate {

namespace {

constexpr int kFieldLength = 360;
constexpr int kFieldWidth = 115;

// Each team lines up at the end that it defends, one row for each slot.
constexpr double kLeftStartX = 60;
constexpr double kRightStartX = 280;
constexpr double kFirstRowY = 45;
constexpr double kRowSpacing = 15;
constexpr int kPullerSlot = 0;

} // namespace

Match::Match(const MatchPlatform& platform)
    : stallTimer(platform.stallTimer),
      gameTimer(platform.gameTimer),
      playerTimer(platform.playerTimer),
      discTimer(platform.discTimer),
      platform_(platform)
{
}

void Match::init()
{
    initVars();
    loadData();
    loadPlayers(true);
    loadDisc();
    checkPlayerPictures();
    loadStartPos();
    // The other two timers are silent until the first throw and the first catch.
    gameTimer.setInterval(kGameTickMs);
    playerTimer.setInterval(kPlayerTickMs);
}

void Match::loadData() { roster = readRoster(platform_.files); }

void Match::initVars()
{
    fieldLength = kFieldLength;
    fieldWidth = kFieldWidth;
    gameMinutes = 0;
    score = {0, 0};
    possession = randomBelow(2);
    side = {kRightward, kLeftward};
    outOfBounds = kInBounds;
    thrower = kNobody;
    preparePull();
}

void Match::preparePull()
{
    playState = kLoose;
    pullInPlay = false;
    pullPending = true;
}

void Match::newGame()
{
    discTimer.setEnabled(false);
    initVars();
    loadPlayers(false);
    loadStartPos();
    gameTimer.setEnabled(true);
    playerTimer.setInterval(kPlayerTickMs);
}

void Match::Reset()
{
    discTimer.setInterval(kSilent);
    swapSides();
    preparePull();
    loadPlayers(false);
    loadStartPos();
}

void Match::swapSides() { std::swap(side[0], side[1]); }

void Match::loadStartPos()
{
    for (int i = 0; i < kPlayers; ++i)
        setPlayerPos(i, attacksRight(teamOf(i)) ? kLeftStartX : kRightStartX, startPosY(i), false);
    discHolder = playerOf(possession, kPullerSlot);
    setDiscPos(plDiscX(discHolder), plDiscY(discHolder));
}

double Match::startPosY(int x) { return kFirstRowY + kRowSpacing * slotOf(x); }

} // namespace ultimate
