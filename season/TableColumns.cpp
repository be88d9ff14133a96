#include "season/TableColumns.h"

#include "season/Cp932.h"

#include <limits>

namespace tabelix {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads [blanks][sign]digits from the front of text. Returns false when there
// are no digits. The value saturates at `limit` in magnitude; `pos` ends after
// the digits.
bool readNumber(std::string_view text, size_t& pos, int64_t limit, int64_t& value)
{
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const size_t first = pos;
    int64_t v = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        if (v <= limit)
            v = v * 10 + (text[pos] - '0');
        ++pos;
    }
    if (pos == first)
        return false;
    if (v > limit)
        v = limit;
    value = negative ? -v : v;
    return true;
}

// Goals above this make no result: the running totals of a long season must
// stay inside int32.
constexpr int64_t MaxGoals = 999999;

} // namespace

int32_t readLeadingInt(std::string_view text)
{
    size_t pos = 0;
    int64_t value = 0;
    if (!readNumber(text, pos, std::numeric_limits<int32_t>::max(), value))
        return 0;
    return static_cast<int32_t>(value);
}

int32_t readMatchdayText(std::string_view text)
{
    // The first two bytes are the double-byte character in front of the number.
    return readLeadingInt(text.size() > 2 ? text.substr(2) : std::string_view {});
}

std::string readDateText(std::string_view text)
{
    // Converted once: a build reads a date per row.
    static const std::string notFixed = jp("未定");
    if (text == notFixed)
        return "99/99/99";
    // "(" is never a trail byte in code page 932, so a byte search is safe.
    return std::string(text.substr(0, text.find('(')));
}

int yearlessDateMonth(std::string_view text)
{
    const std::string_view date = text.substr(0, text.find('('));
    const auto digit = [&](size_t i) { return date[i] >= '0' && date[i] <= '9'; };
    if (date.size() != 5 || !digit(0) || !digit(1) || date[2] != '/' || !digit(3) || !digit(4))
        return 0;
    return (date[0] - '0') * 10 + (date[1] - '0');
}

std::string readDateText(std::string_view text, int rowYear, int firstMonth)
{
    const int month = yearlessDateMonth(text);
    if (month == 0)
        return readDateText(text);
    const int year = month < firstMonth ? rowYear + 1 : rowYear;
    const int yy = ((year % 100) + 100) % 100;
    std::string full(1, static_cast<char>('0' + yy / 10));
    full += static_cast<char>('0' + yy % 10);
    full += '/';
    full += text.substr(0, 5);
    return full;
}

Score readScore(std::string_view text)
{
    if (text.size() == 2 && (text[0] == 'V' || text[0] == 'v') && (text[1] == 'S' || text[1] == 's'))
        return {};
    // Converted once: a build reads a score per row.
    static const std::string called = jp("中止");
    if (text == called)
        return {};
    size_t pos = 0;
    int64_t home = 0;
    int64_t away = 0;
    if (!readNumber(text, pos, MaxGoals + 1, home))
        return {};
    if (pos >= text.size() || text[pos] != '-')
        return {};
    ++pos;
    if (!readNumber(text, pos, MaxGoals + 1, away))
        return {};
    if (home < 0 || away < 0 || home > MaxGoals || away > MaxGoals)
        return {};
    Score score;
    score.home = static_cast<int32_t>(home);
    score.away = static_cast<int32_t>(away);
    // A shoot-out follows a draw only, in one exact form; any other tail
    // leaves the goals as they read.
    if (home != away)
        return score;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    if (text.substr(pos, 3) != "(PK")
        return score;
    pos += 3;
    const auto digits = [&](int64_t& value) {
        const size_t first = pos;
        value = 0;
        while (pos < text.size() && isDigit(text[pos]) && pos - first < 4)
            value = value * 10 + (text[pos++] - '0');
        return pos > first;
    };
    int64_t penaltyHome = 0;
    int64_t penaltyAway = 0;
    if (!digits(penaltyHome) || pos >= text.size() || text[pos] != '-')
        return score;
    ++pos;
    if (!digits(penaltyAway) || pos >= text.size() || text[pos] != ')' || penaltyHome == penaltyAway)
        return score;
    score.penaltyHome = static_cast<int32_t>(penaltyHome);
    score.penaltyAway = static_cast<int32_t>(penaltyAway);
    return score;
}

int32_t readAttendance(std::string_view text)
{
    // At most 19 bytes are read, so they fit a buffer on the stack.
    char kept[19];
    size_t size = 0;
    for (char c : text.substr(0, sizeof kept)) {
        if (c != ' ' && c != ',')
            kept[size++] = c;
    }
    // A negative head count is no attendance.
    const int32_t value = readLeadingInt(std::string_view(kept, size));
    return value < 0 ? 0 : value;
}

} // namespace tabelix
