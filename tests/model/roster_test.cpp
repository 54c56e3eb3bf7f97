/*
 * Checks the reading of the roster file and the access to the roster it fills. One set of entries
 * is rendered through text templates into many layouts, and each must parse back to the roster
 * built directly from those entries. Malformed texts go through an in-memory file store so that
 * the complete error message can be compared. The setter tests start from a roster filled with one
 * marker value and compare all tables afterwards, so a write to a wrong cell shows as well as a
 * wrong result.
 */
#include "roster_file.h"
#include "sim_platform.h"
#include "std_platform.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>

using namespace ultimate;

namespace {

// The numbers stand in the order in which a record lists them, and the initialisers of kEntries
// rely on that order.
struct Entry {
    std::int16_t jer, spe, dis, acc, rea, han;
    std::string nam;
};

// Every cell differs from its neighbours, so a value read into the wrong
// table or the wrong player shows; the names carry what a naive reader loses.
const std::array<Entry, kPlayers> kEntries{{
    {7, 12, 14, 11, 9, 13, "Marlo Quint"},
    {-32768, 32767, 0, -1, 20, 5, R"(Dee "Flash", Okoro)"},
    {3, 10, 8, 15, 17, 16, "Zo\u00eb Brandt"},
    {11, 1, 2, 3, 4, 6, " Ivo Tamsin "},
    {0, 19, 18, 17, 16, 15, "Pell"},
    {99, -5, -6, -7, -8, -9, "Kasimir, Jr."},
    {23, 5, 6, 7, 8, 10, "Ansel Roup"},
    {4, 13, 12, 11, 10, 9, "Wren Hollis"},
    {8, 14, 15, 16, 18, 19, "Tobin Marsh"},
    {12, 6, 4, 2, 1, 3, "O'Dare"},
    {15, 20, 19, 20, 19, 20, "Nesta Vale"},
    {16, 9, 11, 13, 15, 17, "Q"},
    {42, 7, 9, 12, 14, 8, "Rook  Addley"},
    {-1, 11, 10, 9, 12, 14, "Sefa \"Sef\" Lune"},
}};

std::string replaceAll(std::string s, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text. Replacing "\n" by "\r\n" would otherwise find
    // the same "\n" again and never end. For the same reason from must not be empty.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// A record written by a template in which {j} {s} {d} {a} {r} {h} {n} stand
// for the values and \n for the line end.
std::string render(std::string layout, const Entry& e, const std::string& lineEnd = "\n")
{
    layout = replaceAll(layout, "\n", lineEnd);
    const std::array<std::pair<const char*, std::string>, 6> numbers{{
        {"{j}", std::to_string(e.jer)},
        {"{s}", std::to_string(e.spe)},
        {"{d}", std::to_string(e.dis)},
        {"{a}", std::to_string(e.acc)},
        {"{r}", std::to_string(e.rea)},
        {"{h}", std::to_string(e.han)},
    }};
    for (const auto& [key, value] : numbers)
        layout = replaceAll(layout, key, value);
    // The name goes in last, so nothing in it can be taken for one of the number keys.
    return replaceAll(layout, "{n}", e.nam);
}

// The sixth comma ends the hands rating, and the name line is what follows it. Its first
// character, here the blank, is dropped by the reader, so the blank is part of the format and not
// of the name.
const std::string kOneLine = "{j},{s},{d},{a},{r},{h}, {n}\n";
const std::string kTwoLines = "{j},{s},{d},{a},{r},{h}\n {n}\n";

// Records [from, to) of the standard roster, one line each.
std::string records(int from, int to, const std::string& lineEnd = "\n")
{
    // An empty range gives an empty text. Tests use a partial range to put a special record
    // before, between or after good ones.
    std::string text;
    for (int pl = from; pl < to; ++pl)
        text += render(kOneLine, kEntries[pl], lineEnd);
    return text;
}

Roster expectedRoster()
{
    Roster r;
    for (int pl = 0; pl < kPlayers; ++pl) {
        // Index 9, for example, is team 1, slot 2.
        const int team = pl / kTeamSize, slot = pl % kTeamSize;
        const Entry& e = kEntries[pl];
        r.jer[team][slot] = e.jer;
        r.spe[team][slot] = e.spe;
        r.dis[team][slot] = e.dis;
        r.acc[team][slot] = e.acc;
        r.rea[team][slot] = e.rea;
        r.han[team][slot] = e.han;
        r.nam[team][slot] = e.nam;
    }
    return r;
}

void expectSameRoster(const Roster& actual, const Roster& expected)
{
    // Comparing table by table lets a failure tell which rating went wrong.
    EXPECT_EQ(actual.jer, expected.jer);
    EXPECT_EQ(actual.spe, expected.spe);
    EXPECT_EQ(actual.dis, expected.dis);
    EXPECT_EQ(actual.acc, expected.acc);
    EXPECT_EQ(actual.rea, expected.rea);
    EXPECT_EQ(actual.han, expected.han);
    EXPECT_EQ(actual.nam, expected.nam);
}

std::string loadError(const std::string& text)
{
    sim::MemoryFiles files;
    // The name under which readRoster looks for the roster; it is also the start of the expected
    // messages.
    files.files["players.txt"] = text;
    try {
        readRoster(files);
    } catch (const LoadError& e) {
        return e.what();
    }
    // A text that parses after all yields this marker, which matches no expected message, so the
    // missing error shows up as a failed comparison.
    return "(no error)";
}

} // namespace

TEST(TeamFunctions, SplitTheIndexesAtSeven)
{
    EXPECT_EQ(teamOf(0), 0);
    EXPECT_EQ(teamOf(6), 0);
    EXPECT_EQ(teamOf(7), 1);
    EXPECT_EQ(teamOf(13), 1);
    // otherTeam takes a player index, whereas other takes a team number.
    EXPECT_EQ(otherTeam(6), 1);
    EXPECT_EQ(otherTeam(7), 0);
    EXPECT_EQ(other(0), 1);
    EXPECT_EQ(other(1), 0);
    EXPECT_EQ(other(other(0)), 0);
    EXPECT_EQ(other(other(1)), 1);
}

TEST(RosterFile, GoodLayoutsGiveTheSameRoster)
{
    struct Layout {
        const char* label;
        std::string record;
        std::string lineEnd = "\n";
        // When false, the final line end is cut off, so the last name is ended by the end of the
        // text.
        bool lineEndAtEnd = true;
        // Follows the fourteenth record and must be ignored, even where it starts like another
        // record.
        std::string trailer = "";
    };
    // Blanks after the sixth number are skipped when a comma or a line end follows them. Otherwise
    // the first blank is itself the dropped character: "6  Ivo Tamsin " must give " Ivo Tamsin ",
    // with one blank gone and the others kept.
    const Layout layouts[] = {
        {"numbers and name on one line", kOneLine},
        {"name on the next line", kTwoLines},
        {"blank separators", "{j} {s}  {d}\t{a} {r} {h}\n {n}\n"},
        {"one number a line, blank lines between", "\n{j}\n{s}\n\n{d}\n  {a}\n{r}\n{h}\n {n}\n"},
        {"blanks around commas", "{j} ,{s} , {d},  {a},\t{r},{h} , {n}\n"},
        {"blank before the line end", "{j},{s},{d},{a},{r},{h} \n {n}\n"},
        {"name behind a blank-ended sixth number", "{j} {s} {d} {a} {r} {h} {n}\n"},
        {"any first character is dropped", "{j},{s},{d},{a},{r},{h},x{n}\n"},
        {"CR LF, one line", kOneLine, "\r\n"},
        {"CR LF, two lines", kTwoLines, "\r\n"},
        {"lone CR", kTwoLines, "\r"},
        {"no line end at the end, one line", kOneLine, "\n", false},
        {"no line end at the end, two lines", kTwoLines, "\r\n", false},
        {"text after the last record", kOneLine, "\n", true, "1,2,3\nleft over"},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.label);
        std::string text;
        for (const Entry& e : kEntries)
            text += render(layout.record, e, layout.lineEnd);
        // Removes the whole line end, which is two characters for CR LF.
        if (!layout.lineEndAtEnd)
            text.resize(text.size() - layout.lineEnd.size());
        Roster r = parseRoster(text + layout.trailer);
        expectSameRoster(r, expectedRoster());
    }
}

TEST(RosterFile, NameLineKeepsEverythingButItsFirstCharacter)
{
    // A name line of one character gives an empty name and is no error, unlike a name line without
    // any character. In the third record only the tab goes; the comma, the quotes and the trailing
    // blank stay.
    Roster r = parseRoster("1,2,3,4,5,6,X\n"
                           "1,2,3,4,5,6\n \n"
                           "1,2,3,4,5,6\n\tTab, \"quoted\" \n" +
                           records(3, kPlayers));
    EXPECT_EQ(r.getNam(0), "");
    EXPECT_EQ(r.getNam(1), "");
    EXPECT_EQ(r.getNam(2), "Tab, \"quoted\" ");
    EXPECT_EQ(r.getNam(3), kEntries[3].nam);
    // The last record still being right shows that the short name lines did not shift the reading
    // of those after them.
    EXPECT_EQ(r.getJer(13), kEntries[13].jer);
}

TEST(RosterFile, MalformedFilesNameRecordLineAndFault)
{
    const std::string twoLineFirst = render(kTwoLines, kEntries[0]) + records(1, 4);
    struct Bad {
        const char* label;
        std::string text;
        std::string message;
    };
    // Records and lines count from 1, and the line is the one where reading stopped. A missing
    // sixth number is looked for on the next line, so the name's first word is reported there. A
    // quoted field is cut after 40 characters, and bytes that cannot be printed appear as \x
    // escapes. The UTF-16 text is built with an explicit length of 6, because its zero bytes would
    // otherwise end the string early.
    const Bad cases[] = {
        {"empty file", "", "players.txt, record 1, line 1: the file ends before the jersey number."},
        {"only blank lines", " \n\n  ", "players.txt, record 1, line 3: the file ends before the jersey number."},
        {"ends inside a record", "1,2,3,4,5", "players.txt, record 1, line 1: the file ends before the hands rating."},
        {"ends before the last name line", records(0, 13) + "1,2,3,4,5,6",
         "players.txt, record 14, line 14: the file ends before the name line."},
        {"letter in a number", records(0, 2) + "5,1x,3,4,5,6, Name\n",
         R"(players.txt, record 3, line 3: "1x" is not a whole number from -32768 to 32767 (the speed rating).)"},
        {"plus sign", "+5,2,3,4,5,6, A\n",
         R"(players.txt, record 1, line 1: "+5" is not a whole number from -32768 to 32767 (the jersey number).)"},
        {"lone minus", "-,2,3,4,5,6, A\n",
         R"(players.txt, record 1, line 1: "-" is not a whole number from -32768 to 32767 (the jersey number).)"},
        {"fraction", "1,2,2.0,4,5,6, A\n",
         R"(players.txt, record 1, line 1: "2.0" is not a whole number from -32768 to 32767 (the throwing distance rating).)"},
        {"above the range", "1,2,3,32768,5,6, A\n",
         R"(players.txt, record 1, line 1: "32768" is not a whole number from -32768 to 32767 (the throwing accuracy rating).)"},
        {"below the range", "1,2,3,4,-32769,6, A\n",
         R"(players.txt, record 1, line 1: "-32769" is not a whole number from -32768 to 32767 (the reaction rating).)"},
        {"empty field", "1,2,3,4,5,,6, A\n",
         R"(players.txt, record 1, line 1: "" is not a whole number from -32768 to 32767 (the hands rating).)"},
        {"a record one number short", "1,2,3,4,5\n Marlo Quint\n",
         R"(players.txt, record 1, line 2: "Marlo" is not a whole number from -32768 to 32767 (the hands rating).)"},
        {"nothing behind the last comma", twoLineFirst + "1,2,3,4,5,6,\n",
         "players.txt, record 5, line 6: the name line is empty."},
        {"CR LF counts as one line end", records(0, 2, "\r\n") + "1,2,3,4,5,6\r\n\r\n",
         "players.txt, record 3, line 4: the name line is empty."},
        {"lone CR counts as a line end", records(0, 2, "\r") + "1,2,3,4,5,6\r\r",
         "players.txt, record 3, line 4: the name line is empty."},
        {"long field is cut", "1," + std::string(60, 'a') + ",3,4,5,6, A\n",
         "players.txt, record 1, line 1: \"" + std::string(40, 'a') +
             "...\" is not a whole number from -32768 to 32767 (the speed rating)."},
        {"UTF-16",
         std::string("\xFF\xFE"
                     "4\0,\0",
                     6),
         R"(players.txt, record 1, line 1: "\xFF\xFE4\x00" is not a whole number from -32768 to 32767 (the jersey number).)"},
        {"huge", std::string(2'000'000, '7'), "players.txt: the file is too large to be a roster."},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.label);
        EXPECT_EQ(loadError(bad.text), bad.message);
    }
}

TEST(RosterFile, ByteOrderMarkIsSkipped)
{
    // If the three bytes were not skipped, they would become part of the first jersey number and
    // make it malformed.
    expectSameRoster(parseRoster("\xEF\xBB\xBF" + records(0, kPlayers)), expectedRoster());
}

TEST(RosterFile, NameThatIsNotUtf8IsLatin1)
{
    // Once a name is not valid UTF-8, each of its bytes becomes one character, so the three bytes
    // of the overlong form give three characters. In the last line the first character is a
    // no-break space of two bytes, and both must go.
    const std::pair<const char*, const char*> lines[] = {
        {" Zo\xEB", "Zo\u00eb"},
        {" M\xFCller", "M\u00fcller"},
        {" \xC9mile", "\u00c9mile"},
        {" \xE9\xA0!", "\u00e9\u00a0!"},           // a sequence cut short
        {" \xE0\x80\xB0", "\u00e0\u0080\u00b0"},   // an overlong form
        {" \xED\xB0\xB0", "\u00ed\u00b0\u00b0"},   // a surrogate
        {" \u674e\U0001F94F", "\u674e\U0001F94F"}, // UTF-8 stays
        {"\u00a0Zo\u00eb", "Zo\u00eb"},            // and loses a whole first character
    };
    // The other thirteen records are needed because a text that ends early is refused.
    for (const auto& [line, name] : lines)
        EXPECT_EQ(parseRoster("1,2,3,4,5,6," + std::string(line) + "\n" + records(1, kPlayers)).getNam(0), name);
}

TEST(TextFiles, DirectoryCannotBeReadAndAnEndlessFileIsCut)
{
    StdTextFiles files;
    // No value means the file could not be read, while an empty file gives an empty string. The
    // endless device shows that reading stops at the limit and returns what it has so far.
    EXPECT_EQ(files.read(ULTIMATE_DATA_DIR, 100), std::nullopt);
    EXPECT_EQ(files.read(ULTIMATE_DATA_DIR "/missing.txt", 100), std::nullopt);
    EXPECT_EQ(files.read("/dev/null", 100), "");
    EXPECT_EQ(files.read("/dev/zero", 100), std::string(100, '\0'));
}

TEST(RosterAccess, GettersReadTheirPlayersCell)
{
    Roster r = parseRoster(records(0, kPlayers));
    for (int pl = 0; pl < kPlayers; ++pl) {
        SCOPED_TRACE(pl);
        const Entry& e = kEntries[pl];
        EXPECT_EQ(r.getJer(pl), e.jer);
        EXPECT_EQ(r.getSpe(pl), e.spe);
        EXPECT_EQ(r.getDis(pl), e.dis);
        EXPECT_EQ(r.getAcc(pl), e.acc);
        EXPECT_EQ(r.getRea(pl), e.rea);
        EXPECT_EQ(r.getHan(pl), e.han);
        EXPECT_EQ(r.getNam(pl), e.nam);
    }
}

TEST(RosterAccess, ReactIsTheReactionRating)
{
    Roster r = parseRoster(records(0, kPlayers));
    // Player 10 starts with 19. Changing it after parsing shows that getReact follows the current
    // rating and not one remembered from the file.
    ASSERT_TRUE(r.setRea(10, "3"));
    for (int pl = 0; pl < kPlayers; ++pl)
        EXPECT_EQ(r.getReact(pl), r.getRea(pl)) << "player " << pl;
    EXPECT_EQ(r.getReact(10), 3);
    EXPECT_EQ(r.getReact(9), kEntries[9].rea);
}

TEST(RosterAccess, SetNamStoresTheTextAsItIs)
{
    Roster r;
    // Unlike a name line in the file, the text loses no first character here.
    r.setNam(8, "Two Words");
    EXPECT_EQ(r.getNam(8), "Two Words");
    r.setNam(8, "");
    EXPECT_EQ(r.getNam(8), "");
    // Player 1 has the same slot as player 8 in the other team, so a write that ignored the team
    // would show here.
    EXPECT_EQ(r.getNam(1), "");
}

namespace {

struct Setter {
    const char* label;
    Roster::Table Roster::*table;
    // The setters are overloaded for text and numbers; the types of these two members pick the
    // right overload when kSetters is initialised.
    bool (Roster::*fromText)(int, const std::string&);
    bool (Roster::*fromNumber)(int, double);
};

const Setter kSetters[] = {
    {"setSpe", &Roster::spe, &Roster::setSpe, &Roster::setSpe},
    {"setDis", &Roster::dis, &Roster::setDis, &Roster::setDis},
    {"setAcc", &Roster::acc, &Roster::setAcc, &Roster::setAcc},
    {"setRea", &Roster::rea, &Roster::setRea, &Roster::setRea},
    {"setHan", &Roster::han, &Roster::setHan, &Roster::setHan},
};

// Must differ from every expected value in the case lists below, or a stored value could not be
// told from an untouched cell.
constexpr std::int16_t kBefore = 99;
constexpr int kPlayer = 9; // team 1, slot 2

// Runs one setter on a roster of kBefore everywhere and checks that exactly
// the player's cell of the setter's own table took the expected value.
template <typename Set, typename Value>
void expectStore(const Setter& setter, Set set, const Value& value, std::optional<std::int16_t> expected)
{
    Roster r;
    for (Roster::Table Roster::*t :
         {&Roster::jer, &Roster::spe, &Roster::dis, &Roster::acc, &Roster::rea, &Roster::han})
        for (auto& team : r.*t)
            team.fill(kBefore);
    // Copied before the setter runs. Only the cell [1][2], which belongs to kPlayer, may then
    // differ, and it keeps kBefore when the input is to be refused.
    Roster want = r;
    (want.*(setter.table))[1][2] = expected.value_or(kBefore);

    // The setter's result tells whether it stored something.
    EXPECT_EQ((r.*set)(kPlayer, value), expected.has_value());
    expectSameRoster(r, want);
}

} // namespace

TEST(RosterAccess, RatingSettersRoundTextHalvesToEvenOrStoreNothing)
{
    // Rounding comes before the range check: "32767.4" becomes 32767 and is stored, while
    // "32767.5" becomes 32768 and is refused. Blanks and tabs around the number are ignored, but
    // the rest must be one decimal number, so hexadecimal, "inf" and "nan" are refused although
    // strtod would take them. A value too small for a double counts as 0, one too large is
    // refused.
    const std::pair<const char*, std::optional<std::int16_t>> cases[] = {
        {"12.5", 12},
        {"13.5", 14},
        {" 7 ", 7},
        {"\t7\t", 7},
        {"25", 25},
        {"-3", -3},
        {"-2.5", -2},
        {"+4", 4},
        {"1e2", 100},
        {"2.5E1", 25},
        {".5", 0},
        {"-0.5", 0},
        {"1e-400", 0},
        {"-32768.4", -32768},
        {"32767.4", 32767},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"1,5", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"40000", std::nullopt},
        {"32767.5", std::nullopt},
        {"-32768.6", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const Setter& setter : kSetters) {
        for (const auto& [text, expected] : cases) {
            SCOPED_TRACE(std::string(setter.label) + "(\"" + text + "\")");
            expectStore(setter, setter.fromText, std::string(text), expected);
        }
    }
}

TEST(RosterAccess, RatingSettersRoundNumbersHalvesToEvenOrStoreNothing)
{
    // The two ends of the range differ because ties go to the even neighbour: -32768.5 becomes
    // -32768 and fits, while 32767.5 becomes 32768 and does not. Infinity, NaN and 1e300 have to
    // be refused before any conversion to an integer, which C++ leaves undefined for them.
    const std::pair<double, std::optional<std::int16_t>> cases[] = {
        {12.5, 12},
        {13.5, 14},
        {-2.5, -2},
        {0.49, 0},
        {-32768.5, -32768},
        {32767.49, 32767},
        {32767.5, std::nullopt},
        {-32768.51, std::nullopt},
        {1e300, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Setter& setter : kSetters) {
        for (const auto& [number, expected] : cases) {
            SCOPED_TRACE(std::string(setter.label) + "(" + std::to_string(number) + ")");
            expectStore(setter, setter.fromNumber, number, expected);
        }
    }
}
