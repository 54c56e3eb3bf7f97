// The main window offscreen: its layout, its timers, the Game menu, a click on
// a player, and the real message boxes.
#include "window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

using namespace ultimate;

namespace {

// Plays the user at the next message box, which blocks the test's own code:
// `act` is called with the open box again and again until it has closed it.
class AtMessageBox {
public:
    // The poll timer fires in whatever event loop is running, including the one a message box runs
    // while it blocks, and that is how `act` reaches a box the test itself cannot get to. The slot
    // holds `this`, so the object has to stay in place while the box is up; its end destroys the
    // timer and stops the polling.
    explicit AtMessageBox(std::function<void(QMessageBox&)> act)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this, act = std::move(act)] {
            // The cast gives null when no modal widget is open or when it is not a message box,
            // and that poll then does nothing.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The text is copied before `act` runs, because `act` may close the box. It stays
                // readable after the box is gone and also serves as the sign that a box was seen.
                text = box->text();
                act(*box);
            }
        });
        poll_.start(5);
    }
    bool waitUntilAnswered()
    {
        return eventually([this] { return !text.isEmpty(); });
    }

    QString text;

private:
    QTimer poll_;
};

QPoint centreOf(const FieldPicture& p) { return QRectF(p.left + 2, p.top + 2, p.width, p.height).center().toPoint(); }

TEST_F(WindowTest, LayoutBeforeTheFirstTick)
{
    EXPECT_EQ(window->windowTitle(), " ");
    window->show();
    // The field's 904 by 504 plus a margin of 8 on each side gives 920 by 520.
    EXPECT_EQ(window->centralWidget()->size(), QSize(920, 520));
    EXPECT_EQ(window->field()->geometry(), QRect(8, 8, 904, 504));
    EXPECT_EQ(window->centralWidget()->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(WindowTest, MenuBarKeepsTheSystemsFontAndColours)
{
    // A menu bar without a parent has the defaults, so comparing with it avoids fixed values that
    // would differ between systems.
    const QMenuBar plain;
    EXPECT_EQ(window->menuBar()->font(), plain.font());
    EXPECT_EQ(window->menuBar()->palette(), plain.palette());
}

TEST_F(WindowTest, EachTimerDrivesItsOwnPartOfTheMatch)
{
    EXPECT_EQ(m().gameTimer.interval(), 2000);
    EXPECT_EQ(m().playerTimer.interval(), 500);
    // With the game timer at 0 no minutes are counted, which the last check of this test relies
    // on.
    m().gameTimer.setInterval(0);
    ASSERT_TRUE(eventually([&] { return m().pullInPlay; })) << "the players' timer throws the pull";

    // The players are halted too, so what happens to the disc from here on comes from its own
    // timer. Its interval returning to 0 shows that the flight has ended.
    m().playerTimer.setInterval(0);
    m().discTimer.setInterval(1);
    EXPECT_TRUE(eventually([&] { return m().discTimer.interval() == 0; })) << "the disc timer brings it down";
    EXPECT_EQ(m().stallCount, 0);

    m().stallTimer.setInterval(1);
    EXPECT_TRUE(eventually([&] { return m().stallCount > 0; }));
    EXPECT_EQ(m().gameMinutes, 0);
}

TEST_F(WindowTest, GameOverAsksUnderTheFinalScoreAndFollowsTheAnswer)
{
    window->show();
    // Yes has to come first: it leaves a running game for the second round, while No leaves the
    // game timer off.
    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        AtMessageBox user([&](QMessageBox& box) {
            EXPECT_TRUE(window->windowTitle().endsWith("GAME TIME:     120:00"));
            EXPECT_EQ(box.windowTitle(), "GAME OVER");
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
            // Restores the normal pace before the answer is given. At 1 ms a game begun by Yes
            // could run through to 120 minutes again before the checks below.
            m().gameTimer.setInterval(2000);
            box.button(answer)->click();
        });
        // Each tick adds one minute, so 118 leaves two ticks until the title reads 120:00.
        m().gameMinutes = 118;
        m().gameTimer.setInterval(1);
        ASSERT_TRUE(user.waitUntilAnswered());
        EXPECT_EQ(user.text, "Start New Game?");
        const bool playsOn = answer == QMessageBox::Yes;
        EXPECT_EQ(m().gameMinutes < 120, playsOn);
        ASSERT_EQ(m().gameTimer.enabled(), playsOn);
    }
}

TEST_F(WindowTest, MessagesShowMarkupAsItWasTyped)
{
    const QString markup = "<img src=plVosa.gif>";
    AtMessageBox user([&](QMessageBox& box) {
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_TRUE(box.text().contains(markup));
        box.accept();
    });
    window->attributes->trigger();
    window->settings()->comboJer->setEditText(markup);
    window->settings()->Load->click();
    // Taking the text out empties it, so the check after showError cannot pass on this first
    // message. No wait is needed, as click() returns only once the box is closed.
    EXPECT_EQ(std::exchange(user.text, {}), "Jersey number: \"" + markup + "\" is not a number.");

    showError(markup.toStdString());
    EXPECT_EQ(user.text, markup);
}

TEST_F(WindowTest, DialogToldToCloseUnderItsOwnMessageWaitsForTheAnswer)
{
    for (const auto button : {&Settings::Load, &Settings::cmdApply}) {
        window->player_Click(3);
        // A QPointer turns null when the dialog is deleted, which lets the test see the deletion
        // without touching freed memory.
        const QPointer<Settings> dialog = window->settings();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        dialog->comboJer->setEditText("99");
        dialog->txtHands->setText("bad");

        int looks = 0;
        AtMessageBox user([&](QMessageBox& box) {
            // The first poll presses Done, which works despite the modal box because click() sends
            // no mouse event. Polls two and three only let time pass, and the fourth checks that
            // the dialog is still there and closes the box.
            if (++looks == 1)
                dialog->cmdDone->click();
            // A few rounds of the box's event loop, in which a deletion would happen.
            if (looks < 4)
                return;
            EXPECT_TRUE(dialog->isVisible());
            box.accept();
        });
        (dialog.data()->*button)->click();

        EXPECT_FALSE(user.text.isEmpty());
        EXPECT_TRUE(eventually([&] { return dialog.isNull(); }));
    }
}

TEST_F(WindowTest, DialogIsAWindowOfItsOwnThatEndsWithTheProgram)
{
    window->attributes->trigger();
    const QPointer<Settings> dialog = window->settings();
    // Without a parent, Qt's ownership does not delete the dialog along with the window, so the
    // window has to see to it.
    EXPECT_EQ(dialog->parentWidget(), nullptr);
    window.reset();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(WindowTest, EveryStartPlaysOtherGames)
{
    const auto pullingTeams = [] {
        Ultimate started;
        // If each pull were an even choice between two teams, two independent runs of 64 would
        // agree by chance once in 2^64.
        std::vector<int> teams(64);
        for (int& team : teams) {
            started.gameNew->trigger();
            team = started.match().possession;
        }
        return teams;
    };
    EXPECT_NE(pullingTeams(), pullingTeams());
}

TEST_F(WindowTest, ScoreboardShowsInTheTitle)
{
    m().gameTimer_Timer();
    window->refresh();
    EXPECT_EQ(window->windowTitle().toStdString(), m().title);
    EXPECT_TRUE(window->windowTitle().endsWith("GAME TIME:     1:00"));
}

TEST_F(WindowTest, GameMenuItemsAndShortcuts)
{
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), "&Game");
    QStringList items;
    // A separator is listed as "-", anything else as text, bar and shortcut; an item without a
    // shortcut ends in the bare bar, as in "E&xit|".
    for (QAction* a : menus[0]->menu()->actions())
        items << (a->isSeparator() ? "-" : a->text() + "|" + a->shortcut().toString());
    EXPECT_EQ(items, QStringList({"&New|Ctrl+N", "Player &Attributes|Ctrl+C", "-", "&About|", "-", "E&xit|"}));
}

TEST_F(WindowTest, NewGameLinesEveryoneUpAgain)
{
    m().setPlayerPos(3, 200, 120, false);
    window->gameNew->trigger();
    EXPECT_EQ(m().plX[3], 60);
    EXPECT_EQ(m().gameMinutes, 0);
}

TEST_F(WindowTest, ClickOnAPlayerOpensTheDialogWithHimLoaded)
{
    window->show();
    QTest::mouseClick(window->field(), Qt::LeftButton, {}, centreOf(m().player[9]));
    ASSERT_NE(window->settings(), nullptr);
    EXPECT_TRUE(window->settings()->isVisible());
    EXPECT_EQ(window->settings()->plShown, 9);
    EXPECT_EQ(window->settings()->txtPlName->text().toStdString(), m().roster.getNam(9));

    // Opening it again from the menu keeps what it shows.
    window->attributes->trigger();
    EXPECT_EQ(window->settings()->plShown, 9);
}

TEST_F(WindowTest, ClickOnAPlayerWhoseNumberALowerIndexWearsLoadsTheLowerIndex)
{
    // Both players now wear 77, so the number alone no longer tells them apart and the lookup
    // settles on index 2.
    Roster::cell(m().roster.jer, 12) = Roster::cell(m().roster.jer, 2) = 77;
    window->player_Click(12);
    ASSERT_NE(window->settings(), nullptr);
    EXPECT_EQ(window->settings()->comboJer->currentText(), " 77");
    EXPECT_EQ(window->settings()->plShown, 2);
    EXPECT_EQ(window->settings()->txtPlName->text().toStdString(), m().roster.getNam(2));
}

TEST_F(WindowTest, TheMatchRunsOnWhileTheAboutBoxIsShown)
{
    window->show();
    window->gameAbout->trigger();
    EXPECT_TRUE(eventually([&] { return window->windowTitle().contains("GAME TIME:") && !m().pullPending; }));
    EXPECT_TRUE(window->aboutBox()->isVisible());
}

TEST_F(WindowTest, ClickBelongsToThePlayerUnderThePress)
{
    // Keeps the players where they are, so that the points worked out below stay valid through the
    // presses and releases.
    m().playerTimer.setInterval(0);
    window->show();
    const QPoint onHim = centreOf(m().player[9]);
    const QPoint onTheGrass(450, 20);
    const auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(window->field(), Qt::LeftButton, {}, from);
        QTest::mouseRelease(window->field(), Qt::LeftButton, {}, to);
    };
    drag(onTheGrass, onHim);
    drag(onHim, onTheGrass);
    QTest::mouseClick(window->field(), Qt::RightButton, {}, onHim);
    EXPECT_EQ(window->settings(), nullptr);

    // He runs on and somebody else takes his place before the release.
    QTest::mousePress(window->field(), Qt::LeftButton, {}, onHim);
    // Player 3 must be put on 9's spot before 9 is moved, since the position is read from 9. The
    // release then lands on 3's picture but still counts for 9, who was under the press.
    m().setPlayerPos(3, m().plX[9], m().plY[9], false);
    m().setPlayerPos(9, 200, 100, false);
    QTest::mouseRelease(window->field(), Qt::LeftButton, {}, onHim);
    ASSERT_NE(window->settings(), nullptr);
    EXPECT_EQ(window->settings()->plShown, 9);
}

TEST_F(WindowTest, FrontmostPictureTakesTheClick)
{
    m().setPlayerPos(2, 100, 100, false);
    m().setPlayerPos(11, 102, 100, false);
    // At 2.5 pixels a unit, the pictures start at x 250 and 255, so the point (260, 255) lies on
    // both. Player 11 was placed last and is in front; placing 2 again, even on the same spot,
    // brings him forward.
    EXPECT_EQ(window->field()->playerAt(QPointF(2.5 * 102 + 5, 250 + 5)), 11);
    m().setPlayerPos(2, 100, 100, false);
    EXPECT_EQ(window->field()->playerAt(QPointF(2.5 * 102 + 5, 250 + 5)), 2);
}

TEST_F(WindowTest, AboutShowsTheSameBoxEachTime)
{
    window->gameAbout->trigger();
    AboutBox* box = window->aboutBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    box->hide();
    window->gameAbout->trigger();
    EXPECT_EQ(window->aboutBox(), box);
    EXPECT_TRUE(box->isVisible());
}

} // namespace
