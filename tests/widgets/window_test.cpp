// The main window offscreen: its layout, what the field paints, the Game menu
// and a click on a player picture.
#include "sim_platform.h"
#include "ultimate.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace ultimate;

namespace {

struct WindowTest : ::testing::Test {
    WindowTest()
    {
        QDir::setCurrent(ULTIMATE_DATA_DIR);
        auto random = std::make_unique<sim::ScriptedRandom>();
        random->push(0.2);  // team 0 pulls
        random->fallback(0.5);
        window = std::make_unique<Ultimate>(std::move(random));
    }
    std::unique_ptr<Ultimate> window;
    Match& m() { return window->match(); }

    QColor fieldPixel(const QImage& image, int x, int y) { return image.pixelColor(x + 2, y + 2); }
};

TEST_F(WindowTest, LayoutBeforeTheFirstTick)
{
    EXPECT_TRUE(window->windowTitle().isEmpty());
    window->show();
    EXPECT_EQ(window->centralWidget()->size(), QSize(920, 520));
    EXPECT_EQ(window->field()->geometry(), QRect(8, 8, 904, 504));
    EXPECT_EQ(window->centralWidget()->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(WindowTest, FieldPaintsThePictureThenThePlayersAndTheDisc)
{
    const QImage image = window->field()->grab().toImage();
    EXPECT_EQ(fieldPixel(image, 450, 20), QColor(50, 162, 30));
    EXPECT_EQ(fieldPixel(image, 450, 101), QColor(255, 255, 255));
    EXPECT_EQ(fieldPixel(image, 0, 99), QColor(255, 255, 255));
    // Every start position shows something other than the field.
    for (int i = 0; i < kPlayers; ++i) {
        const FieldPicture& p = m().player[i];
        int covered = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const QColor c = fieldPixel(image, static_cast<int>(p.left) + x, static_cast<int>(p.top) + y);
                covered += c != QColor(50, 162, 30) && c != QColor(255, 255, 255);
            }
        EXPECT_GT(covered, 40) << i;
    }
    // The border is sunken: darker at the top left than at the bottom right.
    EXPECT_LT(image.pixelColor(0, 0).lightness(), image.pixelColor(903, 503).lightness());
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
    const FieldPicture& p = m().player[9];
    QTest::mouseClick(window->field(), Qt::LeftButton, {},
                      QPoint(static_cast<int>(p.left) + 2 + 16, static_cast<int>(p.top) + 2 + 16));
    ASSERT_NE(window->settings(), nullptr);
    EXPECT_TRUE(window->settings()->isVisible());
    EXPECT_EQ(window->settings()->plShown, 9);
    EXPECT_EQ(window->settings()->txtPlName->text().toStdString(), m().roster.getNam(9));

    // Opening it again from the menu keeps what it shows.
    window->attributes->trigger();
    EXPECT_EQ(window->settings()->plShown, 9);
}

TEST(WindowRoster, ClickOnAPlayerWhoseNumberALowerIndexWearsLoadsTheLowerIndex)
{
    QTemporaryDir dir;
    for (const char* name : {"disc9.gif", "plVosa.gif", "plVosb.gif", "plBrea.gif", "plBreb.gif"})
        ASSERT_TRUE(QFile::copy(QString(ULTIMATE_DATA_DIR) + "/" + name, dir.filePath(name)));
    std::vector<std::array<int, 6>> records;
    for (int i = 0; i < kPlayers; ++i)
        records.push_back({i == 12 ? 3 : i + 1, 10, 10, 10, 10, 10});  // players 2 and 12 wear 3
    QFile roster(dir.filePath("players.txt"));
    ASSERT_TRUE(roster.open(QIODevice::WriteOnly));
    roster.write(sim::rosterFile(records).c_str());
    roster.close();
    QDir::setCurrent(dir.path());

    auto random = std::make_unique<sim::ScriptedRandom>();
    random->fallback(0.2);
    Ultimate window(std::move(random));
    window.show();
    window.player_Click(12);
    ASSERT_NE(window.settings(), nullptr);
    EXPECT_EQ(window.settings()->comboJer->currentText(), " 3");
    EXPECT_EQ(window.settings()->plShown, 2);
    EXPECT_EQ(window.settings()->txtPlName->text(), "Player3");
}

TEST_F(WindowTest, TheMatchRunsOnWhileTheAboutBoxIsShown)
{
    window->show();
    window->gameAbout->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->windowTitle().isEmpty(); }, 5000));
    EXPECT_TRUE(window->aboutBox()->isVisible());
    EXPECT_TRUE(window->windowTitle().endsWith("GAME TIME:     1:00"));
    EXPECT_FALSE(m().pullPending);  // the first players' tick pulled
}

TEST_F(WindowTest, OnlyAPressAndReleaseOnTheSamePictureIsAClick)
{
    window->show();
    QTest::mouseClick(window->field(), Qt::LeftButton, {}, QPoint(450, 20));
    const FieldPicture& p = m().player[9];
    const QPoint onHim(static_cast<int>(p.left) + 2 + 16, static_cast<int>(p.top) + 2 + 16);
    QTest::mousePress(window->field(), Qt::LeftButton, {}, onHim);
    QTest::mouseRelease(window->field(), Qt::LeftButton, {}, QPoint(450, 20));
    EXPECT_EQ(window->settings(), nullptr);
}

TEST_F(WindowTest, FrontmostPictureTakesTheClick)
{
    m().setPlayerPos(2, 100, 100, false);
    m().setPlayerPos(11, 102, 100, false);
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
