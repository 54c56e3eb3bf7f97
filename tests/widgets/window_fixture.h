#pragma once
// The real main window on the bundled files, playing a seeded match.

#include "sim_platform.h"
#include "ultimate.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ultimate {

// Runs the event loop until the condition holds; false only after a wait that
// no busy machine needs.
template <typename Condition>
bool eventually(Condition holds)
{
    return QTest::qWaitFor(holds, 20'000);
}

struct WindowTest : ::testing::Test {
    WindowTest()
    {
        QDir::setCurrent(ULTIMATE_DATA_DIR);
        window = std::make_unique<Ultimate>(std::make_unique<StdRandom>(1));
    }
    Match& m() { return window->match(); }

    std::unique_ptr<Ultimate> window;
};

} // namespace ultimate
