#pragma once
// Reading players.txt: fourteen records of six whole numbers and a name.

#include "platform.h"
#include "roster.h"

#include <string_view>

namespace ultimate {

// Both throw a LoadError that names the file and, for a malformed one, the
// record, the line and what is wrong. Names come out as UTF-8.
Roster readRoster(TextFiles& files);
Roster parseRoster(std::string_view fileText);

} // namespace ultimate
