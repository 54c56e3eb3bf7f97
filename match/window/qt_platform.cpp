#include "qt_platform.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMessageBox>

namespace ultimate {

namespace {

// Shows a modal box and gives the button that closed it.
int messageBox(QWidget* over, QMessageBox::Icon icon, const std::string& title, const std::string& text,
               QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QString::fromStdString(title), QString(), buttons, over);
    // Messages quote what the user typed; as markup it could load any file.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    return box.exec();
}

} // namespace

QtTimer::QtTimer(std::function<void()> onFire) { QObject::connect(&timer_, &QTimer::timeout, std::move(onFire)); }

void QtTimer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    apply();
}

void QtTimer::setInterval(int ms)
{
    interval_ = ms;
    apply();
}

void QtTimer::apply()
{
    // start() begins a fresh count, which is what a new interval or
    // enabling a disabled timer means.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

std::optional<PictureSize> QtPictures::load(const std::string& name)
{
    auto it = cache_.find(name);
    if (it == cache_.end()) {
        QPixmap picture(QString::fromStdString(name));
        if (picture.isNull())
            return std::nullopt;
        it = cache_.emplace(name, picture).first;
    }
    return PictureSize{it->second.width(), it->second.height()};
}

const QPixmap& QtPictures::pixmap(const std::string& name) const
{
    static const QPixmap none;
    const auto it = cache_.find(name);
    return it == cache_.end() ? none : it->second;
}

double QtTextMeasure::width(const std::string& text)
{
    return QFontMetricsF(font_).horizontalAdvance(QString::fromStdString(text));
}

bool QtQuestions::askYesNo(const std::string& title, const std::string& text)
{
    if (beforeAsking)
        beforeAsking();
    return messageBox(parent_, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtQuestions::inform(const std::string& text)
{
    // Over the window the user is working in, which may be the dialog.
    QWidget* over = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : parent_;
    messageBox(over, QMessageBox::NoIcon, "", text, QMessageBox::Ok);
}

void showError(const std::string& text) { messageBox(nullptr, QMessageBox::Critical, "", text, QMessageBox::Ok); }

} // namespace ultimate
