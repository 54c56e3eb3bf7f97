// The match's life cycle: set-up, a fresh game, a new game, the reset after a
// goal and the start positions.
#include "match.h"
#include "roster_file.h"

#include <cmath>

namespace ultimate {

Match::Match(const MatchPlatform& platform)
    : stallTimer(platform.stallTimer),
      gameTimer(platform.gameTimer),
      playerTimer(platform.playerTimer),
      discTimer(platform.discTimer),
      platform_(platform)
{
    // Element 0 of each array and the single elements as they stand before
    // the set-up runs.
    player[0] = FieldPicture{224, 240, 33, 33, "", true, 0};
    jerseyNum[0] = FieldLabel{456, 272, "99", true, false, 0};
    disc = FieldPicture{336, 248, 15, 7, "", true, 0};
    Announcer = FieldLabel{360, 16, "", false, false, 0};
    bringToFront(player[0].z);
    bringToFront(jerseyNum[0].z);
    bringToFront(disc.z);
    bringToFront(Announcer.z);
}

void Match::init()
{
    initVars();
    loadData();
    loadPlayers(true);
    loadDisc();
    // The pictures of the other attack direction are first shown after a
    // goal; a missing one is reported now rather than in the middle of play.
    for (const auto& name : pictureFiles())
        if (!platform_.pictures.load(name))
            throw LoadError(name + ": the picture cannot be read from the current directory.");
    loadStartPos();
    gameTimer.setInterval(2000);
    playerTimer.setInterval(500);
}

void Match::loadData()
{
    roster = readRoster(platform_.files);
}

void Match::initVars()
{
    fieldLength = 360;
    fieldWidth = 115;
    gameMinutes = 0;
    score = {0, 0};
    possession = static_cast<int>(std::floor(2 * random()));
    side = {0, 1};
    outOfBounds = 0;
    thrower = -1;
    playState = 0;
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
    playerTimer.setInterval(500);
}

void Match::Reset()
{
    discTimer.setInterval(0);
    swapSides();
    playState = 0;
    pullInPlay = false;
    pullPending = true;
    loadPlayers(false);
    loadStartPos();
}

void Match::swapSides()
{
    std::swap(side[0], side[1]);
}

void Match::loadStartPos()
{
    for (int i = 0; i < kPlayers; ++i)
        setPlayerPos(i, side[teamOf(i)] == 0 ? 60 : 280, startPosY(i), false);
    discHolder = 7 * possession;
    setDiscPos(plDiscX(discHolder), plDiscY(discHolder));
}

double Match::startPosY(int x)
{
    return 45 + 15 * (x % 7);
}

std::array<std::string, 5> Match::pictureFiles() const
{
    return {"disc9.gif", "pl" + teamAbb(0) + "a.gif", "pl" + teamAbb(0) + "b.gif", "pl" + teamAbb(1) + "a.gif",
            "pl" + teamAbb(1) + "b.gif"};
}

} // namespace ultimate
