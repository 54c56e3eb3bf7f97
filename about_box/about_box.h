#pragma once
// The about window: the program's name, the logo, a byline, the institution
// and the date. Made once and then only shown and hidden:
//
//   auto* about = new AboutBox(mainWindow);  // a child, so it ends with it
//   about->show();                           // centred on the screen the first time
//
// A key that produces a character, or a click on the frame, hides it again.

#include <QDialog>

class QFrame;
class QLabel;

namespace ultimate {

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    QFrame* Frame1;
    QLabel* imgLogo;
    QLabel* lblNameOfProgram;
    QLabel* lblByline;
    QLabel* lblPlace;
    QLabel* lblDate;
    QLabel* pressAnyKey;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
};

} // namespace ultimate
