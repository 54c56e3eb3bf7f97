// The match model on its own: one players' tick, one disc tick and one whole
// game, on the simulated clock with the program's roster and picture sizes.
//
// A tick changes the state it runs on, so the ticks are measured as they come
// in continuous play: each timer's handler is wrapped and timed by itself,
// and the benchmark reports that as its manual time. The CPU column of the
// tick benchmarks also holds the events between the measured ticks; read the
// Time column.
#include "sim_platform.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <sstream>

using namespace ultimate;
using namespace ultimate::sim;

namespace {

using Clock = std::chrono::steady_clock;

// Every game ends well within this much simulated time; the clock stands still
// while the disc is out of bounds, so a game has no fixed length.
constexpr std::int64_t kGameLimitMs = 3LL * 3600 * 1000;
constexpr double kGameAimMs = 1.0;

// Endless play: every game-over question is answered Yes, so a new game
// follows at once and the ticks never run out.
struct EndlessPlay {
    explicit EndlessPlay(std::uint64_t seed) : random(seed), sim(random, bundledRoster(), bundledPictures())
    {
        sim.questions.whileAsking = [this] {
            sim.questions.answers.push_back(true);
            sim.questions.asked.clear();
        };
    }
    // Wraps a timer's handler so that each call it makes while `counts` holds
    // at the start of the call is timed into `last`.
    void measure(SimTimer& timer, void (Match::*handler)(), std::function<bool(const Match&)> counts)
    {
        timer.onFire = [this, handler, counts = std::move(counts)] {
            const bool counted = counts(sim.match);
            const Clock::time_point start = Clock::now();
            (sim.match.*handler)();
            const Clock::time_point end = Clock::now();
            if (counted) {
                last = std::chrono::duration<double>(end - start).count();
                measured = true;
            }
        };
    }
    // Runs the clock until the next measured call; false if nothing runs.
    bool next()
    {
        measured = false;
        while (!measured)
            if (!sim.clock.step())
                return false;
        return true;
    }

    StdRandom random;
    SimMatch sim;
    double last = 0;
    bool measured = false;
};

void runTicks(benchmark::State& state, EndlessPlay& play)
{
    for (auto _ : state) {
        if (!play.next()) {
            state.SkipWithError("no timer runs any more");
            break;
        }
        state.SetIterationTime(play.last);
    }
}

// The branches of the players' tick, by the state at its start.
bool pullDue(const Match& m) { return m.playState == kLoose && m.pullPending; }
bool looseDisc(const Match& m) { return m.playState == kLoose && !m.pullPending; }
bool passInTheAir(const Match& m) { return m.playState == kControlled && m.discHolder == kNobody; }
bool discHeld(const Match& m) { return m.playState == kControlled && m.discHolder != kNobody; }

void playersTick(benchmark::State& state, bool (*branch)(const Match&))
{
    EndlessPlay play(1);
    play.measure(play.sim.playerTimer, &Match::playerTimer_Timer, branch);
    runTicks(state, play);
}

void discTick(benchmark::State& state, bool pull)
{
    EndlessPlay play(2);
    play.measure(play.sim.discTimer, &Match::discTimer_Timer, [pull](const Match& m) { return m.pullInPlay == pull; });
    runTicks(state, play);
}

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One game from the start-up to the game-over question (answered No), a new
// seed each time. Setting up the match is left out.
void wholeGame(benchmark::State& state)
{
    std::uint64_t seed = 0;
    double cpu = 0;
    std::int64_t playersTicks = 0;
    std::int64_t discTicks = 0;
    std::int64_t simulatedMs = 0;
    std::unique_ptr<StdRandom> random;
    std::unique_ptr<SimMatch> sim;
    for (auto _ : state) {
        state.PauseTiming();
        random = std::make_unique<StdRandom>(++seed);
        sim = std::make_unique<SimMatch>(*random, bundledRoster(), bundledPictures());
        sim->clock.afterEvent = [&](const SimTimer& t) {
            playersTicks += &t == &sim->playerTimer;
            discTicks += &t == &sim->discTimer;
        };
        const auto& asked = sim->questions.asked;
        state.ResumeTiming();

        const double start = threadCpuSeconds();
        const bool over = sim->clock.runUntil([&] { return !asked.empty(); }, kGameLimitMs);
        cpu += threadCpuSeconds() - start;
        if (!over) {
            state.SkipWithError("a game did not end");
            break;
        }
        simulatedMs += sim->clock.now();
    }
    const auto games = static_cast<double>(state.iterations());
    state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    state.counters["players_ticks"] = benchmark::Counter(static_cast<double>(playersTicks) / games);
    state.counters["disc_ticks"] = benchmark::Counter(static_cast<double>(discTicks) / games);
    state.counters["sim_s"] = benchmark::Counter(static_cast<double>(simulatedMs) / 1000.0 / games);
    const double cpuMs = games > 0 ? 1000.0 * cpu / games : 0;
    std::ostringstream label;
    label.precision(3);
    label << cpuMs << " ms CPU a game, aim under " << kGameAimMs << " ms: " << (cpuMs < kGameAimMs ? "met" : "MISSED");
    state.SetLabel(label.str());
}

// The rare situations get a fixed number of ticks: the play between two of
// them costs far more than they do, and the run would take minutes.
BENCHMARK_CAPTURE(playersTick, any, [](const Match&) { return true; })->UseManualTime()->MinTime(0.2);
BENCHMARK_CAPTURE(playersTick, pull, pullDue)->UseManualTime()->Iterations(5000);
BENCHMARK_CAPTURE(playersTick, loose_disc, looseDisc)->UseManualTime()->MinTime(0.2);
BENCHMARK_CAPTURE(playersTick, pass_in_the_air, passInTheAir)->UseManualTime()->Iterations(20000);
BENCHMARK_CAPTURE(playersTick, disc_held, discHeld)->UseManualTime()->MinTime(0.2);
BENCHMARK_CAPTURE(discTick, pass, false)->UseManualTime()->MinTime(0.2);
BENCHMARK_CAPTURE(discTick, pull, true)->UseManualTime()->Iterations(50000);
BENCHMARK(wholeGame)->Unit(benchmark::kMillisecond);

} // namespace
