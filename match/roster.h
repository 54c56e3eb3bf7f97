#pragma once
// The fourteen players: jersey number, name and five ratings, kept as
// (team, slot) tables of 16-bit values. Player index 0..6 is team 0 and
// 7..13 team 1; the slot is the index mod 7.
//
//   Roster r;
//   r.loadData(fileText);          // throws LoadError on a malformed file
//   r.setSpe(3, "12.5");           // stores 12 (halves go to the even neighbour)
//   r.getSpe(3);                   // 12

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace ultimate {

inline constexpr int kPlayers = 14;
inline constexpr int kTeamSize = 7;

int teamOf(int p);     // 0 for players 0..6, 1 for 7..13
int otherTeam(int p);  // the team that player p plays against
int other(int team);   // the opposing team

// Text or a number read as a rating: rounded to the nearest whole number,
// halves to the even neighbour; nothing when it is not a number or lies
// outside the 16-bit range.
std::optional<std::int16_t> toInt16(const std::string& text);
std::optional<std::int16_t> toInt16(double value);

class Roster {
public:
    using Table = std::array<std::array<std::int16_t, kTeamSize>, 2>;

    // The two fixed team names, indexed by team.
    std::array<std::string, 2> teamName;

    Table jer{}, spe{}, dis{}, acc{}, rea{}, han{};
    std::array<std::array<std::string, kTeamSize>, 2> nam{};

    // Sets the team names, then reads fourteen records from the text of the
    // roster file. Throws LoadError naming "players.txt", the record, the
    // line and what is wrong.
    void loadData(const std::string& fileText);

    std::int16_t getJer(int pl) const;
    std::string getNam(int pl) const;
    std::int16_t getSpe(int pl) const;
    std::int16_t getDis(int pl) const;
    std::int16_t getAcc(int pl) const;
    std::int16_t getRea(int pl) const;
    std::int16_t getReact(int p) const;
    std::int16_t getHan(int pl) const;

    void setNam(int pl, const std::string& name);
    // Each returns false, storing nothing, when the value cannot be converted.
    bool setSpe(int pl, const std::string& speed);
    bool setDis(int pl, const std::string& distance);
    bool setAcc(int pl, const std::string& accuracy);
    bool setRea(int pl, const std::string& reaction);
    bool setHan(int pl, const std::string& hands);
    bool setSpe(int pl, double speed);
    bool setDis(int pl, double distance);
    bool setAcc(int pl, double accuracy);
    bool setRea(int pl, double reaction);
    bool setHan(int pl, double hands);

    // The cell of player pl in a table.
    static std::int16_t& cell(Table& t, int pl) { return t[teamOf(pl)][pl % kTeamSize]; }
    static std::int16_t cell(const Table& t, int pl) { return t[teamOf(pl)][pl % kTeamSize]; }
};

} // namespace ultimate
