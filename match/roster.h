#pragma once
// The two teams and their fourteen players: jersey number, name and five
// ratings. Players 0..6 are team 0 and 7..13 team 1; a player's slot is his
// place 0..6 within his team.
//
//   roster.setSpe(3, "12.5");  // rounds; in force at the match's next event
//   roster.getSpe(3);          // 12

#include <array>
#include <cstdint>
#include <string>

namespace ultimate {

inline constexpr int kTeamSize = 7;
inline constexpr int kPlayers = 2 * kTeamSize;
inline constexpr int kHandlers = 3; // a team's first slots: those who usually throw
inline constexpr int kNobody = -1;  // in place of a player index

// Ratings are meant to lie between 0 and this; nothing enforces it.
inline constexpr int kBestRating = 20;

inline const std::array<std::string, 2> teamName{"Vossick", "Brenlow"};

constexpr int teamOf(int p) { return p < kTeamSize ? 0 : 1; }
constexpr int other(int team) { return 1 - team; }
constexpr int otherTeam(int p) { return other(teamOf(p)); }
constexpr int slotOf(int p) { return p % kTeamSize; }
constexpr int playerOf(int team, int slot) { return kTeamSize * team + slot; }
constexpr bool isHandler(int p) { return slotOf(p) < kHandlers; }

// A team's players in index order.
constexpr std::array<int, kTeamSize> playersOf(int team)
{
    std::array<int, kTeamSize> players{};
    for (int slot = 0; slot < kTeamSize; ++slot)
        players[slot] = playerOf(team, slot);
    return players;
}

class Roster {
public:
    // Indexed by team, then by slot.
    using Table = std::array<std::array<std::int16_t, kTeamSize>, 2>;

    Table jer{}; // jersey number
    Table spe{}; // speed
    Table dis{}; // throwing distance
    Table acc{}; // throwing accuracy
    Table rea{}; // reaction
    Table han{}; // hands
    std::array<std::array<std::string, kTeamSize>, 2> nam{};

    // The cell of player pl in a table.
    static std::int16_t& cell(Table& t, int pl) { return t[teamOf(pl)][slotOf(pl)]; }
    static std::int16_t cell(const Table& t, int pl) { return t[teamOf(pl)][slotOf(pl)]; }

    std::int16_t getJer(int pl) const { return cell(jer, pl); }
    std::string getNam(int pl) const { return nam[teamOf(pl)][slotOf(pl)]; }
    std::int16_t getSpe(int pl) const { return cell(spe, pl); }
    std::int16_t getDis(int pl) const { return cell(dis, pl); }
    std::int16_t getAcc(int pl) const { return cell(acc, pl); }
    std::int16_t getRea(int pl) const { return cell(rea, pl); }
    std::int16_t getReact(int p) const { return getRea(p); }
    std::int16_t getHan(int pl) const { return cell(han, pl); }

    void setNam(int pl, const std::string& name);
    // Each returns false, storing nothing, when toInt16 cannot convert the value.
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
};

} // namespace ultimate
