#include "qt_platform.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMessageBox>

namespace ultimate {

QtTimer::QtTimer(std::function<void()> onFire)
{
    QObject::connect(&timer_, &QTimer::timeout, std::move(onFire));
}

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
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QtQuestions::inform(const std::string& text)
{
    // Over the window the user is working in, which may be the dialog.
    QWidget* over = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : parent_;
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(text), QMessageBox::Ok, over);
    box.exec();
}

void installFontSubstitutes()
{
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Tahoma", "Liberation Sans");
    QFont::insertSubstitution("Franklin Gothic Heavy", "Liberation Sans");
}

} // namespace ultimate
