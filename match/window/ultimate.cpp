/*
 * Builds the main window around one match and passes the timers' firings and the user's commands
 * on to it. The four timers, the opening init and New go through run, which calls the match's
 * handler and then refresh, so that the title and the field follow the match. A click on a player
 * opens the settings window by the same method as the menu command and then loads that player. The
 * two secondary windows are made on first use and brought forward after that.
 */
#include "ultimate.h"

#include "fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenuBar>
#include <QScreen>

namespace ultimate {

namespace {

constexpr QSize kClientSize(920, 520);
constexpr QPoint kFieldPlace(8, 8);
constexpr QColor kBackColour(192, 192, 192);

void bringUp(QWidget* window)
{
    // Only the minimized flag is cleared, so a maximized window comes back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

Ultimate::Ultimate(QWidget* parent) : Ultimate(std::make_unique<StdRandom>(), parent) {}

// The match is handed the members initialised before it, so it has to stay declared after them in
// the class.
Ultimate::Ultimate(std::unique_ptr<RandomSource> random, QWidget* parent)
    : QMainWindow(parent),
      random_(std::move(random)),
      measure_(makeFont(kTimesNewRoman, 5.25)),
      questions_(this),
      stallTimer_([this] { run(&Match::stallTimer_Timer); }),
      gameTimer_([this] { run(&Match::gameTimer_Timer); }),
      playerTimer_([this] { run(&Match::playerTimer_Timer); }),
      discTimer_([this] { run(&Match::discTimer_Timer); }),
      match_(MatchPlatform{*random_, pictures_, files_, measure_, questions_, stallTimer_, gameTimer_, playerTimer_,
                           discTimer_})
{
    setWindowIcon(QIcon(":/icon.png"));
    buildMenu();
    buildClientArea();
    // The menu bar takes its height out of the window, so adding it leaves 920 by 520 for the
    // client area.
    resize(kClientSize + QSize(0, menuBar()->sizeHint().height()));
    move(screen()->availableGeometry().center() - rect().center());

    questions_.beforeAsking = [this] { refresh(); };
    // Runs last, because run ends in refresh, which needs the field view made by buildClientArea.
    run(&Match::init);
}

// The settings window has no parent to delete it. The QPointer is null if the window was never
// made or is already gone, and deleting null does nothing.
Ultimate::~Ultimate() { delete settings_; }

void Ultimate::buildClientArea()
{
    // Font and colour go on the client area alone: the menu bar keeps the system's.
    auto* client = new QWidget(this);
    client->setFont(makeFont(kTimesNewRoman, 8.25));
    QPalette grey = client->palette();
    grey.setColor(QPalette::Window, kBackColour);
    client->setPalette(grey);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    field_ = new FieldView(match_, pictures_, client);
    field_->move(kFieldPlace);
    connect(field_, &FieldView::playerClicked, this, &Ultimate::player_Click);
}

void Ultimate::buildMenu()
{
    QMenu* game = menuBar()->addMenu("&Game");
    gameNew = game->addAction("&New", QKeySequence(Qt::CTRL | Qt::Key_N), this, &Ultimate::gameNew_Click);
    attributes =
        game->addAction("Player &Attributes", QKeySequence(Qt::CTRL | Qt::Key_C), this, &Ultimate::attributes_Click);
    game->addSeparator();
    gameAbout = game->addAction("&About", this, &Ultimate::gameAbout_Click);
    game->addSeparator();
    gameExit = game->addAction("E&xit", this, &Ultimate::gameExit_Click);
}

void Ultimate::run(void (Match::*handler)())
{
    (match_.*handler)();
    refresh();
}

void Ultimate::refresh()
{
    // Qt would put the program's name in place of an empty title.
    setWindowTitle(match_.title.empty() ? " " : QString::fromStdString(match_.title));
    field_->sync();
}

void Ultimate::gameNew_Click() { run(&Match::newGame); }

void Ultimate::attributes_Click()
{
    if (settings_ == nullptr) {
        settings_ = new Settings(
            match_.roster, [this](int pl) { return match_.picName(pl); }, questions_);
        settings_->setWindowIcon(windowIcon());
    }
    bringUp(settings_);
}

void Ultimate::gameAbout_Click()
{
    if (aboutBox_ == nullptr)
        aboutBox_ = new AboutBox(this);
    bringUp(aboutBox_);
}

void Ultimate::gameExit_Click() { QApplication::exit(0); }

void Ultimate::player_Click(int index)
{
    // Has to come first: it makes settings_ when there is none, and the next two lines use it.
    attributes_Click();
    settings_->comboJer->setEditText(Settings::jerseyText(match_.roster.getJer(index)));
    settings_->Load_Click();
}

void Ultimate::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    QApplication::exit(0);
}

} // namespace ultimate
