#pragma once
// The few things the match needs from the outside world. Each has a Qt
// implementation for the program and a plain one for tests, so the match logic
// runs without a window.

#include <optional>
#include <stdexcept>
#include <string>

namespace ultimate {

// Uniform draws in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// An interval timer. It fires every interval while it is enabled and its
// interval is above 0. An interval of 0 silences it without disabling it;
// setting an interval above 0 starts a fresh count; disabling keeps the
// interval, and enabling a disabled timer starts a fresh count.
class IntervalTimer {
public:
    virtual ~IntervalTimer() = default;
    virtual void setEnabled(bool on) = 0;
    virtual bool enabled() const = 0;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Picture files in the current directory.
class PictureFiles {
public:
    virtual ~PictureFiles() = default;
    // The picture's size, or nothing when the file is missing or unreadable.
    virtual std::optional<PictureSize> load(const std::string& name) = 0;
};

// Text files in the current directory.
class TextFiles {
public:
    virtual ~TextFiles() = default;
    // The file up to maxBytes, or nothing when it cannot be read.
    virtual std::optional<std::string> read(const std::string& name, std::size_t maxBytes) = 0;
};

// The width in pixels of a text in the field's font.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double width(const std::string& text) = 0;
};

// Modal boxes that wait for the user.
class UserQuestions {
public:
    virtual ~UserQuestions() = default;
    // A Yes/No question with a question-mark icon, Yes the default; true for Yes.
    virtual bool askYesNo(const std::string& title, const std::string& text) = 0;
    // A message with an OK button only and no title of its own.
    virtual void inform(const std::string& text) = 0;
};

// Thrown at start-up when a file the match needs is missing or malformed.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ultimate
