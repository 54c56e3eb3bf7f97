// A speed applied in the attributes dialog is in force at the match's very
// next players' tick: two identical matches part at that tick, and only the
// edited player moves differently.

#include "settings.h"
#include "sim_platform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace ultimate;
using namespace ultimate::sim;

namespace {

// How far player p's picture moved from where it stood.
double moved(double fromX, double fromY, const Match& after, int p)
{
    return std::hypot(after.plX[p] - fromX, after.plY[p] - fromY);
}

TEST(SettingsInTheMatch, AnAppliedSpeedIsUsedByTheNextPlayersTick)
{
    StdRandom randomA(7);
    StdRandom randomB(7);
    SimMatch edited(randomA);
    SimMatch control(randomB);
    edited.clock.advance(500); // the first players' tick throws the pull
    control.clock.advance(500);
    ASSERT_FALSE(edited.match.pullPending);
    const int runner = edited.match.toPickUp(edited.match.throwTo.x, edited.match.throwTo.y);

    const auto dlg = std::make_unique<Settings>(
        edited.match.roster, [&](int i) { return edited.match.picName(i); }, edited.questions);
    dlg->show();
    QTest::keyClicks(dlg->comboJer, QString::number(edited.match.roster.getJer(runner)));
    QTest::keyClick(dlg->comboJer, Qt::Key_Return);
    ASSERT_EQ(dlg->plShown, runner);
    QTest::keyClick(dlg->txtPlSpeed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dlg->txtPlSpeed, "20");
    QTest::mouseClick(dlg->cmdApply, Qt::LeftButton);

    const double fromX = edited.match.plX[runner];
    const double fromY = edited.match.plY[runner];
    edited.clock.advance(500);
    control.clock.advance(500);

    // Rating 10 steps 7.5 units (a diagonal step a tenth more or less);
    // rating 20 steps twice as far, unless the edge of the field or the
    // target cuts the step short.
    const double slow = moved(fromX, fromY, control.match, runner);
    const double fast = moved(fromX, fromY, edited.match, runner);
    EXPECT_GT(slow, 6.5);
    EXPECT_LT(slow, 8.5);
    EXPECT_GT(fast, slow + 1.0);
    for (int p = 0; p < kPlayers; ++p) {
        if (p != runner) {
            EXPECT_EQ(edited.match.plX[p], control.match.plX[p]) << "player " << p;
            EXPECT_EQ(edited.match.plY[p], control.match.plY[p]) << "player " << p;
        }
    }
}

} // namespace
