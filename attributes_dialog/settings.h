#pragma once
// "Change Settings": shows one player at a time, found by jersey number, and
// writes edited values straight into the roster of the running match.
//
//   auto* dlg = new Settings(roster, picName, questions);
//   dlg->show();                            // modeless; deletes itself when closed
//   dlg->comboJer->setEditText(" 7");       // as the jersey list writes it
//   dlg->Load_Click();                      // loads the lowest index wearing 7

#include "platform.h"
#include "roster.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ultimate {

// Not a QDialog, which would sit over the middle of the field and stay in front of it.
class Settings : public QWidget {
    Q_OBJECT

public:
    Settings(Roster& roster, std::function<std::string(int)> picName, UserQuestions& questions);

    // A jersey number as the list writes it: a blank in place of the sign
    // when it is 0 or more (" 7", "-3").
    static QString jerseyText(std::int16_t jersey);

    // The lookup: reads the jersey box and loads the player who wears it.
    void Load_Click();
    // The lowest player index wearing jersey j; sets plFound.
    std::optional<int> whichPl(std::int16_t j);
    // Fills the six boxes and the picture from the roster.
    void fillInfo(int pl);

    bool plFound = false;
    std::int16_t plShown = 0;

    QLabel* Label1;
    QComboBox* comboJer;
    QPushButton* Load;
    QLabel* lblScale;
    QLabel* lblPlName;
    QLineEdit* txtPlName;
    QLabel* lblOneWord;
    QLabel* lblPlSpeed;
    QLineEdit* txtPlSpeed;
    QLabel* lblThrDis;
    QLineEdit* txtThrDis;
    QLabel* lblThrAcc;
    QLineEdit* txtThrAcc;
    QLabel* lblRea;
    QLineEdit* txtRea;
    QLabel* lblHands;
    QLineEdit* txtHands;
    QLabel* playerPic;
    QLabel* lblWarning;
    QPushButton* cmdCancel;
    QPushButton* cmdApply;
    QPushButton* cmdDone;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setFocusOrder();
    void fillJerseyList();
    void cmdApply_Click();
    void cmdCancel_Click();
    void cmdDone_Click();
    // A box's text as a whole number; otherwise tells the user what is wrong with it.
    std::optional<std::int16_t> readNumber(const std::string& boxName, const QString& text);
    void inform(const std::string& text);

    Roster& roster_;
    std::function<std::string(int)> picName_;
    UserQuestions& questions_;
    int openMessages_ = 0;
    bool closeAfterMessages_ = false;
};

} // namespace ultimate
