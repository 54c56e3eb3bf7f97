#pragma once
// The match: every rule of play and everything the field shows, in plain C++.
//
// How it is used:
//   1. The host builds the platform (random source, four timers, picture and
//      text files, text measuring, questions) and a Match over it.
//   2. The host wires each timer's firing to its handler: stallTimer_Timer,
//      gameTimer_Timer, playerTimer_Timer, discTimer_Timer; menu commands call
//      newGame().
//   3. init() reads the roster and the pictures, lines the players up and
//      starts the timers (throws LoadError when a file is missing or malformed).
//   4. After every event the host paints player, jerseyNum, disc and
//      Announcer in their front-to-back order and shows title.
//
// Positions are in units of 2.5 pixels, x to the right and y downward, and name
// the top-left corner of a picture. The same random draws play the same game,
// so the order of the draws is part of the rules.

#include "platform.h"
#include "roster.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace ultimate {

// The timers' intervals.
inline constexpr int kGameTickMs = 2000;
inline constexpr int kPlayerTickMs = 500;
inline constexpr int kDiscTickMs = 100;
inline constexpr int kStallTickMs = 500;
inline constexpr int kSilent = 0;

inline constexpr int kGameLengthMinutes = 120;

// A team's side: the direction in which it attacks.
inline constexpr int kRightward = 0;
inline constexpr int kLeftward = 1;

// Lines of the field, and a player's disc point: where he carries the disc,
// from the corner of his picture.
inline constexpr double kTopSideline = 40;
inline constexpr double kMiddleLine = 100; // halfway between the sidelines
inline constexpr double kDiscPointDown = 5;
inline constexpr double kDiscPointRight = 12; // only while he attacks rightward

inline constexpr int kEverybody = -1;    // for canGetDisc
inline constexpr double kUnchanged = -1; // for setDiscPos

enum PlayState : int {
    kLoose = 0,      // a pull is due, flies or lies; or the disc lies after a turnover
    kControlled = 1, // a player holds the disc, or his pass flies or lies uncaught
};

// The line that the disc has crossed.
enum OutOfBounds : int { kInBounds = 0, kOutLeft = 1, kOutTop = 2, kOutRight = 3, kOutBottom = 4 };

struct Point {
    double x = 0;
    double y = 0;
};

inline double squaredDistance(Point a, Point b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

inline double distance(Point a, Point b) { return std::sqrt(squaredDistance(a, b)); }

// A picture on the field, in pixels of the field's drawing area.
struct FieldPicture {
    double left = 0;
    double top = 0;
    int width = 0;
    int height = 0;
    std::string file{}; // empty: no picture loaded
    bool visible = false;
    std::uint64_t z = 0; // front-to-back order: a larger z is in front
};

// A transparent text label on the field; it sizes itself to its text.
struct FieldLabel {
    double left = 0;
    double top = 0;
    std::string text{};
    bool visible = false;
    bool black = false; // false: a colour of the system's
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

    // Life cycle (match_life.cpp).
    void init();
    void initVars(); // the values of a fresh game; draws the pulling team
    void newGame();
    void Reset(); // the next point after a goal: ends changed, the scorers pull
    void swapSides();
    void loadStartPos();            // lines both teams up and hands the puller the disc
    static double startPosY(int x); // player x's row in that line-up

    // Game clock and stall count (match_clock.cpp).
    void gameTimer_Timer();
    void stallTimer_Timer();

    // The players' tick (match_tick.cpp).
    void playerTimer_Timer();
    int toPickUp(double x, double y) const; // the handler who fetches a loose disc from there
    // Team t's player whose disc point lies nearest; kNobody for a spot far off the field.
    int closestToSpot(int t, double spotX, double spotY, int except = kNobody) const;

    // What the field shows (match_field.cpp).
    void loadPlayers(bool firstTime); // their pictures, facing the way they attack
    void loadDisc();
    std::string picName(int x) const;  // the file of player x's picture
    static std::string teamAbb(int t); // the team's part of that file's name
    // With checkForDisc, the player may take, intercept or block the disc there.
    void setPlayerPos(int p, double x, double y, bool checkForDisc);
    void printJersey(int p);          // puts his number on his shirt
    std::int16_t jersey(int x) const; // player x's number
    // Puts a disc beyond a line back on it and sets outOfBounds, but never clears that.
    void setDiscPos(double x, double y);
    void updateScoreboard();
    static std::string trim(long long x); // a number as text
    double plDiscX(int Index) const;      // a player's disc point
    double plDiscY(int Index) const;
    void announce(const std::string& message);

    // Movement (match_move.cpp).
    double speed(int x) const;                      // player x's step, in units a tick
    static bool near(double x, double y, double z); // x lies within z of y
    // The parts along x and y of a step of length s toward (dx, dy); dy is not 0.
    static Point diagonalSplit(double s, double dx, double dy);
    // One step that takes p's disc point toward (x, y).
    void playerMove(int p, double x, double y, bool checkForDisc);

    // Contact with the disc (match_contact.cpp).
    void canGetDisc(int pl);       // gives pl, or kEverybody in random order, a go at the disc
    bool shouldCatch(int p) const; // defender p intercepts, where others can only block
    bool checkIfScore(int pl);     // counts pl's catch if it is a goal
    void setPlayerWithDisc(int p);
    // 10 when p stands in the end zone that team t attacks, else 0: what
    // standing there adds to a receiver's score.
    std::int16_t inEndzone(int p, int t) const;

    // Pull and flight (match_flight.cpp).
    void pull(); // the long throw to the other team that opens a point
    void discTimer_Timer();
    void discMove(bool pull); // one step of the flight; a pull passes over everybody

    // Formations (match_formation.cpp).
    void moveIntoPos(int pWithDisc, double dX, double dY); // all others step toward their places
    double oPosX(double dX, double dY, int p) const;       // p's place on offence around (dX, dY)
    double oPosY(double dX, double dY, int p) const;
    double dPosX(double dX, double dY, int p) const; // and on defence
    double dPosY(double dX, double dY, int p) const;

    // Passing (match_pass.cpp).
    int bestPass(); // the teammate to throw to now, or kNobody to hold on
    void passDisc(int p);
    bool closeToH(int p) const;       // a handler of p's team stands close to him
    bool intimidated(int p) const;    // p is no handler, and two opponents stand close ahead
    double playerNearby(int p) const; // how open p is: the distance to the nearest opponent, capped

    Roster roster;

    // Clock and score.
    int gameMinutes = 0;             // one for each tick of the game clock
    std::array<int, 2> score{};      // by team
    std::int16_t stallCount = 0;     // stall ticks since a player last took the disc
    std::int16_t announcerTicks = 0; // clock ticks that the announcement has left

    // The field's size in units; the bounds of players and disc follow from it.
    std::int16_t fieldLength = 0;
    std::int16_t fieldWidth = 0;

    // Teams and play.
    std::array<int, 2> side{}; // by team: kRightward or kLeftward
    int possession = 0;        // the team on offence; while a pull is due, the pulling team
    PlayState playState = kLoose;
    bool pullPending = false;      // the pull is still to be thrown
    bool pullInPlay = false;       // it has been thrown, and nobody has taken the disc yet
    std::int16_t pickUpPlayer = 0; // last sent to a loose disc; he alone may take his own throw

    // Disc and throws.
    Point discPos;
    int discHolder = 0; // kNobody while the disc flies or lies
    int thrower = 0;    // of the last pass or pull; kNobody before a game's first
    Point throwTo;      // where that throw comes down, its error included
    bool discFlying = false;
    OutOfBounds outOfBounds = kInBounds; // any other value stops the game clock

    // The players' positions.
    std::array<double, kPlayers> plX{};
    std::array<double, kPlayers> plY{};

    // Scratch for canGetDisc(kEverybody): the random order, and who is in it already.
    std::array<std::int16_t, kPlayers> contactOrder{};
    std::array<bool, kPlayers> contactDrawn{};

    // What the field shows; the values are those before init().
    std::array<FieldPicture, kPlayers> player{
        FieldPicture{.left = 224, .top = 240, .width = 33, .height = 33, .visible = true}};
    std::array<FieldLabel, kPlayers> jerseyNum{FieldLabel{.left = 456, .top = 272, .text = "99", .visible = true}};
    FieldPicture disc{.left = 336, .top = 248, .width = 15, .height = 7, .visible = true};
    FieldLabel Announcer{.left = 360, .top = 16};
    std::string title; // the scoreboard

    IntervalTimer& stallTimer;
    IntervalTimer& gameTimer;
    IntervalTimer& playerTimer;
    IntervalTimer& discTimer;

private:
    bool attacksRight(int team) const { return side[team] == kRightward; }
    Point position(int p) const { return {plX[p], plY[p]}; }
    Point discPoint(int p) const { return {plDiscX(p), plDiscY(p)}; }
    double random() { return platform_.random.next(); }
    int randomBelow(int n) { return static_cast<int>(std::floor(n * random())); }

    // Steps of the operations above.
    void loadData();
    void preparePull();
    void endGame();

    void fetchLooseDisc();
    void chasePass();

    void loadPicture(FieldPicture& picture, const std::string& file);
    void checkPlayerPictures();
    void bringToFront(std::uint64_t& z) { z = ++frontmost_; }

    void drawContactOrder();
    void visit(int p);
    bool reachesDisc(int p) const;
    void catchDisc(int p);
    void intercept(int p);
    void tryBlock(int p);
    void countGoal(int team);

    void throwAt(Point aim, double spread);
    double throwError(double length, double spread);
    void flightStep();
    void stopFlight();
    void pullWentOut();
    void passWentOut();

    double receiverScore(int p, double handlerBonus);
    double downfield(int p, int of) const; // how far p stands ahead of `of`, as that one attacks

    MatchPlatform platform_;
    std::uint64_t frontmost_ = 0;
};

} // namespace ultimate
