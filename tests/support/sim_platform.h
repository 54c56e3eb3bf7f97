#pragma once
// Plain stand-ins for the platform: a scripted random source, a
// simulated clock whose timers fire in time order, pictures of fixed sizes,
// files in memory, a simple text measure and scripted answers. SimMatch puts
// them together with a Match.

#include "match.h"
#include "std_platform.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ultimate::sim {

// Draws come from a script; running dry fails the test (throws).
class ScriptedRandom : public RandomSource {
public:
    void push(std::initializer_list<double> draws) { script_.insert(script_.end(), draws); }
    void push(double draw) { script_.push_back(draw); }
    double next() override;
    std::size_t left() const { return script_.size(); }
    std::size_t drawn() const { return drawn_; }

private:
    std::deque<double> script_;
    std::size_t drawn_ = 0;
};

class SimClock;

class SimTimer : public IntervalTimer {
public:
    SimTimer(SimClock& clock, std::string name) : clock_(clock), name_(std::move(name)) {}
    void setEnabled(bool on) override;
    bool enabled() const override { return enabled_; }
    void setInterval(int ms) override;
    int interval() const override { return interval_; }
    bool running() const { return enabled_ && interval_ > 0; }
    std::int64_t due() const { return due_; }
    const std::string& name() const { return name_; }
    std::function<void()> onFire;

private:
    friend class SimClock;
    SimClock& clock_;
    std::string name_;
    bool enabled_ = true;
    int interval_ = 0;
    std::int64_t due_ = 0;
};

// Simulated milliseconds. Timers due at the same moment fire in the order they
// were made.
class SimClock {
public:
    SimTimer& makeTimer(const std::string& name);
    std::int64_t now() const { return now_; }
    // Fires every timer that falls due up to now + ms, in time order.
    void advance(std::int64_t ms);
    // Fires the next due timer, if any runs; false when none does.
    bool step();
    // Runs until stop() is true after an event, or until no timer runs, or
    // until limitMs has passed; true when stop() ended it.
    bool runUntil(const std::function<bool()>& stop, std::int64_t limitMs);
    // Called after every event that fires.
    std::function<void(const SimTimer&)> afterEvent;

private:
    SimTimer* nextDue();
    void fire(SimTimer& t);
    std::int64_t now_ = 0;
    std::vector<std::unique_ptr<SimTimer>> timers_;
};

class FixedPictures : public PictureFiles {
public:
    std::optional<PictureSize> load(const std::string& name) override;
    std::map<std::string, PictureSize> sizes{{"disc9.gif", {15, 7}},
                                             {"plVosa.gif", {33, 33}},
                                             {"plVosb.gif", {33, 33}},
                                             {"plBrea.gif", {33, 33}},
                                             {"plBreb.gif", {33, 33}}};
};

class MemoryFiles : public TextFiles {
public:
    std::optional<std::string> read(const std::string& name, std::size_t maxBytes) override;
    std::map<std::string, std::string> files;
};

// Every character is 3 pixels wide.
class SimpleMeasure : public TextMeasure {
public:
    double width(const std::string& text) override { return 3.0 * static_cast<double>(text.size()); }
};

class ScriptedQuestions : public UserQuestions {
public:
    bool askYesNo(const std::string& title, const std::string& text) override;
    void inform(const std::string& text) override { informed.push_back(text); }
    std::deque<bool> answers; // an empty script answers No
    std::vector<std::string> asked;
    std::vector<std::string> informed;
    std::function<void()> whileAsking;
};

// A roster file of fourteen ordinary players: jerseys 1..14, every rating 10.
std::string ordinaryRoster();
// A roster file built from one line of six ratings per player.
std::string rosterFile(const std::vector<std::array<int, 6>>& records);

// What the game ships with: the text of data/players.txt, and the sizes of the
// pictures in data/.
std::string bundledRoster();
FixedPictures bundledPictures();

// A match over the stand-ins above, initialised from a roster file.
struct SimMatch {
    explicit SimMatch(RandomSource& random, const std::string& rosterText = ordinaryRoster(),
                      FixedPictures pictureSizes = {});
    SimClock clock;
    FixedPictures pictures;
    MemoryFiles files;
    SimpleMeasure measure;
    ScriptedQuestions questions;
    SimTimer& stallTimer;
    SimTimer& gameTimer;
    SimTimer& playerTimer;
    SimTimer& discTimer;
    Match match;
};

} // namespace ultimate::sim
