#include "roster.h"

#include "platform.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

namespace ultimate {

int teamOf(int p) { return p < kTeamSize ? 0 : 1; }
int otherTeam(int p) { return p < kTeamSize ? 1 : 0; }
int other(int team) { return team == 0 ? 1 : 0; }

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Checks that s is a plain decimal number: [sign] digits [. digits]
// [e [sign] digits], with at least one digit before the exponent. The answer
// also tells whether the number's size is below one, because the conversion
// reports both overflow and underflow the same way and only an underflow
// (which rounds to 0) is still a rating.
struct DecimalShape {
    bool belowOne = true;
};

std::optional<DecimalShape> scanDecimal(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    long intPlaces = 0;        // integer digits from the first non-zero one on
    long fractionZeros = 0;    // zeros after the point before a non-zero digit
    bool nonZero = false;
    bool anyDigit = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        anyDigit = true;
        nonZero = nonZero || s[i] != '0';
        if (nonZero)
            ++intPlaces;
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            anyDigit = true;
            if (!nonZero && s[i] == '0')
                ++fractionZeros;
            nonZero = nonZero || s[i] != '0';
        }
    }
    if (!anyDigit)
        return std::nullopt;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (i == s.size() || !isDigit(s[i]))
            return std::nullopt;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            if (exponent < 100'000'000)
                exponent = exponent * 10 + (s[i] - '0'); // larger ones decide nothing more
        }
        if (negative)
            exponent = -exponent;
    }
    if (i != s.size())
        return std::nullopt;
    const long leadingPlace = intPlaces > 0 ? intPlaces - 1 : -(fractionZeros + 1);
    return DecimalShape{!nonZero || leadingPlace + exponent < 0};
}

// Halves go to the even neighbour whatever the floating-point rounding mode.
double roundHalfEven(double v)
{
    if (std::fabs(v - std::trunc(v)) == 0.5)
        return 2.0 * std::round(v / 2.0);
    return std::round(v);
}

constexpr const char* kFileName = "players.txt";

// The roster file read as sequential input: numbers ended by a comma, blanks
// or a line end, and name lines whose first character is dropped. Line ends
// may be LF, CR LF or a lone CR.
class RosterReader {
public:
    explicit RosterReader(std::string_view text) : text_(text) {}

    std::int16_t number(int record, const std::string& what)
    {
        skipBlanksAndLineEnds();
        if (atEnd())
            failEnd(record, what);
        const std::size_t start = pos_;
        while (!atEnd() && !endsNumber(text_[pos_]))
            ++pos_;
        const std::string_view field = text_.substr(start, pos_ - start);
        std::int16_t value = 0;
        const char* last = field.data() + field.size();
        const auto [ptr, ec] = std::from_chars(field.data(), last, value);
        if (ec != std::errc() || ptr != last)
            fail(record, quoted(field) + " is not a whole number from -32768 to 32767 (the " + what + ").");
        consumeSeparator();
        return value;
    }

    std::string nameLine(int record)
    {
        if (atEnd())
            failEnd(record, "name line");
        const std::size_t start = pos_;
        while (!atEnd() && !isLineEnd(text_[pos_]))
            ++pos_;
        const std::string_view line = text_.substr(start, pos_ - start);
        if (line.empty())
            fail(record, "the name line is empty.");
        if (!atEnd())
            consumeLineEnd();
        return std::string(line.substr(1));
    }

private:
    static bool endsNumber(char c) { return c == ',' || isBlank(c) || isLineEnd(c); }

    bool atEnd() const { return pos_ >= text_.size(); }

    void consumeLineEnd()
    {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
            ++pos_;
        ++pos_;
        ++line_;
    }

    void skipBlanksAndLineEnds()
    {
        while (!atEnd() && (isBlank(text_[pos_]) || isLineEnd(text_[pos_]))) {
            if (isBlank(text_[pos_]))
                ++pos_;
            else
                consumeLineEnd();
        }
    }

    // A comma or line end after the number, even behind blanks, belongs to
    // it; blanks followed by anything else are left for the next read, so a
    // name may follow the sixth number behind a blank.
    void consumeSeparator()
    {
        std::size_t next = pos_;
        while (next < text_.size() && isBlank(text_[next]))
            ++next;
        if (next == text_.size())
            return;
        if (text_[next] == ',') {
            pos_ = next + 1;
        } else if (isLineEnd(text_[next])) {
            pos_ = next;
            consumeLineEnd();
        }
    }

    // Long fields are cut so that a misplaced line still gives a short message.
    static std::string quoted(std::string_view field)
    {
        constexpr std::size_t kMaxShown = 40;
        if (field.size() <= kMaxShown)
            return '"' + std::string(field) + '"';
        std::size_t cut = kMaxShown;
        while (cut > 0 && (static_cast<unsigned char>(field[cut]) & 0xC0) == 0x80)
            --cut; // keep UTF-8 sequences whole
        return '"' + std::string(field.substr(0, cut)) + "...\"";
    }

    [[noreturn]] void fail(int record, const std::string& what) const
    {
        throw LoadError(std::string(kFileName) + ", record " + std::to_string(record) + ", line "
                        + std::to_string(line_) + ": " + what);
    }

    [[noreturn]] void failEnd(int record, const std::string& what) const
    {
        fail(record, "the file ends before the " + what + ".");
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

struct NumberField {
    Roster::Table Roster::*table;
    const char* what;
};

// The six numbers of a record, in the order the file holds them.
const std::array<NumberField, 6> kNumberFields{{
    {&Roster::jer, "jersey number"},
    {&Roster::spe, "speed rating"},
    {&Roster::dis, "throwing distance rating"},
    {&Roster::acc, "throwing accuracy rating"},
    {&Roster::rea, "reaction rating"},
    {&Roster::han, "hands rating"},
}};

std::string& nameCell(Roster& r, int pl) { return r.nam[teamOf(pl)][pl % kTeamSize]; }

template <typename Value>
bool storeRating(Roster::Table& table, int pl, const Value& value)
{
    const auto converted = toInt16(value);
    if (!converted)
        return false;
    Roster::cell(table, pl) = *converted;
    return true;
}

} // namespace

std::optional<std::int16_t> toInt16(const std::string& text)
{
    std::string_view s = trimBlanks(text);
    const auto shape = scanDecimal(s);
    if (!shape)
        return std::nullopt;
    if (s.front() == '+')
        s.remove_prefix(1); // from_chars takes no plus sign
    double value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (!shape->belowOne)
            return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    return toInt16(value);
}

std::optional<std::int16_t> toInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

void Roster::loadData(const std::string& fileText)
{
    teamName = {"Vossick", "Brenlow"};
    // Read into a copy so that a malformed file leaves the roster as it was.
    Roster scratch = *this;
    RosterReader in(fileText);
    for (int pl = 0; pl < kPlayers; ++pl) {
        const int record = pl + 1;
        for (const NumberField& field : kNumberFields)
            cell(scratch.*(field.table), pl) = in.number(record, field.what);
        nameCell(scratch, pl) = in.nameLine(record);
    }
    *this = std::move(scratch);
}

std::int16_t Roster::getJer(int pl) const { return cell(jer, pl); }
std::string Roster::getNam(int pl) const { return nam[teamOf(pl)][pl % kTeamSize]; }
std::int16_t Roster::getSpe(int pl) const { return cell(spe, pl); }
std::int16_t Roster::getDis(int pl) const { return cell(dis, pl); }
std::int16_t Roster::getAcc(int pl) const { return cell(acc, pl); }
std::int16_t Roster::getRea(int pl) const { return cell(rea, pl); }
std::int16_t Roster::getReact(int p) const { return getRea(p); }
std::int16_t Roster::getHan(int pl) const { return cell(han, pl); }

void Roster::setNam(int pl, const std::string& name) { nameCell(*this, pl) = name; }

bool Roster::setSpe(int pl, const std::string& speed) { return storeRating(spe, pl, speed); }
bool Roster::setDis(int pl, const std::string& distance) { return storeRating(dis, pl, distance); }
bool Roster::setAcc(int pl, const std::string& accuracy) { return storeRating(acc, pl, accuracy); }
bool Roster::setRea(int pl, const std::string& reaction) { return storeRating(rea, pl, reaction); }
bool Roster::setHan(int pl, const std::string& hands) { return storeRating(han, pl, hands); }
bool Roster::setSpe(int pl, double speed) { return storeRating(spe, pl, speed); }
bool Roster::setDis(int pl, double distance) { return storeRating(dis, pl, distance); }
bool Roster::setAcc(int pl, double accuracy) { return storeRating(acc, pl, accuracy); }
bool Roster::setRea(int pl, double reaction) { return storeRating(rea, pl, reaction); }
bool Roster::setHan(int pl, double hands) { return storeRating(han, pl, hands); }

} // namespace ultimate
