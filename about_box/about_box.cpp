#include "about_box.h"

#include "fonts.h"
#include "task_bar.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <qdrawutil.h>

namespace ultimate {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // Hidden or shown, it must never keep the program alive on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Qt would put the program's name in place of an empty title.
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(473, 259);
    buildControls();
}

void AboutBox::buildControls()
{
    Frame1 = new QFrame(this);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setGeometry(8, 8, 456, 238);
    Frame1->installEventFilter(this);

    imgLogo = new QLabel(Frame1);
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/logo.gif")));
    imgLogo->setGeometry(24, 48, 201, 143);

    lblNameOfProgram = new QLabel(QStringLiteral("Quellmark Ultimate Simulator"), Frame1);
    lblNameOfProgram->setFont(makeFont(kArial, 18, QFont::Bold));
    lblNameOfProgram->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblNameOfProgram->setWordWrap(true);
    lblNameOfProgram->setGeometry(256, 40, 182, lblNameOfProgram->heightForWidth(182));

    const auto line = [this](const QString& text, QPoint place, qreal points) {
        auto* l = new QLabel(text, Frame1);
        l->setFont(makeFont(kArial, points));
        l->move(place);
        l->adjustSize();
        return l;
    };
    lblByline = line(QStringLiteral("by the Quellmark team"), {312, 144}, 8.25);
    lblPlace = line(QStringLiteral("Vossick University"), {312, 160}, 8.25);
    lblDate = line(QStringLiteral("Spring 2000"), {312, 176}, 8.25);
    pressAnyKey = line(QStringLiteral("Press Any Key"), {200, 216}, 6.75);
}

void AboutBox::showEvent(QShowEvent* event)
{
    // Only the first showing places it; moving marks it as placed, so later
    // showings keep where it was and a parent does not pull it off centre.
    if (!event->spontaneous() && !testAttribute(Qt::WA_Moved)) {
        QRect placed = rect();
        placed.moveCenter(screen()->geometry().center());
        move(placed.topLeft());
    }
    if (!event->spontaneous())
        skipTaskBar(*this);
    QDialog::showEvent(event);
}

void AboutBox::paintEvent(QPaintEvent* event)
{
    // Without a title bar no window manager draws a border, so it draws its own.
    QDialog::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // Esc and Enter carry a character too, so they hide it rather than
    // reaching the dialog's own reject and default-button handling. Delete
    // carries one only on some systems, and is an editing key, not a character.
    if (event->text().isEmpty() || event->key() == Qt::Key_Delete) {
        event->ignore();
        return;
    }
    hide();
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // A press on a label or the logo arrives here too, passed up from the
    // child; only a press on the frame's bare surface hides the window.
    if (watched == Frame1 && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (Frame1->childAt(press->position().toPoint()) == nullptr)
            hide();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ultimate
