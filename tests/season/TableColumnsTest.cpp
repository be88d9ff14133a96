/*
 * Checks the readers for single table columns: the matchday number, the date with or without its
 * year, the score with an optional shoot-out, and the attendance. Inputs are written in UTF-8 and
 * converted to code page 932 with toCp932, as the columns appear in a table. The shoot-out cases
 * pass their ASCII text unconverted. Each case table lists an input and the value expected from
 * it, including what comes back when nothing can be read.
 */
#include "season/TableColumns.h"
#include "season/Cp932.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

TEST(TableColumns, MatchdayNumber)
{
    struct Case {
        const char* text;
        int32_t matchday;
    };
    // The number between the two markers is read with a leading space skipped and a sign allowed.
    // Missing digits give 0, and an overflow is held at 2147483647.
    const Case cases[] = {
        { "第12節第1日", 12 }, { "第3節", 3 }, { "第 7節", 7 }, { "第-2節", -2 },
        { "第節", 0 },         { "第", 0 },    { "", 0 },       { "第99999999999節", 2147483647 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readMatchdayText(toCp932(std::string_view(c.text))), c.matchday);
    }
}

TEST(TableColumns, DateText)
{
    struct Case {
        const char* text;
        const char* date;
    };
    // A trailing weekday in parentheses is dropped. The undecided marker alone becomes 99/99/99,
    // but with a tail only the part before the parenthesis is kept.
    const Case cases[] = {
        { "26/02/14(土)", "26/02/14" },
        { "26/02/14", "26/02/14" },
        { "未定", "99/99/99" },
        { "未定(仮)", "未定" },
        { "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readDateText(toCp932(std::string_view(c.text))), toCp932(std::string_view(c.date)));
    }
}

// Dates written without their year read as YY/MM/DD: the row's year, or the
// next one once the season has turned the year.
TEST(TableColumns, DatesWithoutYear)
{
    struct Case {
        const char* text;
        int rowYear;
        int firstMonth;
        const char* date;
    };
    // A two-digit MM/DD takes the row's year when its month is at or after firstMonth, and the
    // next year otherwise. With firstMonth 8, "01/09" has month 1 < 8, so it gets the following
    // year's two digits. A full YY/MM/DD date, or a text not in MM/DD form, is returned as it
    // reads.
    const Case cases[] = {
        { "02/23(金・祝)", 2024, 2, "24/02/23" }, // a calendar-year season
        { "12/07(土)", 2024, 2, "24/12/07" },     { "08/08(土)", 2026, 8, "26/08/08" }, // August into May
        { "12/19(土)", 2026, 8, "26/12/19" },     { "01/09(土)", 2026, 8, "27/01/09" },
        { "05/29(土)", 2026, 8, "27/05/29" },     { "99/12/31", 2099, 1, "99/12/31" }, // a full date stays
        { "26/02/14(土)", 2026, 8, "26/02/14" },  { "未定", 2026, 8, "99/99/99" },
        { "2/23(金)", 2024, 2, "2/23" }, // not two digits
        { "02-23(金)", 2024, 2, "02-23" },        { "02/23/1(金)", 2024, 2, "02/23/1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readDateText(toCp932(std::string_view(c.text)), c.rowYear, c.firstMonth),
                  toCp932(std::string_view(c.date)));
    }
}

TEST(TableColumns, Score)
{
    struct Case {
        const char* text;
        int32_t home;
        int32_t away;
    };
    // A space may come before each number but not after one, so "1 - 3" fails. Signs and overflow
    // also give -1 for both sides.
    const Case cases[] = {
        { "2-1", 2, 1 },
        { "0-0", 0, 0 },
        { "10-12", 10, 12 },
        { " 1- 3", 1, 3 },
        { "1 - 3", -1, -1 },
        { "VS", -1, -1 },
        { "vs", -1, -1 },
        { "Vs", -1, -1 },
        { "中止", -1, -1 },
        // Not two numbers of 0 or more: no result, never half of one.
        { "", -1, -1 },
        { "1-", -1, -1 },
        { "-1-2", -1, -1 },
        { "2--1", -1, -1 },
        { "2:1", -1, -1 },
        { "abc", -1, -1 },
        { "99999999999-1", -1, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Score s = readScore(toCp932(std::string_view(c.text)));
        EXPECT_EQ(s.home, c.home);
        EXPECT_EQ(s.away, c.away);
        EXPECT_FALSE(s.hasPenalties());
    }
}

TEST(TableColumns, ScoreWithAShootOut)
{
    struct Case {
        const char* text;
        int32_t goals;
        int32_t penaltyHome;
        int32_t penaltyAway;
    };
    // The tail must be exactly "(PK", home, "-", away and ")", in capitals, with unequal penalties
    // and short numbers. Even then it only counts when the goals are level, as "2-1(PK4-3)" shows.
    const Case cases[] = {
        { "1-1(PK4-3)", 1, 4, 3 },
        { "1-1 (PK4-3)", 1, 4, 3 },
        { "0-0(PK14-13)", 0, 14, 13 },
        { "2-2(PK2-4)", 2, 2, 4 },
        // Anything else after the goals leaves them as they read, without a
        // shoot-out: a tail cut short, level penalties, a win in 90 minutes.
        { "1-1(PK4-3", 1, -1, -1 },
        { "1-1(PK4)", 1, -1, -1 },
        { "1-1(PK3-3)", 1, -1, -1 },
        { "1-1(pk4-3)", 1, -1, -1 },
        { "1-1(PK12345-1)", 1, -1, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Score s = readScore(c.text);
        EXPECT_EQ(s.home, c.goals);
        EXPECT_EQ(s.away, c.goals);
        EXPECT_EQ(s.penaltyHome, c.penaltyHome);
        EXPECT_EQ(s.penaltyAway, c.penaltyAway);
    }
    const Score won = readScore("2-1(PK4-3)");
    EXPECT_EQ(won.home, 2);
    EXPECT_FALSE(won.hasPenalties());
}

TEST(TableColumns, Attendance)
{
    struct Case {
        const char* text;
        int32_t attendance;
    };
    // Commas and spaces between digits are skipped and text after the number is ignored. A text
    // without a leading digit, a negative one included, gives 0. Reading stops after 19 bytes, and
    // an overflow is held at 2147483647.
    const Case cases[] = {
        { "12,345", 12345 },
        { "1 234", 1234 },
        { "52,587 人", 52587 },
        { "", 0 },
        { "-", 0 },
        { "非公開", 0 },
        { "-500", 0 },
        // Only the first 19 bytes count.
        { "1,,,,,,,,,,,,,,,,,,2", 1 },
        { "9999999999999", 2147483647 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readAttendance(toCp932(std::string_view(c.text))), c.attendance);
    }
}

} // namespace
} // namespace tabelix
