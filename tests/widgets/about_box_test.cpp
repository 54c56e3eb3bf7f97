// The about window: which keys and clicks hide it, and that hiding never
// destroys it or moves it.

#include "about_box.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace ultimate;

namespace {

// Owns one about window per test. The QPointer turns null by itself if the window is destroyed,
// which is how the tests notice a deletion and why TearDown() can delete it in either case.
class AboutBoxTest : public ::testing::Test {
protected:
    void TearDown() override { delete box; }

    void showIt()
    {
        box->show();
        box->activateWindow();
        // A failed assertion here leaves only this helper, not the calling test, which then goes
        // on and fails at its own checks.
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    }

    // A hidden window must still be there once deferred deletions have run.
    void expectHiddenNotGone()
    {
        // deleteLater() only posts an event. Without delivering it here, a window about to be
        // destroyed would still look alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(box.isNull());
        EXPECT_FALSE(box->isVisible());
    }

    QPointer<AboutBox> box = new AboutBox;
};

// Return, Escape and Space count as typing a character, since Qt gives their key events a text,
// just like a letter.
TEST_F(AboutBoxTest, AKeyThatTypesACharacterHidesIt)
{
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{{Qt::Key_A, Qt::NoModifier},
                                                                      {Qt::Key_A, Qt::ShiftModifier},
                                                                      {Qt::Key_Space, Qt::NoModifier},
                                                                      {Qt::Key_Return, Qt::NoModifier},
                                                                      {Qt::Key_Escape, Qt::NoModifier}};
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        // Shown again on each round, because the key before has hidden it.
        showIt();
        QTest::keyClick(box, key, modifiers);
        expectHiddenNotGone();
    }
}

TEST_F(AboutBoxTest, KeysWithoutACharacterLeaveItShown)
{
    // Shown once for all keys: if one of them hid the window, the checks for the keys after it
    // would fail as well.
    showIt();
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_F1, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Delete}) {
        QTest::keyClick(box, key);
        EXPECT_TRUE(box->isVisible()) << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(AboutBoxTest, OnlyAClickOnTheFrameItselfHidesIt)
{
    struct Case {
        const char* what;
        // A function rather than a pointer, because the table is built without reference to a
        // particular window; the target is looked up at the moment of the click.
        QWidget* (*target)(AboutBox&);
        // QPoint(0, 0) is null too, so a target's top-left corner cannot be clicked through this
        // table.
        QPoint at; // null: the target's centre
        bool hides;
    };
    const std::vector<Case> cases{
        {"frame", [](AboutBox& b) -> QWidget* { return b.Frame1; }, QPoint(12, 12), true},
        {"frame between the lines", [](AboutBox& b) -> QWidget* { return b.Frame1; }, QPoint(300, 200), true},
        {"logo", [](AboutBox& b) -> QWidget* { return b.imgLogo; }, QPoint(), false},
        {"name", [](AboutBox& b) -> QWidget* { return b.lblNameOfProgram; }, QPoint(), false},
        {"place", [](AboutBox& b) -> QWidget* { return b.lblPlace; }, QPoint(), false},
        {"press any key", [](AboutBox& b) -> QWidget* { return b.pressAnyKey; }, QPoint(), false},
        {"margin around the frame", [](AboutBox& b) -> QWidget* { return &b; }, QPoint(4, 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showIt();
        QTest::mouseClick(c.target(*box), Qt::LeftButton, {}, c.at);
        if (c.hides)
            expectHiddenNotGone();
        else
            EXPECT_TRUE(box->isVisible());
    }
}

TEST_F(AboutBoxTest, FirstShownCentredAndLaterShownWhereItWas)
{
    showIt();
    EXPECT_EQ(box->size(), QSize(473, 259));
    EXPECT_EQ(box->frameGeometry().center(), box->screen()->geometry().center());
    showIt();
    EXPECT_TRUE(box->isVisible()) << "showing it again leaves it shown";

    // The window is moved away from the centre, hidden by a key and shown again; centring it on
    // each showing would lose the position (10, 20).
    box->move(10, 20);
    QTest::keyClick(box, Qt::Key_X);
    showIt();
    EXPECT_EQ(box->pos(), QPoint(10, 20));
}

// The pixmap keeps the logo's own 180 by 119 pixels while the label is 201 by 143, so the
// stretching is left to the label.
TEST_F(AboutBoxTest, ShowsTheBuiltInLogoStretched)
{
    EXPECT_EQ(box->imgLogo->pixmap().size(), QSize(180, 119));
    EXPECT_EQ(box->imgLogo->size(), QSize(201, 143));
    EXPECT_TRUE(box->imgLogo->hasScaledContents());
}

} // namespace
