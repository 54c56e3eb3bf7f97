/*
 * Writes names and ratings into the roster's tables. A rating, given as text or as a double, is
 * converted by toInt16 and passed to store, which touches the cell only when the conversion
 * reports no error; names are stored as they come. The player index picks team and slot directly,
 * so callers must pass 0 to 13.
 */
#include "roster.h"

#include "conversion.h"

namespace ultimate {

namespace {

bool store(Roster::Table& table, int pl, Conversion rating)
{
    if (rating.error != Conversion::None)
        return false;
    // Player 9, for example, is written to team 1, slot 2.
    Roster::cell(table, pl) = rating.value;
    return true;
}

} // namespace

void Roster::setNam(int pl, const std::string& name) { nam[teamOf(pl)][slotOf(pl)] = name; }

bool Roster::setSpe(int pl, const std::string& speed) { return store(spe, pl, toInt16(speed)); }
bool Roster::setDis(int pl, const std::string& distance) { return store(dis, pl, toInt16(distance)); }
bool Roster::setAcc(int pl, const std::string& accuracy) { return store(acc, pl, toInt16(accuracy)); }
bool Roster::setRea(int pl, const std::string& reaction) { return store(rea, pl, toInt16(reaction)); }
bool Roster::setHan(int pl, const std::string& hands) { return store(han, pl, toInt16(hands)); }
bool Roster::setSpe(int pl, double speed) { return store(spe, pl, toInt16(speed)); }
bool Roster::setDis(int pl, double distance) { return store(dis, pl, toInt16(distance)); }
bool Roster::setAcc(int pl, double accuracy) { return store(acc, pl, toInt16(accuracy)); }
bool Roster::setRea(int pl, double reaction) { return store(rea, pl, toInt16(reaction)); }
bool Roster::setHan(int pl, double hands) { return store(han, pl, toInt16(hands)); }

} // namespace ultimate
