#include "ultimate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenuBar>
#include <QScreen>

namespace ultimate {

namespace {

QFont fieldFont()
{
    QFont font("Times New Roman");
    font.setPointSizeF(5.25);
    return font;
}

} // namespace

Ultimate::Ultimate(QWidget* parent) : Ultimate(std::make_unique<StdRandom>(), parent) {}

Ultimate::Ultimate(std::unique_ptr<RandomSource> random, QWidget* parent)
    : QMainWindow(parent),
      random_(std::move(random)),
      measure_(fieldFont()),
      questions_(this),
      stallTimer_([this] { run(&Match::stallTimer_Timer); }),
      gameTimer_([this] { run(&Match::gameTimer_Timer); }),
      playerTimer_([this] { run(&Match::playerTimer_Timer); }),
      discTimer_([this] { run(&Match::discTimer_Timer); }),
      match_(MatchPlatform{*random_, pictures_, files_, measure_, questions_, stallTimer_, gameTimer_, playerTimer_,
                           discTimer_})
{
    QFont font("Times New Roman");
    font.setPointSizeF(8.25);
    setFont(font);
    setWindowIcon(QIcon(":/icon.png"));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    field_ = new FieldView(match_, pictures_, client);
    field_->move(8, 8);
    connect(field_, &FieldView::playerClicked, this, &Ultimate::player_Click);
    buildMenu();

    match_.init();
    questions_.beforeAsking = [this] { refresh(); };

    // The two timers that run from the start; the other two wait silent.
    gameTimer_.setInterval(2000);
    playerTimer_.setInterval(500);

    resize(920, 520 + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    refresh();
}

Ultimate::~Ultimate() = default;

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
    const QString title = QString::fromStdString(match_.title);
    if (windowTitle() != title)
        setWindowTitle(title);
    field_->sync();
}

void Ultimate::gameNew_Click()
{
    run(&Match::newGame);
}

void Ultimate::attributes_Click()
{
    if (settings_ == nullptr) {
        settings_ = new Settings(
            match_.roster, [this](int pl) { return match_.picName(pl); }, questions_, this);
    }
    settings_->show();
    settings_->raise();
    settings_->activateWindow();
}

void Ultimate::gameAbout_Click()
{
    if (aboutBox_ == nullptr)
        aboutBox_ = new AboutBox(this);
    aboutBox_->show();
    aboutBox_->raise();
    aboutBox_->activateWindow();
}

void Ultimate::gameExit_Click()
{
    QApplication::exit(0);
}

void Ultimate::player_Click(int index)
{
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
