/*
 * Lets a test run a match without real time, chance, files or message boxes. SimClock owns the
 * timers and moves its time straight from one due moment to the next, calling each timer's handler
 * on the way, so hours of play cost no waiting. Random draws and answers are taken from queues the
 * test fills beforehand. SimMatch wires the four timers to the match's handlers and supplies the
 * roster before it initialises the match.
 */
#include "sim_platform.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace ultimate::sim {

double ScriptedRandom::next()
{
    // Counted before the check, so the message names the draw that failed: with a script of two
    // values the third call reports draw 3.
    ++drawn_;
    if (script_.empty())
        throw std::logic_error("random source drawn from beyond its script (draw " + std::to_string(drawn_) + ")");
    const double draw = script_.front();
    script_.pop_front();
    return draw;
}

void SimTimer::setEnabled(bool on)
{
    // Enabling a timer that is already enabled keeps its count. At an interval of 100 set at time
    // 0, enabling again at 60 still fires at 100, but disabling and enabling at 60 fires at 160.
    if (on && !enabled_)
        due_ = clock_.now() + interval_;
    enabled_ = on;
}

void SimTimer::setInterval(int ms)
{
    // Setting an interval starts a fresh count even if the value is unchanged. With 0 the old due
    // time stays but is ignored, since running() is then false.
    interval_ = ms;
    if (ms > 0)
        due_ = clock_.now() + ms;
}

SimTimer& SimClock::makeTimer(const std::string& name)
{
    // Each timer has its own heap allocation, so references handed out earlier survive when the
    // vector grows.
    timers_.push_back(std::make_unique<SimTimer>(*this, name));
    return *timers_.back();
}

SimTimer* SimClock::nextDue()
{
    SimTimer* next = nullptr;
    // The strict comparison keeps the earlier-made timer when two are due at the same moment.
    for (auto& t : timers_)
        if (t->running() && (next == nullptr || t->due_ < next->due_))
            next = t.get();
    return next;
}

void SimClock::fire(SimTimer& t)
{
    now_ = t.due_;
    // The next due time is set before the handler runs, so a handler that calls setInterval() has
    // the last word.
    t.due_ += t.interval_;
    if (t.onFire)
        t.onFire();
    if (afterEvent)
        afterEvent(t);
}

void SimClock::advance(std::int64_t ms)
{
    const std::int64_t until = now_ + ms;
    // The next timer is looked up afresh after each event, because a handler may start, stop or
    // re-time others. A 10 ms timer and advance(25) from 0 give events at 10 and 20, then the
    // clock rests at 25.
    for (SimTimer* t = nextDue(); t != nullptr && t->due_ <= until; t = nextDue())
        fire(*t);
    now_ = until;
}

bool SimClock::step()
{
    SimTimer* t = nextDue();
    if (t == nullptr)
        return false;
    fire(*t);
    return true;
}

bool SimClock::runUntil(const std::function<bool()>& stop, std::int64_t limitMs)
{
    // When this returns false the clock stays at the last event fired; unlike advance(), it is not
    // moved on to the limit.
    const std::int64_t until = now_ + limitMs;
    for (SimTimer* t = nextDue(); t != nullptr && t->due_ <= until; t = nextDue()) {
        fire(*t);
        if (stop())
            return true;
    }
    return false;
}

std::optional<PictureSize> FixedPictures::load(const std::string& name)
{
    const auto it = sizes.find(name);
    if (it == sizes.end())
        return std::nullopt;
    return it->second;
}

std::optional<std::string> MemoryFiles::read(const std::string& name, std::size_t maxBytes)
{
    const auto it = files.find(name);
    if (it == files.end())
        return std::nullopt;
    return it->second.substr(0, maxBytes);
}

bool ScriptedQuestions::askYesNo(const std::string& title, const std::string& text)
{
    // The question is recorded before the hook runs and the answer is taken after it, so the hook
    // can inspect the one and still supply the other.
    asked.push_back(title + "|" + text);
    if (whileAsking)
        whileAsking();
    if (answers.empty())
        return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

std::string rosterFile(const std::vector<std::array<int, 6>>& records)
{
    std::ostringstream out;
    int n = 0;
    for (const auto& r : records) {
        out << r[0] << ',' << r[1] << ',' << r[2] << ',' << r[3] << ',' << r[4] << ',' << r[5] << ", Player" << ++n
            << '\n';
    }
    return out.str();
}

std::string ordinaryRoster()
{
    std::vector<std::array<int, 6>> records;
    for (int i = 0; i < kPlayers; ++i)
        records.push_back({i + 1, 10, 10, 10, 10, 10});
    return rosterFile(records);
}

namespace {

std::string bundledFile(const std::string& name)
{
    return StdTextFiles().read(ULTIMATE_DATA_DIR "/" + name, std::string::npos).value();
}

} // namespace

std::string bundledRoster() { return bundledFile("players.txt"); }

FixedPictures bundledPictures()
{
    FixedPictures pictures;
    for (auto& [name, size] : pictures.sizes) {
        // A GIF has its width and height behind a six-byte signature, low byte first.
        const std::string gif = bundledFile(name);
        // For example, bytes 44 and 1 give 44 + 256 * 1 = 300. A file that is too short makes at()
        // throw.
        const auto byte = [&gif](std::size_t i) { return static_cast<unsigned char>(gif.at(i)); };
        size = {byte(6) + 256 * byte(7), byte(8) + 256 * byte(9)};
    }
    return pictures;
}

SimMatch::SimMatch(RandomSource& random, const std::string& rosterText, FixedPictures pictureSizes)
    : pictures(std::move(pictureSizes)),
      stallTimer(clock.makeTimer("stall")),
      gameTimer(clock.makeTimer("game")),
      playerTimer(clock.makeTimer("player")),
      discTimer(clock.makeTimer("disc")),
      match(MatchPlatform{random, pictures, files, measure, questions, stallTimer, gameTimer, playerTimer, discTimer})
{
    stallTimer.onFire = [this] { match.stallTimer_Timer(); };
    gameTimer.onFire = [this] { match.gameTimer_Timer(); };
    playerTimer.onFire = [this] { match.playerTimer_Timer(); };
    discTimer.onFire = [this] { match.discTimer_Timer(); };
    // The roster must be in place before init(), and the handlers are wired by then too. They
    // capture this, so the object must stay where it was built.
    files.files["players.txt"] = rosterText;
    match.init();
}

} // namespace ultimate::sim
