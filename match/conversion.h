#pragma once
// Typed text, or a real number, as a rating or a jersey number.

#include <cstdint>
#include <string_view>

namespace ultimate {

struct Conversion {
    enum Error { None, NotANumber, OutOfRange };

    std::int16_t value = 0;
    Error error = None;
};

// Rounds to the nearest whole number, halves to the even neighbour. The text
// is a decimal number, with blanks around it if the user likes.
Conversion toInt16(std::string_view text);
Conversion toInt16(double number);

} // namespace ultimate
