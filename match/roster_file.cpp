#include "roster_file.h"

#include <algorithm>
#include <charconv>

namespace ultimate {

namespace {

constexpr const char* kFileName = "players.txt";
// Far beyond any real roster, and a limit to what an endless file can cost.
constexpr std::size_t kMaxFileBytes = std::size_t{1024} * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool endsNumber(char c) { return c == ',' || isBlank(c) || isLineEnd(c); }

// The bytes of the UTF-8 character that the text starts with; 0 if it starts with none.
std::size_t utf8Length(std::string_view text)
{
    const auto byte = [text](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    const int lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2 || lead > 0xF4)
        return 0;
    // Behind four of the lead bytes a narrower range rules out overlong forms,
    // surrogates and numbers beyond Unicode.
    const int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < lowest || byte(1) > highest)
        return 0;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

bool isUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = utf8Length(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string latin1ToUtf8(std::string_view text)
{
    std::string utf8;
    for (const unsigned char c : text) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// A field as a message shows it: cut short, and everything but printable ASCII
// escaped, since what spoils a number is often invisible.
std::string quoted(std::string_view field)
{
    constexpr std::size_t kMaxShown = 40;
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string shown;
    for (const unsigned char c : field.substr(0, kMaxShown)) {
        if (c >= ' ' && c <= '~')
            shown += static_cast<char>(c);
        else
            shown += {'\\', 'x', kHexDigits[c / 16], kHexDigits[c % 16]};
    }
    return '"' + shown + (field.size() > kMaxShown ? "...\"" : "\"");
}

// The file as sequential input: numbers ended by a comma, blanks or a line
// end, and name lines whose first character is dropped. Line ends may be LF,
// CR LF or a lone CR.
class RecordReader {
public:
    explicit RecordReader(std::string_view text) : rest_(text) {}

    std::int16_t number(const std::string& what)
    {
        do {
            rest_ = behindBlanks();
        } while (skipLineEnd());
        const std::string_view field = takeUntil(endsNumber, what);
        std::int16_t value = 0;
        const char* last = field.data() + field.size();
        const auto [end, error] = std::from_chars(field.data(), last, value);
        if (error != std::errc() || end != last)
            fail(quoted(field) + " is not a whole number from -32768 to 32767 (the " + what + ").");
        skipSeparator();
        return value;
    }

    // The name, which ends a record.
    std::string name()
    {
        const std::string_view line = takeUntil(isLineEnd, "name line");
        if (line.empty())
            fail("the name line is empty.");
        skipLineEnd();
        ++record_;
        return isUtf8(line) ? std::string(line.substr(utf8Length(line))) : latin1ToUtf8(line.substr(1));
    }

private:
    std::string_view behindBlanks() const { return {std::ranges::find_if_not(rest_, isBlank), rest_.end()}; }

    std::string_view takeUntil(bool (*ends)(char), const std::string& what)
    {
        if (rest_.empty())
            fail("the file ends before the " + what + ".");
        const std::string_view taken(rest_.begin(), std::ranges::find_if(rest_, ends));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool skipLineEnd()
    {
        if (rest_.empty() || !isLineEnd(rest_.front()))
            return false;
        rest_.remove_prefix(rest_.starts_with("\r\n") ? 2 : 1);
        ++line_;
        return true;
    }

    // A comma or line end after a number belongs to it, even behind blanks.
    // Blanks followed by anything else stay, so that a name may follow the
    // sixth number behind a blank.
    void skipSeparator()
    {
        const std::string_view next = behindBlanks();
        if (next.starts_with(',')) {
            rest_ = next.substr(1);
        } else if (!next.empty() && isLineEnd(next.front())) {
            rest_ = next;
            skipLineEnd();
        }
    }

    [[noreturn]] void fail(const std::string& what) const
    {
        throw LoadError(std::string(kFileName) + ", record " + std::to_string(record_) + ", line " +
                        std::to_string(line_) + ": " + what);
    }

    std::string_view rest_;
    int record_ = 1;
    int line_ = 1;
};

} // namespace

Roster readRoster(TextFiles& files)
{
    const std::optional<std::string> text = files.read(kFileName, kMaxFileBytes + 1);
    if (!text)
        throw LoadError(std::string(kFileName) + ": the file cannot be read from the current directory.");
    if (text->size() > kMaxFileBytes)
        throw LoadError(std::string(kFileName) + ": the file is too large to be a roster.");
    return parseRoster(*text);
}

Roster parseRoster(std::string_view fileText)
{
    if (fileText.starts_with(kByteOrderMark))
        fileText.remove_prefix(kByteOrderMark.size());
    RecordReader in(fileText);
    Roster roster;
    for (int pl = 0; pl < kPlayers; ++pl) {
        Roster::cell(roster.jer, pl) = in.number("jersey number");
        Roster::cell(roster.spe, pl) = in.number("speed rating");
        Roster::cell(roster.dis, pl) = in.number("throwing distance rating");
        Roster::cell(roster.acc, pl) = in.number("throwing accuracy rating");
        Roster::cell(roster.rea, pl) = in.number("reaction rating");
        Roster::cell(roster.han, pl) = in.number("hands rating");
        roster.setNam(pl, in.name());
    }
    return roster;
}

} // namespace ultimate
