#pragma once
// The platform of the match as the program gives it: Qt timers, pictures,
// fonts and message boxes.

#include "platform.h"

#include <QFont>
#include <QPixmap>
#include <QTimer>

#include <functional>
#include <map>

namespace ultimate {

class QtTimer : public IntervalTimer {
public:
    explicit QtTimer(std::function<void()> onFire);
    void setEnabled(bool on) override;
    bool enabled() const override { return enabled_; }
    void setInterval(int ms) override;
    int interval() const override { return interval_; }

private:
    void apply();
    QTimer timer_;
    bool enabled_ = true;
    int interval_ = 0;
};

// Pictures from the current directory, each read once and kept for painting.
class QtPictures : public PictureFiles {
public:
    std::optional<PictureSize> load(const std::string& name) override;
    // The picture read under that name; a null pixmap if it never was.
    const QPixmap& pixmap(const std::string& name) const;

private:
    std::map<std::string, QPixmap> cache_;
};

class QtTextMeasure : public TextMeasure {
public:
    explicit QtTextMeasure(const QFont& font) : font_(font) {}
    double width(const std::string& text) override;

private:
    QFont font_;
};

class QtQuestions : public UserQuestions {
public:
    explicit QtQuestions(QWidget* parent) : parent_(parent) {}
    bool askYesNo(const std::string& title, const std::string& text) override;
    void inform(const std::string& text) override;
    // Runs before a question is shown, so the window shows the latest state.
    std::function<void()> beforeAsking;

private:
    QWidget* parent_;
};

// Tells the user why the program cannot start.
void showError(const std::string& text);

} // namespace ultimate
