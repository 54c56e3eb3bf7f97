// Painting the field offscreen, in the program's own main window: a full
// repaint, and what a players' tick costs to show (the field's sync plus the
// paint of the region it marked).
//
// No event loop runs, so the window's Qt timers never fire: the benchmark
// plays the match itself, on the timers' schedule, and delivers the window's
// pending paint straight after each event as the event loop would.
#include "fonts.h"
#include "sim_platform.h"
#include "ultimate.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPaintEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>

using namespace ultimate;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFullRepaintAimMs = 2.0;
constexpr int kDiscTicksPerPlayersTick = kPlayerTickMs / kDiscTickMs;
constexpr int kPlayersTicksPerClockTick = kGameTickMs / kPlayerTickMs;
// Some play before measuring, so that the players stand spread over the field.
constexpr int kWarmUpTicks = 40;

// Counts the pixels the field paints.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<double>(r.width()) * r.height();
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
    double pixels = 0;
    int paints = 0;
};

class Play {
public:
    Play() : window_(std::make_unique<StdRandom>(1))
    {
        window_.show();
        QCoreApplication::processEvents();
        for (int i = 0; i < kWarmUpTicks; ++i) {
            beforePlayersTick();
            window_.match().playerTimer_Timer();
            show();
        }
    }

    Ultimate& window() { return window_; }
    Match& match() { return window_.match(); }

    // The window's refresh after an event, and the paint it schedules.
    void show()
    {
        window_.refresh();
        QCoreApplication::sendPostedEvents(&window_, QEvent::UpdateRequest);
    }

    // The events that fall due between two players' ticks, each shown.
    void beforePlayersTick()
    {
        Match& m = match();
        if (m.stallTimer.interval() > 0)
            m.stallTimer_Timer();
        if (++playersTicks_ % kPlayersTicksPerClockTick == 0) {
            clockTick();
            show();
        }
        for (int i = 0; i < kDiscTicksPerPlayersTick && m.discTimer.enabled() && m.discTimer.interval() > 0; ++i) {
            m.discTimer_Timer();
            show();
        }
    }

private:
    // The last tick of a game would ask its question in a modal box; start
    // the next game instead, as a Yes would.
    void clockTick()
    {
        Match& m = match();
        if (m.gameMinutes >= kGameLengthMinutes - 1 && m.outOfBounds == kInBounds)
            m.newGame();
        else
            m.gameTimer_Timer();
    }

    Ultimate window_;
    int playersTicks_ = 0;
};

std::string aimLabel(double ms, double aimMs)
{
    std::ostringstream label;
    label.precision(3);
    label << ms << " ms, aim under " << aimMs << " ms: " << (ms < aimMs ? "met" : "MISSED");
    return label.str();
}

// Times the loop itself for the label, as the figure the aim is about.
template <typename Repaint>
void timeRepaints(benchmark::State& state, Repaint repaint)
{
    const Clock::time_point start = Clock::now();
    for (auto _ : state)
        repaint();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const auto repaints = static_cast<double>(state.iterations());
    state.counters["repaints/s"] = benchmark::Counter(repaints, benchmark::Counter::kIsRate);
    state.SetLabel(aimLabel(ms / repaints, kFullRepaintAimMs));
}

// The whole field painted into an image by the field's own paint.
void fullRepaintIntoImage(benchmark::State& state)
{
    Play play;
    FieldView* field = play.window().field();
    QImage image(field->size(), QImage::Format_ARGB32_Premultiplied);
    timeRepaints(state, [&] {
        field->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    });
}

// The whole field repainted in the shown window, through its backing store.
void fullRepaintInWindow(benchmark::State& state)
{
    Play play;
    FieldView* field = play.window().field();
    timeRepaints(state, [field] { field->repaint(); });
}

// One players' tick shown: the tick itself is left out; the window's refresh
// and the paint of what it marked are timed.
void playersTickRepaint(benchmark::State& state)
{
    Play play;
    PaintCounter counter;
    play.window().field()->installEventFilter(&counter);
    double paintedPixels = 0;
    for (auto _ : state) {
        play.beforePlayersTick();
        play.match().playerTimer_Timer();
        counter.pixels = 0;
        const Clock::time_point start = Clock::now();
        play.show();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        paintedPixels += counter.pixels;
    }
    if (counter.paints == 0)
        state.SkipWithError("the field was never painted");
    state.counters["px/tick"] = benchmark::Counter(paintedPixels, benchmark::Counter::kAvgIterations);
}

BENCHMARK(fullRepaintIntoImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(fullRepaintInWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(playersTickRepaint)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Before the application: the platform is chosen when it starts.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    installFontSubstitutes();
    // The program reads its roster and pictures from the current directory.
    if (!QDir::setCurrent(ULTIMATE_DATA_DIR)) {
        std::cerr << "paint_bench: cannot enter " << ULTIMATE_DATA_DIR << '\n';
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
