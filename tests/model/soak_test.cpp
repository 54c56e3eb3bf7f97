// Whole games on the simulated clock, from many seeds and with the bundled,
// random and extreme rosters: the match state stays consistent after every
// event, play never stands still for good, every game reaches the game-over
// question, and a seed replays its game exactly.
//
// ULTIMATE_SOAK_GAMES sets the number of games per roster (3000 unless set).
#include "sim_platform.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace ultimate;
using namespace ultimate::sim;

namespace {

constexpr int kDefaultGamesPerRoster = 3000;
// The games with seeds 1 to 3 are played twice, provided the first run passed.
constexpr int kReplayedGames = 3;
// A game is 120 clock ticks of 2 s, but the clock stands still while the
// disc is out of bounds; this leaves room for any amount of that.
constexpr std::int64_t kLimitMs = 3LL * 3600 * 1000;
constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kAfterGameOverMs = 10'000;

// atoi yields 0 for text that does not start with a number, so "abc", "0" and "-5" all fall back
// to the default, while "50x" gives 50.
int gamesPerRoster()
{
    if (const char* text = std::getenv("ULTIMATE_SOAK_GAMES")) {
        const int n = std::atoi(text);
        if (n > 0)
            return n;
    }
    return kDefaultGamesPerRoster;
}

using Record = std::array<int, 6>; // jersey, speed, distance, accuracy, reaction, hands

std::string everyRating(int rating)
{
    std::vector<Record> records;
    for (int i = 0; i < kPlayers; ++i)
        records.push_back({i + 1, rating, rating, rating, rating, rating});
    return rosterFile(records);
}

// Jerseys 7, -32768 and -32767 over and over, ratings from 0 to 20.
std::string duplicateJerseys()
{
    std::vector<Record> records;
    for (int i = 0; i < kPlayers; ++i) {
        // The conditional spans the whole sum: i = 0 gives 7, i = 1 gives -32767, i = 2 gives
        // -32768, i = 3 gives 7 again and i = 4 gives -32768.
        const int jersey = i % 3 == 0 ? 7 : -32768 + i % 2;
        // Player 4, for example, gets speed 12, distance 16, accuracy 28 % 21 = 7, reaction 23 %
        // 21 = 2 and hands 44 % 21 = 2. Players 0 and 7 get speed 0, so this roster cannot have a
        // standstill limit.
        records.push_back({jersey, (3 * i) % 21, 20 - i, (7 * i) % 21, (5 * i + 3) % 21, (11 * i) % 21});
    }
    return rosterFile(records);
}

// Every rating of every player drawn from the extremes and a few ordinary
// values, a new mix for each seed.
std::string mixedExtremes(std::uint64_t seed)
{
    constexpr std::array<int, 7> kValues{-32768, -5, 0, 3, 10, 20, 32767};
    // The standard fixes this engine's output, and the plain modulo below adds nothing
    // library-specific, so a seed yields the same roster everywhere. A standard distribution would
    // not promise that.
    std::mt19937_64 engine(seed);
    std::vector<Record> records;
    for (int i = 0; i < kPlayers; ++i) {
        Record r{i + 1, 0, 0, 0, 0, 0};
        // Column 0 is the jersey and keeps i + 1; only the five ratings are drawn.
        for (std::size_t k = 1; k < r.size(); ++k)
            r[k] = kValues[engine() % kValues.size()];
        records.push_back(r);
    }
    return rosterFile(records);
}

// Ratings within the dialog's scale; nobody has speed 0, which never gets anywhere.
std::string withinTheScale(std::uint64_t seed)
{
    std::mt19937_64 engine(seed);
    // Both ends are included: from(1) takes the remainder by 20 and gives 1 to 20, from(0) takes
    // it by 21 and gives 0 to 20. The engine is captured by reference, so each call moves it on.
    // The braces of the record below evaluate their elements left to right, which keeps each draw
    // in its column.
    const auto from = [&engine](int least) { return least + static_cast<int>(engine() % (21 - least)); };
    std::vector<Record> records;
    for (int i = 0; i < kPlayers; ++i)
        records.push_back({i + 1, from(1), from(0), from(0), from(0), from(0)});
    return rosterFile(records);
}

// The roster function is called anew for each game, replays included, so it must return the same
// text for the same seed.
struct RosterCase {
    std::string name;
    std::function<std::string(std::uint64_t seed)> roster;
    // Disc and holder must not both stay unchanged this long; no limit for
    // rosters whose players cannot run.
    std::optional<std::int64_t> standstillMs = std::nullopt;
    // Play before the game clock starts, to make a game outlast a long standstill.
    std::int64_t extraTimeMs = 0;
};

// Test names and failure messages show the roster by its name.
void PrintTo(const RosterCase& c, std::ostream* out) { *out << c.name; }

// Wraps a ready text as a function that ignores its seed, so games with this roster differ only
// through the match's own random numbers. Without a third argument there is no standstill limit,
// but all other checks still apply.
RosterCase fixed(const std::string& name, const std::string& text, std::optional<std::int64_t> standstillMs = {})
{
    return {name, [text](std::uint64_t) { return text; }, standstillMs};
}

// The 16 extra minutes of WithinTheScale go with its 5-minute limit: 120 ticks of 2 s are only 4
// minutes, so a game without them could end before a standstill had lasted long enough to be
// noticed.
std::vector<RosterCase> rosters()
{
    return {
        fixed("Bundled", bundledRoster(), 40'000),
        // A player of speed 1 needs up to 4 minutes to cross the field.
        {"WithinTheScale", withinTheScale, 5 * kMinuteMs, 16 * kMinuteMs},
        fixed("Ordinary", ordinaryRoster()),
        fixed("AllZero", everyRating(0)),
        fixed("AllTwenty", everyRating(20)),
        fixed("AllMinusFive", everyRating(-5)),
        fixed("AllMinimum", everyRating(-32768)),
        fixed("AllMaximum", everyRating(32767)),
        fixed("DuplicateJerseys", duplicateJerseys()),
        {"MixedExtremes", mixedExtremes},
    };
}

// Watches one game after every event: checks the match state and folds the
// positions into a trace of the game.
class Referee {
public:
    Referee(const SimMatch& sim, std::optional<std::int64_t> standstillMs)
        : sim_(sim), m_(sim.match), standstillMs_(standstillMs), score_(m_.score)
    {
    }

    // The values of the previous event are stored only after the checks, which compare against
    // them. Once a failure is recorded, later events are ignored and the trace stops growing as
    // well.
    void afterEvent(const SimTimer& timer)
    {
        if (!failure.empty())
            return;
        fold(static_cast<std::uint64_t>(sim_.clock.now()));
        fold(static_cast<std::uint64_t>(timer.name()[0]));
        for (int i = 0; i < kPlayers; ++i) {
            // The exact bits go into the trace, so even a difference in the last binary digit of a
            // position shows up in a replay.
            fold(std::bit_cast<std::uint64_t>(m_.plX[i]));
            fold(std::bit_cast<std::uint64_t>(m_.plY[i]));
        }
        fold(std::bit_cast<std::uint64_t>(m_.discPos.x));
        fold(std::bit_cast<std::uint64_t>(m_.discPos.y));
        fold(static_cast<std::uint64_t>(m_.discHolder + 1));
        checkState();
        checkScore();
        checkProgress();
        lastText_ = m_.Announcer.text;
        lastTicks_ = m_.announcerTicks;
        lastMinutes_ = m_.gameMinutes;
    }

    std::string failure;
    std::uint64_t trace = 14695981039346656037ULL;

private:
    // Depends on the order of the values. The multiplier is odd and the product wraps at 64 bits,
    // so the step is reversible: two traces that differ still differ after folding in the same
    // value.
    void fold(std::uint64_t v) { trace = (trace ^ v) * 1099511628211ULL; }

    void fail(const std::string& what)
    {
        std::ostringstream out;
        out << "at " << sim_.clock.now() << " ms, game minute " << m_.gameMinutes << ": " << what;
        failure = out.str();
    }

    static bool isPlayer(int p) { return p >= 0 && p < kPlayers; }

    // Stops at the first broken rule. The range checks come first because the later ones compute
    // with those values: possession selects the puller, and the holder is passed to teamOf.
    void checkState()
    {
        if (m_.side[0] == m_.side[1] || (m_.side[0] != 0 && m_.side[0] != 1) || (m_.side[1] != 0 && m_.side[1] != 1))
            return fail("the sides are " + std::to_string(m_.side[0]) + " and " + std::to_string(m_.side[1]));
        if (m_.possession != 0 && m_.possession != 1)
            return fail("possession " + std::to_string(m_.possession));
        if (m_.discHolder != kNobody && !isPlayer(m_.discHolder))
            return fail("disc holder " + std::to_string(m_.discHolder));
        if (m_.thrower != kNobody && !isPlayer(m_.thrower))
            return fail("thrower " + std::to_string(m_.thrower));
        if (m_.outOfBounds < 0 || m_.outOfBounds > 4)
            return fail("out-of-bounds code " + std::to_string(m_.outOfBounds));
        // The last minute starts at 0, so a negative game time fails here too.
        if (m_.gameMinutes > 120 || m_.gameMinutes < lastMinutes_)
            return fail("the game time went from " + std::to_string(lastMinutes_));
        // While a pull is due, the first player of the team in possession, 0 or 7, already holds
        // the disc although the play state is still loose.
        if (m_.pullPending) {
            const int puller = 7 * m_.possession;
            if (m_.playState != kLoose || m_.pullInPlay || m_.discHolder != puller)
                return fail("a pull is due, but play state " + std::to_string(m_.playState) + ", holder " +
                            std::to_string(m_.discHolder));
            // Compared exactly, so the disc must have been placed at the very coordinates that
            // plDiscX and plDiscY return.
            if (m_.discPos.x != m_.plDiscX(puller) || m_.discPos.y != m_.plDiscY(puller))
                return fail("a pull is due, but the disc is not at the puller");
        } else if (m_.discHolder != kNobody) {
            if (m_.playState != kControlled || m_.possession != teamOf(m_.discHolder) || m_.pullInPlay)
                return fail("player " + std::to_string(m_.discHolder) + " holds the disc, but play state " +
                            std::to_string(m_.playState) + ", possession " + std::to_string(m_.possession));
        }
    }

    void checkScore()
    {
        const int rise0 = m_.score[0] - score_[0];
        const int rise1 = m_.score[1] - score_[1];
        // Stored before any return, so each rise covers one event only.
        score_ = m_.score;
        if (rise0 < 0 || rise1 < 0 || rise0 + rise1 > 1)
            return fail("the score changed by " + std::to_string(rise0) + " and " + std::to_string(rise1));
        const std::string& text = m_.Announcer.text;
        // The text alone is not enough: when the same team scores twice running it does not
        // change, and only the tick count's jump back to 3 tells the new announcement from the old
        // one.
        const bool freshAnnouncement = text != lastText_ || (m_.announcerTicks == 3 && lastTicks_ != 3);
        if (rise0 + rise1 == 1) {
            const int team = rise0 == 1 ? 0 : 1;
            if (text != teamName[team] + " scores!" || !m_.Announcer.visible || m_.announcerTicks != 3)
                return fail("team " + std::to_string(team) + " scored without its announcement (\"" + text + "\")");
            // The scoring team pulls next. After a goal by team 1, possession must be 1, and
            // checkState then expects player 7 to have the disc.
            if (!m_.pullPending || m_.possession != team)
                return fail("after a goal by team " + std::to_string(team) + " it is not the next pull by it");
        } else if (freshAnnouncement && text.ends_with(" scores!")) {
            return fail("\"" + text + "\" without a goal");
        }
    }

    // Players who run about do not count as progress; only a new disc position or holder does. At
    // game minute 120 the timing restarts with every event, so the stillness after the end is no
    // failure.
    void checkProgress()
    {
        const std::tuple disc{m_.discPos.x, m_.discPos.y, m_.discHolder};
        if (disc != lastDisc_ || m_.gameMinutes == 120) {
            lastDisc_ = disc;
            lastChangeMs_ = sim_.clock.now();
        } else if (standstillMs_ && sim_.clock.now() - lastChangeMs_ >= *standstillMs_) {
            fail("play has stood still since " + std::to_string(lastChangeMs_) + " ms (play state " +
                 std::to_string(m_.playState) + ", holder " + std::to_string(m_.discHolder) + ", thrower " +
                 std::to_string(m_.thrower) + ")");
        }
    }

    const SimMatch& sim_;
    const Match& m_;
    std::optional<std::int64_t> standstillMs_;
    std::tuple<double, double, int> lastDisc_;
    std::int64_t lastChangeMs_ = 0;
    // Initialised through m_, so it must stay declared below it: members are initialised in the
    // order of their declaration.
    std::array<int, 2> score_;
    std::string lastText_;
    int lastTicks_ = 0;
    int lastMinutes_ = 0;
};

// An empty failure means that the game passed.
struct Game {
    std::uint64_t trace = 0;
    std::int64_t simulatedMs = 0;
    int goals = 0;
    std::string failure;
};

// Holds what must stay fixed once the game is over, compared exactly. The game time and the score
// are included, so a late clock tick or goal is noticed too.
std::vector<double> positionsOf(const Match& m)
{
    std::vector<double> v(m.plX.begin(), m.plX.end());
    v.insert(v.end(), m.plY.begin(), m.plY.end());
    v.insert(v.end(), {m.discPos.x, m.discPos.y, double(m.gameMinutes), double(m.score[0]), double(m.score[1])});
    return v;
}

Game play(std::uint64_t seed, const RosterCase& c)
{
    // Built once and shared by all games, as only the roster and the random numbers vary.
    static const FixedPictures pictures = bundledPictures();
    StdRandom random(seed);
    SimMatch sim(random, c.roster(seed), pictures);
    Referee referee(sim, c.standstillMs);
    // The referee is captured by reference and itself refers to the match, so the match must be
    // created first. Hooked up before the extra time, it watches that stretch as well.
    sim.clock.afterEvent = [&referee](const SimTimer& timer) { referee.afterEvent(timer); };
    sim.gameTimer.setEnabled(false);
    sim.clock.advance(c.extraTimeMs);
    sim.gameTimer.setEnabled(true);
    const auto& asked = sim.questions.asked;
    // Ends at the question, at a failure or at the time limit. If neither of the first two has
    // happened, the limit was reached, which is reported below.
    sim.clock.runUntil([&] { return !asked.empty() || !referee.failure.empty(); }, kLimitMs);

    Game game;
    game.simulatedMs = sim.clock.now();
    game.goals = sim.match.score[0] + sim.match.score[1];
    if (referee.failure.empty() && asked.empty()) {
        std::ostringstream out;
        out << "no game-over question within " << kLimitMs / 3'600'000 << " h of simulated time (game minute "
            << sim.match.gameMinutes << ", out-of-bounds code " << sim.match.outOfBounds << ", play state "
            << sim.match.playState << ", holder " << sim.match.discHolder << ", pick-up player "
            << sim.match.pickUpPlayer << ")";
        referee.failure = out.str();
    }
    if (referee.failure.empty()) {
        // Answered No: only the stall count may go on.
        const auto standingPositions = positionsOf(sim.match);
        // The referee still watches here, so the trace copied below also covers the time after the
        // game.
        sim.clock.runUntil([&] { return !referee.failure.empty(); }, kAfterGameOverMs);
        if (asked.size() != 1 || asked[0] != "GAME OVER|Start New Game?")
            referee.failure = "the game-over question was asked " + std::to_string(asked.size()) + " times";
        else if (positionsOf(sim.match) != standingPositions)
            referee.failure = "the match moved after the game was over";
    }
    game.trace = referee.trace;
    game.failure = referee.failure;
    return game;
}

class Soak : public ::testing::TestWithParam<RosterCase> {};

TEST_P(Soak, GamesStayConsistentEndAndReplay)
{
    const int games = gamesPerRoster();
    std::int64_t simulatedMs = 0;
    int goals = 0;
    int failed = 0;
    int played = 0;
    std::set<std::uint64_t> traces;
    std::uint64_t allTraces = 0; // printed, to show that a change left every game as it was
    // Gives up on a roster after three failed games, so that one fault does not fill the log with
    // thousands of messages.
    for (int g = 0; g < games && failed < 3; ++g, ++played) {
        const auto seed = static_cast<std::uint64_t>(g + 1);
        const Game game = play(seed, GetParam());
        simulatedMs += game.simulatedMs;
        goals += game.goals;
        traces.insert(game.trace);
        // XOR makes the result independent of the order of the games, but two equal traces cancel
        // out.
        allTraces ^= game.trace;
        if (!game.failure.empty()) {
            ADD_FAILURE() << "seed " << seed << ": " << game.failure;
            ++failed;
        } else if (g < kReplayedGames) {
            // Only the traces are compared, and the second run does not enter the totals.
            EXPECT_EQ(play(seed, GetParam()).trace, game.trace) << "seed " << seed << " did not replay its game";
        }
    }
    // A single game has nothing to differ from. With more, two distinct traces are enough.
    if (played > 1) {
        EXPECT_GT(traces.size(), 1u) << "every seed played the same game";
    }
    std::cout << "[   SOAK   ] " << GetParam().name << ": " << played << " games, " << goals << " goals, "
              << simulatedMs / 3'600'000.0 << " h of simulated time, trace " << std::hex << allTraces << std::dec
              << '\n';
}

// The roster's name becomes the last part of the test's name, so GoogleTest needs it to be unique
// and made of letters and digits, without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Rosters, Soak, ::testing::ValuesIn(rosters()),
                         [](const ::testing::TestParamInfo<RosterCase>& info) { return info.param.name; });

} // namespace
