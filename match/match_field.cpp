// What the field shows: pictures, jersey labels, the disc, the announcer and
// the scoreboard in the title.
#include "match.h"

namespace ultimate {

namespace {

constexpr double kPixelsPerUnit = 2.5;
constexpr int kAnnouncementTicks = 3;
constexpr const char* kDiscFile = "disc9.gif";

// The disc is out from these two bounds on, and from x = 0 and the top sideline.
constexpr int kRightBoundShortOfLength = 5;
constexpr int kBottomBoundPastWidth = 43;

// Where a team wears its numbers, in pixels from the middle of the picture's top edge.
struct JerseyOffset {
    double down;
    std::array<double, 2> right; // by side
};
constexpr std::array<JerseyOffset, 2> kJerseyOffset{{
    {.down = 5, .right = {5, -7}},
    {.down = 6, .right = {4, -6}},
}};

std::string playerPictureFile(int team, int side)
{
    return "pl" + Match::teamAbb(team) + (side == kRightward ? "a" : "b") + ".gif";
}

PictureSize sizeOf(PictureFiles& pictures, const std::string& file)
{
    const std::optional<PictureSize> size = pictures.load(file);
    if (!size)
        throw LoadError(file + ": the picture cannot be read from the current directory.");
    return *size;
}

} // namespace

void Match::loadPlayers(bool firstTime)
{
    if (firstTime) {
        player.fill(player[0]);
        jerseyNum.fill(jerseyNum[0]);
    }
    for (int i = 0; i < kPlayers; ++i) {
        loadPicture(player[i], picName(i));
        player[i].visible = true;
        jerseyNum[i].visible = true;
    }
}

void Match::loadDisc() { loadPicture(disc, kDiscFile); }

void Match::loadPicture(FieldPicture& picture, const std::string& file)
{
    const PictureSize size = sizeOf(platform_.pictures, file);
    picture.file = file;
    picture.width = size.width;
    picture.height = size.height;
}

// Two of the pictures are first shown after a goal; a missing one is better
// reported at the start than in the middle of play.
void Match::checkPlayerPictures()
{
    for (const int team : {0, 1})
        for (const int direction : {kRightward, kLeftward})
            sizeOf(platform_.pictures, playerPictureFile(team, direction));
}

std::string Match::picName(int x) const { return playerPictureFile(teamOf(x), side[teamOf(x)]); }

std::string Match::teamAbb(int t) { return teamName[t].substr(0, 3); }

void Match::setPlayerPos(int p, double x, double y, bool checkForDisc)
{
    plX[p] = x;
    plY[p] = y;
    player[p].left = kPixelsPerUnit * x;
    player[p].top = kPixelsPerUnit * y;
    bringToFront(player[p].z);
    printJersey(p);
    if (checkForDisc && discHolder == kNobody)
        canGetDisc(p);
}

void Match::printJersey(int p)
{
    const int team = teamOf(p);
    FieldLabel& label = jerseyNum[p];
    label.black = true;
    label.text = trim(jersey(p));
    const double centred = player[p].width / 2.0 - platform_.text.width(label.text) / 2.0;
    label.left = player[p].left + centred + kJerseyOffset[team].right[side[team]];
    label.top = player[p].top + kJerseyOffset[team].down;
    bringToFront(label.z);
}

std::int16_t Match::jersey(int x) const { return roster.getJer(x); }

void Match::setDiscPos(double x, double y)
{
    if (x != kUnchanged && y != kUnchanged)
        discPos = {x, y};

    const auto putBack = [this](double& coordinate, double to, OutOfBounds line) {
        coordinate = to;
        discFlying = false;
        outOfBounds = line;
        playState = kLoose;
    };
    const double rightBound = fieldLength - kRightBoundShortOfLength;
    const double bottomBound = fieldWidth + kBottomBoundPastWidth;
    // Beyond a corner, the later line counts.
    if (discPos.x <= 0)
        putBack(discPos.x, 1, kOutLeft);
    if (discPos.y <= kTopSideline)
        putBack(discPos.y, kTopSideline + 1, kOutTop);
    if (discPos.x >= rightBound)
        putBack(discPos.x, rightBound, kOutRight);
    if (discPos.y >= bottomBound)
        putBack(discPos.y, bottomBound - 1, kOutBottom);

    disc.left = kPixelsPerUnit * discPos.x;
    disc.top = kPixelsPerUnit * discPos.y;
    bringToFront(disc.z);
}

void Match::updateScoreboard()
{
    const std::string gap(30, ' ');
    title = "   SCORE:  " + teamName[0] + " " + trim(score[0]) + " - " + teamName[1] + " " + trim(score[1]) + gap +
            "GAME TIME:     " + trim(gameMinutes) + ":00";
}

std::string Match::trim(long long x) { return std::to_string(x); }

double Match::plDiscX(int Index) const
{
    return attacksRight(teamOf(Index)) ? plX[Index] + kDiscPointRight : plX[Index];
}

double Match::plDiscY(int Index) const { return plY[Index] + kDiscPointDown; }

void Match::announce(const std::string& message)
{
    Announcer.text = message;
    Announcer.visible = true;
    announcerTicks = kAnnouncementTicks;
}

} // namespace ultimate
