#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tabelix {

// How the columns of a results-table row are read. Texts are code page 932.

// Leading decimal number as the C library's atoi reads it: leading blanks, a
// sign, digits up to the first non-digit; no digits give 0. Clamped to int32.
int32_t readLeadingInt(std::string_view text);

// Matchday column ("第12節第1日"): the number after the first two bytes.
int32_t readMatchdayText(std::string_view text);

// Date column: "未定" gives "99/99/99", otherwise the text before the first "(".
std::string readDateText(std::string_view text);

// The month of a date column written without its year ("02/23(金・祝)": two
// digits, "/", two digits before the "("), or 0 for any other text.
int yearlessDateMonth(std::string_view text);

// The date column as every reader of dates sees it: a date without its year
// becomes "YY/MM/DD", YY the last two digits of the row's year, or of the year
// after when its month lies before `firstMonth` (the month of the category's
// first such date in table order), so that a season from August into May keeps
// its order of play. Other texts read as readDateText.
std::string readDateText(std::string_view text, int rowYear, int firstMonth);

// Score column: home and away goals, or both -1 when the match has no result
// ("VS" in any case, "中止", or a text that does not read as two numbers of 0
// or more). A draw decided on penalties carries the shoot-out after the
// goals, "1-1(PK4-3)" or "1-1 (PK4-3)"; the goals stay the match's score.
struct Score {
    int32_t home = -1;
    int32_t away = -1;
    int32_t penaltyHome = -1; // -1 without a shoot-out
    int32_t penaltyAway = -1;
    bool hasResult() const { return home >= 0; }
    bool hasPenalties() const { return penaltyHome >= 0; }
};
Score readScore(std::string_view text);

// Attendance column ("12,345"): blanks and commas dropped from the first 19
// bytes, then the leading number; no digits give 0.
int32_t readAttendance(std::string_view text);

} // namespace tabelix
