#pragma once
// The match: every rule of play and everything the field shows, in plain C++.
//
// How it is used:
//   1. The host builds the platform (random source, four timers, picture and
//      text files, text measuring, questions) and a Match over it.
//   2. init() reads the roster and the pictures and lines the players up
//      (throws LoadError when a file is missing or malformed).
//   3. The host wires each timer's firing to its handler: stallTimer_Timer,
//      gameTimer_Timer, playerTimer_Timer, discTimer_Timer; menu commands call
//      newGame().
//   4. After every event the host paints player, jerseyNum, disc and
//      Announcer in their front-to-back order and shows title.
// Positions of the match are in units; 1 unit is 2.5 pixels of the field.

#include "platform.h"
#include "roster.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace ultimate {

struct Point {
    double x = 0;
    double y = 0;
};

// The straight-line distance, as the square root of the summed squares.
inline double distance(Point a, Point b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// A picture on the field, in pixels of the field's drawing area.
struct FieldPicture {
    double left = 0;
    double top = 0;
    int width = 0;
    int height = 0;
    std::string file;  // empty: no picture loaded
    bool visible = false;
    std::uint64_t z = 0;  // front-to-back order: a larger z is in front
};

// A transparent text label on the field; it sizes itself to its text.
struct FieldLabel {
    double left = 0;
    double top = 0;
    std::string text;
    bool visible = false;
    bool black = false;  // false: the system's highlight colour
    std::uint64_t z = 0;
};

struct MatchPlatform {
    RandomSource& random;
    PictureFiles& pictures;
    TextFiles& files;
    TextMeasure& text;
    UserQuestions& questions;
    IntervalTimer& stallTimer;
    IntervalTimer& gameTimer;
    IntervalTimer& playerTimer;
    IntervalTimer& discTimer;
};

class Match {
public:
    explicit Match(const MatchPlatform& platform);

    // Life cycle.
    void init();
    void initVars();
    void newGame();
    void Reset();
    void swapSides();
    void loadStartPos();
    static double startPosY(int x);
    // Every picture file the match may show, for checking them at start-up.
    std::array<std::string, 5> pictureFiles() const;

    // Timer events.
    void stallTimer_Timer();
    void gameTimer_Timer();
    void playerTimer_Timer();
    void discTimer_Timer();

    // The field.
    void loadPlayers(bool firstTime);
    void loadDisc();
    std::string picName(int x) const;
    std::string teamAbb(int t) const;
    void setPlayerPos(int p, double x, double y, bool checkForDisc);
    void printJersey(int p);
    std::int16_t jersey(int x) const;
    void setDiscPos(double x, double y);
    void updateScoreboard();
    static std::string trim(long long x);
    double plDiscX(int Index) const;
    double plDiscY(int Index) const;
    void announce(const std::string& message);

    // Movement.
    double speed(int x) const;
    static bool near(double x, double y, double z);
    static Point diagonalSplit(double s, double dx, double dy);
    void playerMove(int p, double x, double y, bool checkForDisc);

    // Contact with the disc.
    void canGetDisc(int pl);
    bool shouldCatch(int p) const;
    bool checkIfScore(int pl);
    void setPlayerWithDisc(int p);
    std::int16_t inEndzone(int p, int t) const;

    // Pull and flight.
    void pull();
    void discMove(bool pull);

    // Formations.
    void moveIntoPos(int pWithDisc, double dX, double dY);
    double oPosX(double dX, double dY, int p) const;
    double oPosY(double dX, double dY, int p) const;
    double dPosX(double dX, double dY, int p) const;
    double dPosY(double dX, double dY, int p) const;

    // Passing.
    int bestPass();
    void passDisc(int p);
    bool closeToH(int p) const;
    bool intimidated(int p) const;
    double playerNearby(int p) const;

    // The players' tick.
    int toPickUp(double x, double y) const;
    int closestToSpot(int t, double spotX, double spotY, int except = -1) const;

    // The roster and the team names.
    Roster roster;

    // Clock and score.
    int gameMinutes = 0;
    std::array<int, 2> score{};
    std::int16_t stallCount = 0;
    std::int16_t announcerTicks = 0;

    // Field size in units.
    std::int16_t fieldLength = 0;
    std::int16_t fieldWidth = 0;

    // Teams and play.
    std::array<int, 2> side{};
    int possession = 0;
    int playState = 0;
    bool pullPending = false;
    bool pullInPlay = false;
    std::int16_t pickUpPlayer = 0;

    // Disc and throws.
    Point discPos;
    int discHolder = 0;
    int thrower = 0;
    Point throwTo;
    bool discFlying = false;
    int outOfBounds = 0;

    // Players, in units.
    std::array<double, kPlayers> plX{};
    std::array<double, kPlayers> plY{};

    // Scratch for the random order of a check of all players.
    std::array<std::int16_t, kPlayers> contactOrder{};
    std::array<bool, kPlayers> contactDrawn{};

    // What the field shows. Only the first createdPlayers elements of player
    // and jerseyNum exist.
    std::array<FieldPicture, kPlayers> player{};
    std::array<FieldLabel, kPlayers> jerseyNum{};
    int createdPlayers = 1;
    FieldPicture disc;
    FieldLabel Announcer;
    std::string title;

    IntervalTimer& stallTimer;
    IntervalTimer& gameTimer;
    IntervalTimer& playerTimer;
    IntervalTimer& discTimer;

private:
    void loadData();
    void bringToFront(std::uint64_t& z) { z = ++frontmost_; }
    double random() { return platform_.random.next(); }
    double throwError(double length, double spread);
    void visit(int p);

    MatchPlatform platform_;
    std::uint64_t frontmost_ = 0;
};

} // namespace ultimate
