// What the field shows: pictures, jersey labels, the disc, the announcer and
// the scoreboard in the title.
#include "match.h"

namespace ultimate {

namespace {

constexpr double kPixelsPerUnit = 2.5;

} // namespace

void Match::loadPlayers(bool firstTime)
{
    for (int i = 0; i < kPlayers; ++i) {
        if (firstTime && i != 0) {
            player[i] = player[0];
            player[i].visible = false;
            bringToFront(player[i].z);
            jerseyNum[i] = jerseyNum[0];
            jerseyNum[i].visible = false;
            bringToFront(jerseyNum[i].z);
            createdPlayers = i + 1;
        }
        const std::string name = picName(i);
        const auto size = platform_.pictures.load(name);
        if (!size)
            throw LoadError(name + ": the picture cannot be read from the current directory.");
        player[i].file = name;
        player[i].width = size->width;
        player[i].height = size->height;
        player[i].visible = true;
        jerseyNum[i].visible = true;
    }
}

void Match::loadDisc()
{
    const std::string name = "disc9.gif";
    const auto size = platform_.pictures.load(name);
    if (!size)
        throw LoadError(name + ": the picture cannot be read from the current directory.");
    disc.file = name;
    disc.width = size->width;
    disc.height = size->height;
}

std::string Match::picName(int x) const
{
    return "pl" + teamAbb(teamOf(x)) + (side[teamOf(x)] == 1 ? "b" : "a") + ".gif";
}

std::string Match::teamAbb(int t) const
{
    return teamName[t].substr(0, 3);
}

void Match::setPlayerPos(int p, double x, double y, bool checkForDisc)
{
    plX[p] = x;
    plY[p] = y;
    player[p].left = kPixelsPerUnit * x;
    player[p].top = kPixelsPerUnit * y;
    bringToFront(player[p].z);
    printJersey(p);
    if (checkForDisc && discHolder == -1)
        canGetDisc(p);
}

void Match::printJersey(int p)
{
    const std::string n = trim(jersey(p));
    const double w = platform_.text.width(n);
    const double c = player[p].width / 2.0 - w / 2.0;
    // Each team's number sits over its own picture's chest, which lies a
    // little differently in the two teams' pictures.
    const bool vossick = teamName[teamOf(p)] == "Vossick";
    const double vertical = vossick ? 5 : 6;
    const double horizontal = vossick ? (side[0] == 0 ? 5 : -7) : (side[1] == 0 ? 4 : -6);
    FieldLabel& label = jerseyNum[p];
    label.black = true;
    label.left = player[p].left + c + horizontal;
    label.top = player[p].top + vertical;
    label.text = n;
    bringToFront(label.z);
}

std::int16_t Match::jersey(int x) const
{
    return x < 7 ? roster.jer[0][x] : roster.jer[1][x - 7];
}

void Match::setDiscPos(double x, double y)
{
    if (x != -1 && y != -1)
        discPos = {x, y};
    const auto outOfBoundsAt = [this](int code) {
        discFlying = false;
        outOfBounds = code;
        playState = 0;
    };
    if (discPos.x <= 0) {
        discPos.x = 1;
        outOfBoundsAt(1);
    }
    if (discPos.y <= 40) {
        discPos.y = 41;
        outOfBoundsAt(2);
    }
    if (discPos.x >= fieldLength - 5) {
        discPos.x = fieldLength - 5;
        outOfBoundsAt(3);
    }
    if (discPos.y >= fieldWidth + 43) {
        discPos.y = fieldWidth + 42;
        outOfBoundsAt(4);
    }
    disc.left = kPixelsPerUnit * discPos.x;
    disc.top = kPixelsPerUnit * discPos.y;
    bringToFront(disc.z);
}

void Match::updateScoreboard()
{
    title = "   SCORE:  " + teamName[0] + " " + trim(score[0]) + " - " + teamName[1] + " " +
            trim(score[1]) + std::string(30, ' ') + "GAME TIME:  " + "   " + trim(gameMinutes) + ":00";
}

std::string Match::trim(long long x)
{
    return std::to_string(x);
}

double Match::plDiscX(int Index) const
{
    return side[teamOf(Index)] == 0 ? plX[Index] + 12 : plX[Index];
}

double Match::plDiscY(int Index) const
{
    return plY[Index] + 5;
}

void Match::announce(const std::string& message)
{
    Announcer.text = message;
    Announcer.visible = true;
    announcerTicks = 3;
}

} // namespace ultimate
