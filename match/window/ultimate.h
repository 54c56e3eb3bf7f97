#pragma once
// The main window: the Game menu, the scoreboard in the title and the field.
// It owns the match and its platform, turns timer firings, menu commands and
// clicks into calls on the match, and shows what the match holds.

#include "about_box.h"
#include "field_view.h"
#include "match.h"
#include "qt_platform.h"
#include "settings.h"
#include "std_platform.h"

#include <QMainWindow>
#include <QPointer>

class QAction;

namespace ultimate {

class Ultimate : public QMainWindow {
    Q_OBJECT
public:
    // Reads the roster and the pictures from the current directory; throws
    // LoadError when one is missing or malformed.
    explicit Ultimate(QWidget* parent = nullptr);
    explicit Ultimate(std::unique_ptr<RandomSource> random, QWidget* parent = nullptr);
    ~Ultimate() override;

    Match& match() { return match_; }
    FieldView* field() const { return field_; }
    Settings* settings() const { return settings_; }
    AboutBox* aboutBox() const { return aboutBox_; }

    QAction* gameNew = nullptr;
    QAction* attributes = nullptr;
    QAction* gameAbout = nullptr;
    QAction* gameExit = nullptr;

    // Shows the match's latest state: the title and what changed on the field.
    void refresh();

    void gameNew_Click();
    void attributes_Click();
    void gameAbout_Click();
    void gameExit_Click();
    void player_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildClientArea();
    // Runs one event of the match, then shows its outcome.
    void run(void (Match::*handler)());

    std::unique_ptr<RandomSource> random_;
    QtPictures pictures_;
    StdTextFiles files_;
    QtTextMeasure measure_;
    QtQuestions questions_;
    QtTimer stallTimer_;
    QtTimer gameTimer_;
    QtTimer playerTimer_;
    QtTimer discTimer_;
    Match match_;
    FieldView* field_ = nullptr;
    QPointer<Settings> settings_; // not a child, so that it is a window of its own
    AboutBox* aboutBox_ = nullptr;
};

} // namespace ultimate
