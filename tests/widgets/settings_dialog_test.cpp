// The attributes dialog driven as a user drives it: keys, Alt+letters and
// clicks, with a small roster set up in the tables and a recording stand-in
// for the message boxes.

#include "settings.h"
#include "sim_platform.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

using namespace ultimate;

namespace {

// Jersey 12 is worn by players 3 and 8; " 12" stands in the list before " 1".
constexpr std::array<std::int16_t, kPlayers> kJerseys{7, -3, 0, 12, 5, 23, 88, 1, 12, 45, 9, 31, 2, 77};

// Every player's ratings differ from everybody else's, so the boxes tell who
// was loaded.
Roster testRoster()
{
    Roster r;
    for (int pl = 0; pl < kPlayers; ++pl) {
        // The offsets keep the columns apart as well as the players. Player 4, who wears 5 and is
        // used by most tests, has speed 4, distance 24, accuracy 44, reaction -4 and hands 64.
        const auto n = static_cast<std::int16_t>(pl);
        Roster::cell(r.jer, pl) = kJerseys[static_cast<std::size_t>(pl)];
        Roster::cell(r.spe, pl) = n;
        Roster::cell(r.dis, pl) = static_cast<std::int16_t>(n + 20);
        Roster::cell(r.acc, pl) = static_cast<std::int16_t>(n + 40);
        Roster::cell(r.rea, pl) = static_cast<std::int16_t>(-n);
        Roster::cell(r.han, pl) = static_cast<std::int16_t>(n + 60);
        r.setNam(pl, "Player" + std::to_string(pl));
    }
    return r;
}

// Compares whole tables, so a change to a player the test did not touch is noticed too.
bool sameRoster(const Roster& a, const Roster& b)
{
    return a.jer == b.jer && a.nam == b.nam && a.spe == b.spe && a.dis == b.dis && a.acc == b.acc && a.rea == b.rea &&
           a.han == b.han;
}

// Runs each test in a temporary directory of its own, holding copies of the data files, because
// pictures are named by bare file names. The roster and the recorded messages outlive a dialog, so
// a test can open several in turn on the same data.
class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const QString& name : QDir(QStringLiteral(ULTIMATE_DATA_DIR)).entryList(QDir::Files))
            QFile::copy(QStringLiteral(ULTIMATE_DATA_DIR "/") + name, dir.filePath(name));
        // The left column is red and the right one blue, so a stretched picture can be told by its
        // corners.
        QImage stripes(2, 2, QImage::Format_RGB32);
        stripes.setPixelColor(0, 0, Qt::red);
        stripes.setPixelColor(0, 1, Qt::red);
        stripes.setPixelColor(1, 0, Qt::blue);
        stripes.setPixelColor(1, 1, Qt::blue);
        ASSERT_TRUE(stripes.save(dir.filePath(QStringLiteral("stripes.png"))));
        // The current directory belongs to the whole process, so it is remembered here and put
        // back in TearDown(), before the temporary directory is removed with the fixture.
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }

    void TearDown() override
    {
        delete dlg;
        QDir::setCurrent(previousDir);
    }

    Settings& open()
    {
        // Any earlier dialog goes first, which lets loops call open() for each case. Messages
        // already recorded stay, so cases that expect one clear the list themselves.
        delete dlg;
        // The picture is looked up on demand by player index; at() throws for an index the map
        // lacks.
        dlg = new Settings(
            roster, [this](int pl) { return pictures.at(pl); }, questions);
        dlg->show();
        dlg->activateWindow();
        // ASSERT_TRUE would not compile here, since it returns without a value and this function
        // returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dlg));
        return *dlg;
    }

    // Select all, wipe, type: what a user does to replace a box's text.
    static void retype(QWidget* box, const QString& text)
    {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    // Sent to whatever has the focus, as a real key press would be; a widget must therefore have
    // the focus at that moment.
    static void pressAlt(Qt::Key letter) { QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier); }

    void lookUp(const QString& typed)
    {
        retype(dlg->comboJer, typed);
        QTest::keyClick(dlg->comboJer, Qt::Key_Return);
    }

    // The order must match storedValues(), because the two lists are compared element by element.
    std::vector<QString> boxes() const
    {
        return {dlg->txtPlName->text(), dlg->txtPlSpeed->text(), dlg->txtThrDis->text(),
                dlg->txtThrAcc->text(), dlg->txtRea->text(),     dlg->txtHands->text()};
    }

    std::vector<QString> storedValues(int pl) const
    {
        return {QString::fromStdString(roster.getNam(pl)), QString::number(roster.getSpe(pl)),
                QString::number(roster.getDis(pl)),        QString::number(roster.getAcc(pl)),
                QString::number(roster.getRea(pl)),        QString::number(roster.getHan(pl))};
    }

    // Checks the dialog's own idea of the loaded player as well as the six boxes, which can
    // differ: after a failed lookup the boxes still show the former player.
    void expectLoaded(int pl)
    {
        EXPECT_TRUE(dlg->plFound);
        EXPECT_EQ(dlg->plShown, pl);
        EXPECT_EQ(boxes(), storedValues(pl));
    }

    QTemporaryDir dir;
    QString previousDir;
    Roster roster = testRoster();
    sim::ScriptedQuestions questions;
    // Player 4 has the striped picture made in SetUp(), and player 7 names a file that does not
    // exist.
    std::map<int, std::string> pictures{{0, "plVosa.gif"},  {1, "plVosa.gif"}, {2, "plVosa.gif"},  {3, "plVosa.gif"},
                                        {4, "stripes.png"}, {5, "plVosa.gif"}, {6, "plVosa.gif"},  {7, "missing.gif"},
                                        {8, "plBrea.gif"},  {9, "plBrea.gif"}, {10, "plBrea.gif"}, {11, "plBrea.gif"},
                                        {12, "plBrea.gif"}, {13, "plBrea.gif"}};
    // Becomes null when the dialog deletes itself on closing, so tests check it before use after a
    // close.
    QPointer<Settings> dlg;
};

TEST_F(SettingsDialog, OpensEmptyWithTheJerseysListedInPlayerOrder)
{
    open();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Change Settings"));
    // A number that is not negative is listed with a blank where the minus sign would be. The
    // position in the list is the player's index, and 12 appears twice.
    const QStringList expected{" 7", "-3",  " 0",  " 12", " 5",  " 23", " 88",
                               " 1", " 12", " 45", " 9",  " 31", " 2",  " 77"};
    QStringList listed;
    for (int i = 0; i < dlg->comboJer->count(); ++i)
        listed << dlg->comboJer->itemText(i);
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(dlg->comboJer->currentText().isEmpty());
    // Six default strings compare equal to six empty boxes.
    EXPECT_EQ(boxes(), std::vector<QString>(6));
    EXPECT_TRUE(dlg->playerPic->pixmap().isNull());
    EXPECT_FALSE(dlg->plFound);
    EXPECT_EQ(dlg->plShown, 0);
    EXPECT_EQ(QApplication::focusWidget(), dlg->comboJer);
    EXPECT_FALSE(dlg->isModal());
}

TEST_F(SettingsDialog, TabVisitsTheControlsInOrder)
{
    open();
    // The jersey box has the focus at the start, so it comes last here, reached when the focus has
    // gone full circle.
    const std::vector<QWidget*> expected{dlg->Load,      dlg->txtPlName, dlg->txtPlSpeed, dlg->txtThrDis,
                                         dlg->txtThrAcc, dlg->txtRea,    dlg->txtHands,   dlg->cmdCancel,
                                         dlg->cmdApply,  dlg->cmdDone,   dlg->comboJer};
    std::vector<QWidget*> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(SettingsDialog, EmptyJerseyTextAsksForANumberAndKeepsThePlayerLoaded)
{
    open();
    QTest::mouseClick(dlg->Load, Qt::LeftButton);
    EXPECT_EQ(questions.informed, std::vector<std::string>{"Please enter jersey number of player"});
    EXPECT_FALSE(dlg->plFound);
    EXPECT_EQ(boxes(), std::vector<QString>(6));

    lookUp("5");
    // The second empty lookup happens with player 4 loaded and must not unload him, which the
    // Apply below proves by storing into his row.
    lookUp("");
    EXPECT_EQ(questions.informed.size(), 2u);
    EXPECT_EQ(questions.informed.back(), "Please enter jersey number of player");
    expectLoaded(4);

    retype(dlg->txtPlSpeed, "3");
    QTest::mouseClick(dlg->cmdApply, Qt::LeftButton);
    EXPECT_EQ(roster.getSpe(4), 3);
}

// Covers the ways to name a jersey. The number decides, not the list entry picked: 12 leads to
// player 3 even when the second 12, player 8's, was chosen. Halves go to the even neighbour, so
// 12.5 finds 12, 1.5 finds 2 and 0.5 finds 0.
TEST_F(SettingsDialog, LooksUpTheLowestPlayerWearingTheNumber)
{
    struct Case {
        const char* what;
        QString typed;  // typed into the jersey box, or
        // The first press picks the first entry, so 2 presses reach index 1 and 10 reach index 9.
        int downs;      // picked from the list with the down arrow
        bool viaButton; // Load pressed instead of Enter
        int expected;
        Qt::Key enter = Qt::Key_Return;
    };
    const std::vector<Case> cases{
        {"typed", "45", 0, false, 9},
        {"typed, the keypad's Enter", "45", 0, false, 9, Qt::Key_Enter},
        {"typed with the list's blank", " 45", 0, true, 9},
        {"typed negative", "-3", 0, false, 1},
        {"typed prefix of a longer entry", " 1", 0, false, 7},
        {"list entry, Enter", "", 2, false, 1},
        {"list entry, Load", "", 10, true, 9},
        {"duplicate, higher index's entry", "", 9, false, 3},
        {"duplicate, typed", "12", 0, false, 3},
        {"half rounds to even, down", "12.5", 0, false, 3},
        {"half rounds to even, up", "1.5", 0, false, 12},
        {"zero", "0.5", 0, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh dialog for each case, so that a player loaded by the case before cannot make
        // this one pass.
        open();
        if (c.downs > 0) {
            for (int i = 0; i < c.downs; ++i)
                QTest::keyClick(dlg->comboJer, Qt::Key_Down);
        } else {
            QTest::keyClicks(dlg->comboJer, c.typed);
        }
        if (c.viaButton)
            QTest::mouseClick(dlg->Load, Qt::LeftButton);
        else
            QTest::keyClick(dlg->comboJer, c.enter);
        expectLoaded(c.expected);
        // The list is not cleared between cases, since none of them may cause a message.
        EXPECT_TRUE(questions.informed.empty());
        EXPECT_EQ(dlg->comboJer->count(), kPlayers) << "Enter must not add to the list";
    }
}

TEST_F(SettingsDialog, NumberNobodyWearsUnloadsButKeepsShowingTheOldPlayer)
{
    open();
    lookUp("5");
    lookUp("99");
    EXPECT_EQ(questions.informed, std::vector<std::string>{"No one has that Jersey Number!  Please try again."});
    EXPECT_FALSE(dlg->plFound);
    // 0 is also the index of a real player, so plFound alone tells whether somebody is loaded.
    EXPECT_EQ(dlg->plShown, 0);
    EXPECT_EQ(boxes(), storedValues(4));

    const Roster before = roster;
    // With nobody loaded, Apply must store nothing, neither for player 4, who is still on show,
    // nor for player 0, whom plShown names. Clear likewise leaves the edited text alone.
    retype(dlg->txtPlSpeed, "1");
    pressAlt(Qt::Key_A);
    EXPECT_TRUE(sameRoster(roster, before));
    pressAlt(Qt::Key_C);
    EXPECT_EQ(dlg->txtPlSpeed->text(), "1");
}

// The range is checked after rounding: 32767.5 goes to the even 32768 and is refused. 1e999 is too
// big even for a double, yet it is reported as out of range, not as something other than a number.
TEST_F(SettingsDialog, JerseyTextThatIsNoJerseyNumberChangesNothing)
{
    const std::vector<std::pair<QString, std::string>> cases{
        {"abc", "Jersey number: \"abc\" is not a number."},
        {"7x", "Jersey number: \"7x\" is not a number."},
        {"40000", "Jersey number: \"40000\" is outside -32768 to 32767."},
        {"1e999", "Jersey number: \"1e999\" is outside -32768 to 32767."},
        {"32767.5", "Jersey number: \"32767.5\" is outside -32768 to 32767."},
    };
    for (const auto& [typed, message] : cases) {
        SCOPED_TRACE(typed.toStdString());
        open();
        questions.informed.clear();
        // Player 4 is loaded first to show that a refused text leaves him loaded, unlike a valid
        // number nobody wears.
        lookUp("5");
        lookUp(typed);
        EXPECT_EQ(questions.informed, std::vector<std::string>{message});
        expectLoaded(4);
    }
}

TEST_F(SettingsDialog, ApplyStoresRoundedValuesAndShowsThemAsStored)
{
    open();
    lookUp("5");
    const Roster before = roster;
    dlg->txtPlName->setText("Zoë Łuk"); // QTest types only ASCII
    // Both halves go to the even neighbour: 12.5 is stored as 12 and 13.5 as 14. Blanks around a
    // number, as in the hands box below, are accepted.
    retype(dlg->txtPlSpeed, "12.5");
    retype(dlg->txtThrDis, "13.5");
    retype(dlg->txtThrAcc, "30");
    retype(dlg->txtRea, "-3");
    retype(dlg->txtHands, " 7 ");
    pressAlt(Qt::Key_A);

    EXPECT_TRUE(questions.informed.empty());
    EXPECT_EQ(roster.getNam(4), "Zoë Łuk");
    EXPECT_EQ(roster.getSpe(4), 12);
    EXPECT_EQ(roster.getDis(4), 14);
    EXPECT_EQ(roster.getAcc(4), 30);
    EXPECT_EQ(roster.getRea(4), -3);
    EXPECT_EQ(roster.getHan(4), 7);
    // The boxes are rewritten from the stored values, so the user sees 12 where 12.5 was typed.
    EXPECT_EQ(boxes(), (std::vector<QString>{"Zoë Łuk", "12", "14", "30", "-3", "7"}));

    // Player 4's old values are put back into a copy of the changed roster. If the copy then
    // equals the roster from before, no other row was touched.
    Roster others = roster;
    Roster::cell(others.spe, 4) = before.getSpe(4);
    Roster::cell(others.dis, 4) = before.getDis(4);
    Roster::cell(others.acc, 4) = before.getAcc(4);
    Roster::cell(others.rea, 4) = before.getRea(4);
    Roster::cell(others.han, 4) = before.getHan(4);
    others.nam[0][4] = before.getNam(4);
    EXPECT_TRUE(sameRoster(others, before)) << "only the loaded player changes";
}

TEST_F(SettingsDialog, ABadBoxStoresNothingAndNamesTheFirstBadBox)
{
    struct Case {
        // Pointers to members, because each case opens a new dialog and a pointer to an actual box
        // would not outlast the old one.
        std::vector<std::pair<QLineEdit * Settings::*, QString>> edits;
        std::string message;
    };
    // The first bad box is the first in the form's order, not in the order of editing: the last
    // case spoils the hands first, but the message names the distance. -32768.6 rounds to -32769
    // and so falls just outside.
    const std::vector<Case> cases{
        {{{&Settings::txtPlSpeed, "abc"}}, "Player Speed: \"abc\" is not a number."},
        {{{&Settings::txtThrDis, ""}}, "Throwing Distance: \"\" is not a number."},
        {{{&Settings::txtThrAcc, "40000"}}, "Throwing Accuracy: \"40000\" is outside -32768 to 32767."},
        {{{&Settings::txtRea, "-32768.6"}}, "Reaction Time: \"-32768.6\" is outside -32768 to 32767."},
        {{{&Settings::txtHands, "12a"}}, "Hands: \"12a\" is not a number."},
        {{{&Settings::txtHands, "x"}, {&Settings::txtThrDis, "y"}}, "Throwing Distance: \"y\" is not a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        open();
        questions.informed.clear();
        lookUp("5");
        const Roster before = roster;
        // Good values go into the name and speed as well, to show that nothing is stored until
        // every box has passed.
        retype(dlg->txtPlName, "Changed");
        retype(dlg->txtPlSpeed, "3");
        for (const auto& [box, text] : c.edits)
            retype((*dlg).*box, text);
        pressAlt(Qt::Key_A);
        EXPECT_EQ(questions.informed, std::vector<std::string>{c.message});
        EXPECT_TRUE(sameRoster(roster, before));
        EXPECT_EQ(dlg->txtPlName->text(), "Changed") << "the edits stay for the user to correct";
    }
}

TEST_F(SettingsDialog, ClearBringsBackTheStoredValues)
{
    open();
    // Without a loaded player there are no stored values to return to, so the typed text must
    // stay.
    retype(dlg->txtPlName, "x");
    pressAlt(Qt::Key_C);
    EXPECT_EQ(dlg->txtPlName->text(), "x") << "nothing loaded, nothing to bring back";

    lookUp("5");
    const Roster before = roster;
    retype(dlg->txtPlName, "Someone Else");
    retype(dlg->txtThrAcc, "19");
    // The mouse click covers the button itself; the key for it was used above.
    QTest::mouseClick(dlg->cmdCancel, Qt::LeftButton);
    expectLoaded(4);
    EXPECT_TRUE(sameRoster(roster, before));
}

// No event loop runs between the keys, as when a busy machine delivers them together.
TEST_F(SettingsDialog, AccessKeysHaveActedBeforeTheNextKey)
{
    open();
    lookUp("5");
    // If Clear acted late, this 1 would be stored by Apply instead of player 4's own 64.
    retype(dlg->txtHands, "1");
    pressAlt(Qt::Key_C);
    retype(dlg->txtPlSpeed, "19");
    pressAlt(Qt::Key_A);
    QTest::keyClick(dlg->txtPlSpeed, Qt::Key_Escape);
    // Closing may have deleted the dialog already or only hidden it, and either will do.
    EXPECT_FALSE(dlg && dlg->isVisible());
    EXPECT_EQ(roster.getSpe(4), 19);
    EXPECT_EQ(roster.getHan(4), 64) << "cleared before Apply";
}

// Each way of closing must also destroy the dialog, and the next one must not inherit the loaded
// player.
TEST_F(SettingsDialog, ClosingDiscardsItAndAFreshDialogStartsEmpty)
{
    const std::vector<std::pair<const char*, void (*)(Settings&)>> ways{
        {"Esc", [](Settings& d) { QTest::keyClick(d.txtPlSpeed, Qt::Key_Escape); }},
        {"Alt+D", [](Settings&) { pressAlt(Qt::Key_D); }},
        {"DONE", [](Settings& d) { QTest::mouseClick(d.cmdDone, Qt::LeftButton); }},
        {"close box", [](Settings& d) { d.close(); }},
    };
    for (const auto& [what, closeIt] : ways) {
        SCOPED_TRACE(what);
        open();
        lookUp("5");
        closeIt(*dlg);
        EXPECT_FALSE(dlg && dlg->isVisible());
        // Carries out a pending deleteLater(), after which the QPointer must be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dlg.isNull());

        const Roster before = roster;
        open();
        EXPECT_FALSE(dlg->plFound);
        EXPECT_TRUE(dlg->comboJer->currentText().isEmpty());
        EXPECT_EQ(boxes(), std::vector<QString>(6));
        // An edit followed by Apply in the fresh dialog would change the roster if the earlier
        // player were still taken as loaded.
        retype(dlg->txtPlSpeed, "1");
        QTest::mouseClick(dlg->cmdApply, Qt::LeftButton);
        EXPECT_TRUE(sameRoster(roster, before));
    }
}

// Enter in a line edit can trigger a dialog's default button in Qt. Here it must not load, apply
// or close anything, with either Enter key.
TEST_F(SettingsDialog, EnterInATextBoxPressesNothing)
{
    open();
    lookUp("5");
    const Roster before = roster;
    for (QLineEdit* box : {dlg->txtPlName, dlg->txtPlSpeed, dlg->txtHands}) {
        retype(box, "3");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(box->text(), "3");
    }
    EXPECT_TRUE(sameRoster(roster, before));
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(questions.informed.empty());
}

TEST_F(SettingsDialog, EnterPressesTheFocusedButton)
{
    open();
    // Gives the button the focus first, since the point is that Enter acts on the focused button.
    const auto enterOn = [](QWidget* button, Qt::Key enter = Qt::Key_Return) {
        button->setFocus();
        QTest::keyClick(button, enter);
    };
    retype(dlg->comboJer, "5");
    enterOn(dlg->Load);
    expectLoaded(4);
    retype(dlg->txtPlSpeed, "3");
    enterOn(dlg->cmdApply, Qt::Key_Enter); // the keypad's
    // The 9 is not applied, so Clear going back to 3 proves two things: that Enter on Apply stored
    // the 3, and that Enter on Clear reloaded it.
    retype(dlg->txtPlSpeed, "9");
    enterOn(dlg->cmdCancel);
    EXPECT_EQ(dlg->txtPlSpeed->text(), "3");
    enterOn(dlg->cmdDone);
    EXPECT_FALSE(dlg && dlg->isVisible());
}

TEST_F(SettingsDialog, ALongNameShowsItsStart)
{
    // The roster is changed before the dialog opens; the name is too long for the box, so either
    // its start or its end can be in view.
    roster.setNam(4, "Featherstonehaugh-Cholmondeley");
    open();
    lookUp("5");
    dlg->txtPlName->repaint(); // a box scrolls when it is painted
    // The character under a point near the left edge must be the first; a box scrolled to the end
    // would give a higher position.
    EXPECT_EQ(dlg->txtPlName->cursorPositionAt(QPoint(2, 12)), 0);
}

TEST_F(SettingsDialog, ShowsThePictureStretchedAndNoneForAMissingFile)
{
    open();
    lookUp("5");
    const QImage shown = dlg->playerPic->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(161, 185));
    // The four corners show that the two-pixel picture fills the label in both directions and is
    // not mirrored.
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(0, 184), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(160, 0), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(160, 184), QColor(Qt::blue));

    // Player 7's file is missing. The striped picture must go away, and no message may appear.
    lookUp("1");
    expectLoaded(7);
    EXPECT_TRUE(dlg->playerPic->pixmap().isNull());
    EXPECT_TRUE(questions.informed.empty());

    lookUp("45");
    EXPECT_EQ(dlg->playerPic->pixmap().size(), QImage(QStringLiteral("plBrea.gif")).size());
    // Needed beside the size check, because two unreadable pictures would both be empty and so
    // have equal sizes.
    EXPECT_FALSE(dlg->playerPic->pixmap().isNull()) << "the program's GIF pictures are readable";
}

} // namespace
