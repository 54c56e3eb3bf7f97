#pragma once
// The typefaces that the windows ask for, and their stand-ins.

#include <QFont>

namespace ultimate {

inline constexpr const char* kArial = "Arial";
inline constexpr const char* kFranklinGothicHeavy = "Franklin Gothic Heavy";
inline constexpr const char* kMsSansSerif = "MS Sans Serif";
inline constexpr const char* kTahoma = "Tahoma";
inline constexpr const char* kTimesNewRoman = "Times New Roman";

QFont makeFont(const char* family, qreal points, QFont::Weight weight = QFont::Normal);

// Debian has none of the five; the Liberation fonts come closest in their measures.
void installFontSubstitutes();

} // namespace ultimate
