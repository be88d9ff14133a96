#include "Cp932.h"
#include "TableColumns.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

TEST(TableColumns, MatchdayNumber)
{
    struct Case {
        const char* text;
        int32_t matchday;
    };
    const Case cases[] = {
        { "第12節第1日", 12 },
        { "第3節", 3 },
        { "第 7節", 7 },
        { "第-2節", -2 },
        { "第節", 0 },
        { "第", 0 },
        { "", 0 },
        { "第99999999999節", 2147483647 },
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

TEST(TableColumns, Score)
{
    struct Case {
        const char* text;
        int32_t home;
        int32_t away;
    };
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
        EXPECT_EQ(s.Home, c.home);
        EXPECT_EQ(s.Away, c.away);
    }
}

TEST(TableColumns, Attendance)
{
    struct Case {
        const char* text;
        int32_t attendance;
    };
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
