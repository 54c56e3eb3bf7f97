// The timer rules that the match relies on, against the real QtTimer. A busy
// machine can make a timer late but never early, so nothing here needs it on time.
#include "window_fixture.h"

#include <QElapsedTimer>

using namespace ultimate;

namespace {

struct QtTimerTest : ::testing::Test {
    bool firesRepeatedly()
    {
        fired = 0;
        return eventually([this] { return fired >= 3; });
    }

    // Silent while a running timer of 1 ms fires several times.
    bool silent()
    {
        fired = 0;
        int beats = 0;
        QTimer running;
        QObject::connect(&running, &QTimer::timeout, [&beats] { ++beats; });
        running.start(1);
        return eventually([&] { return beats >= 5; }) && fired == 0;
    }

    int fired = 0;
    QtTimer timer{[this] { ++fired; }};
};

TEST_F(QtTimerTest, FiresOnlyWhileEnabledWithAnIntervalAboveZero)
{
    EXPECT_TRUE(silent());
    timer.setInterval(1);
    EXPECT_TRUE(firesRepeatedly());

    timer.setInterval(0);
    EXPECT_TRUE(silent());
    EXPECT_TRUE(timer.enabled());

    timer.setInterval(1);
    timer.setEnabled(false);
    EXPECT_TRUE(silent());
    EXPECT_EQ(timer.interval(), 1);
    timer.setInterval(2);
    EXPECT_TRUE(silent());

    timer.setEnabled(true);
    EXPECT_TRUE(firesRepeatedly());
}

TEST_F(QtTimerTest, EnablingARunningTimerLetsItsCountGoOn)
{
    timer.setInterval(300);
    EXPECT_TRUE(eventually([this] {
        timer.setEnabled(true);
        return fired > 0;
    }));
}

TEST_F(QtTimerTest, SettingTheIntervalStartsAFreshCount)
{
    timer.setInterval(300);
    QTest::qSleep(200);
    QElapsedTimer sinceSet;
    sinceSet.start();
    timer.setInterval(300);
    ASSERT_TRUE(eventually([this] { return fired > 0; }));
    EXPECT_GT(sinceSet.elapsed(), 250);
}

} // namespace
