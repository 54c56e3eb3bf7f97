/*
 * Builds fonts from family, size and weight, and registers the substitutes for families the system
 * lacks.
 */
#include "fonts.h"

#include <QString>

namespace ultimate {

QFont makeFont(const char* family, qreal points, QFont::Weight weight)
{
    QFont font(family);
    // setPointSize takes whole numbers and would lose sizes such as 8.25.
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(kTimesNewRoman, "Liberation Serif");
    for (const char* family : {kArial, kFranklinGothicHeavy, kMsSansSerif, kTahoma})
        QFont::insertSubstitution(family, "Liberation Sans");
}

} // namespace ultimate
