#include "conversion.h"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace ultimate {

Conversion toInt16(std::string_view text)
{
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double number = 0;
    in >> number;
    // A stream also fails on a number too large for a double, but then it
    // leaves the largest one behind instead of 0.
    const bool isNumber = !in.fail() || number != 0;
    in.clear();
    if (!isNumber || !(in >> std::ws).eof())
        return {.error = Conversion::NotANumber};
    return toInt16(number);
}

Conversion toInt16(double number)
{
    using Limits = std::numeric_limits<std::int16_t>;
    if (std::isnan(number))
        return {.error = Conversion::NotANumber};
    const double rounded = std::nearbyint(number); // halves go to the even neighbour
    if (rounded < Limits::min() || rounded > Limits::max())
        return {.error = Conversion::OutOfRange};
    return {.value = static_cast<std::int16_t>(rounded)};
}

} // namespace ultimate
