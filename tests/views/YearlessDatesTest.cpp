#include "output/CellCopy.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "TestData.h"
#include "ViewFixture.h"
#include "views/ViewProtocol.h"

#include <gtest/gtest.h>

#include <regex>

namespace tabelix {
namespace {

// The same season with its dates written as "MM/DD(曜)", as lists collected
// elsewhere write them.
std::string withoutYears(const std::string& cp932Table)
{
    const std::string utf8 = toUtf8(cp932Table);
    return toCp932(std::regex_replace(utf8, std::regex(R"(\t\d\d/(\d\d/\d\d)\()"), "\t$1("));
}

std::string shown(const std::string& table, int view)
{
    test::ViewFixture f(10);
    EXPECT_EQ(f.load(table), 0);
    f.state.baseTeam = jp("横浜FM");
    showView(f.ctx, view);
    return cellCopyText(f.grid());
}

// Views that read dates show a season without years in its dates exactly as
// the same season with them: month columns, date headers and order of play.
TEST(YearlessDates, ViewsMatchTheDatedSeason)
{
    const std::string dated = test::readTestData("2019VK.VKG");
    const std::string yearless = withoutYears(dated);
    ASSERT_NE(yearless, dated);
    ASSERT_EQ(toUtf8(yearless).find("\t19/03/"), std::string::npos);
    for (const int view : { 11, 30, 40, 90 }) {
        SCOPED_TRACE(view);
        EXPECT_EQ(shown(yearless, view), shown(dated, view));
    }
}

// A season from August into May keeps its order of play across the new year.
TEST(YearlessDates, SeasonAcrossTheNewYear)
{
    const char* const lines[] = {
        "2026\tJ1\t第1節第1日\t08/08(土)\t19:00\tA\t1-0\tB\tS\t1,000\r\n",
        "2026\tJ1\t第2節第1日\t12/19(土)\t14:00\tB\t2-2\tA\tS\t1,000\r\n",
        "2026\tJ1\t第3節第1日\t01/09(土)\t14:00\tA\t0-1\tB\tS\t1,000\r\n",
        "2026\tJ1\t第4節第1日\t未定\t未定\tB\tVS\tA\tS\t\r\n",
    };
    std::string table;
    for (const char* line : lines)
        table += toCp932(std::string_view(line));
    test::ViewFixture f(90);
    ASSERT_EQ(f.load(table), 0);
    const TeamRecord* a = nullptr;
    for (const auto& t : f.season.teams)
        if (t->name == "A")
            a = t.get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->date[1], "26/08/08");
    EXPECT_EQ(a->date[2], "26/12/19");
    EXPECT_EQ(a->date[3], "27/01/09");
    EXPECT_EQ(a->date[4], "99/99/99");
    // One column per month, in the order played.
    const std::string copy = toUtf8(cellCopyText(f.grid()));
    const size_t aug = copy.find("26/08");
    const size_t dec = copy.find("26/12");
    const size_t jan = copy.find("27/01");
    ASSERT_NE(aug, std::string::npos) << copy;
    EXPECT_LT(aug, dec);
    EXPECT_LT(dec, jan);
}

// The autumn–spring season 2026/27 as the site lists it, pasted, August to June: one
// season named by both years, and view 90 a month a column from 26/08 to 27/06.
TEST(YearlessDates, TheAutumnSpringSeasonMonthByMonth)
{
    const char* const lines[] = {
        "シーズン\t大会\t節\t試合日\tK/O時刻\tホーム\tスコア\tアウェイ\tスタジアム\t入場者数\r\n",
        "2026/27\tＪ１\t第１節第１日\t26/08/08(土)\t19:00\tA\t1-0\tB\tS\t1,000\r\n",
        "2026/27\tＪ１\t第２節第１日\t26/12/05(土)\t14:00\tB\t2-2\tA\tS\t1,000\r\n",
        "2026/27\tＪ１\t第３節第１日\t27/02/20(土)\t14:00\tA\t0-1\tB\tS\t1,000\r\n",
        "2026/27\tＪ１\t第４節第１日\t27/06/05(土)\t14:00\tB\t3-1\tA\tS\t1,000\r\n",
    };
    std::string pasted;
    for (const char* line : lines)
        pasted += line;
    test::ViewFixture f(90);
    ASSERT_EQ(f.load(pasteTextFromUtf8(pasted)), 0);
    EXPECT_EQ(f.season.seasonYear, "2026.27");
    const std::string copy = toUtf8(cellCopyText(f.grid()));
    size_t last = 0;
    for (const char* month : { "26/08", "26/12", "27/02", "27/06" }) {
        const size_t at = copy.find(month);
        ASSERT_NE(at, std::string::npos) << month << "\n" << copy;
        EXPECT_GT(at, last) << month;
        last = at;
    }
}

} // namespace
} // namespace tabelix
