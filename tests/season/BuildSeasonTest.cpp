/*
 * Exercises buildSeason, which turns a season's tab-separated table text into the rows of one
 * category and a record per team. Each test goes through the Built helper, which puts the text
 * into a fresh Season, builds it for a category with a RecordingNotifier, and keeps the returned
 * BuildResult and status. Table lines come from tableLine and matchLine, and team names are
 * compared after toCp932, because the records hold code page 932 names. The tests cover which rows
 * are chosen and in what order, matchday numbering including two-stage years, and how the year
 * text is read. They also cover the failures that leave the season empty with a single message,
 * and a clearSeason followed by a new build. A seeded random-table test checks invariants over
 * many inputs, and a reload test compares reused records with fresh builds.
 */
#include "season/BuildSeason.h"
#include "RecordingNotifier.h"
#include "season/Cp932.h"
#include "season/TeamRecords.h"
#include "TableFixture.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <tuple>

namespace tabelix {
namespace {

using test::matchLine;
using test::tableLine;

// Each instance is one finished build, done in the constructor. The notifier lives in the struct
// so a test can read the messages recorded during the build. The category defaults to J1.
struct Built {
    Season season;
    test::RecordingNotifier notifier;
    BuildResult built;
    // Copied from built.status; the tests expect 0 for a built season and -1 when nothing was
    // built.
    int result = 0;

    explicit Built(std::string text, const char* category = "J1")
    {
        season.tableText = std::move(text);
        built = buildSeason(season, category, notifier);
        result = built.status;
    }

    // The UTF-8 name is converted to code page 932 first, because the records hold code page 932
    // names. A team that has no record gives nullptr, which tests use to prove that a team was
    // never recorded.
    const TeamRecord* team(const char* utf8Name) const
    {
        const std::string name = toCp932(std::string_view(utf8Name));
        for (const auto& t : season.teams)
            if (t->name == name)
                return t.get();
        return nullptr;
    }

    std::vector<int32_t> rowNumbers() const
    {
        std::vector<int32_t> out;
        for (const GameRow& g : season.games)
            out.push_back(g.rowNumber);
        return out;
    }
};

// The tests that start with this header row still count only match rows, so the header is not
// taken as a match.
std::string heading()
{
    return tableLine(
        { "年度", "大会", "節", "試合日", "K/O時刻", "ホーム", "スコア", "アウェイ", "スタジアム", "入場者数" });
}

TEST(BuildSeason, KeepsTheCategoryRowsInTableOrder)
{
    const std::string text = heading() + matchLine("2026", "J1", "第1節第1日", "26/02/14(土)", "鹿島", "2-1", "浦和")
        + matchLine("2026", "J2", "第1節第1日", "26/02/14(土)", "仙台", "0-0", "山形")
        + matchLine("2026", "J1", "第1節第1日", "26/02/14(土)", "広島", "1-1", "神戸")
        + matchLine("2026", "J3", "第1節第1日", "26/02/15(日)", "岩手", "VS", "八戸")
        + matchLine("2026", "J1", "第2節第1日", "26/02/21(土)", "浦和", "VS", "広島");
    // Three J1 rows on matchdays 1, 1 and 2 give a matchdayCount of 2. The two scored rows give
    // played 2, while the VS row on matchday 2 is unplayed, so latestMatchday is 1. Four distinct
    // names give four teams.
    Built b(text);
    ASSERT_EQ(b.result, 0);
    EXPECT_EQ(b.rowNumbers(), (std::vector<int32_t> { 1, 2, 3 }));
    EXPECT_EQ(b.season.teams.size(), 4u);
    EXPECT_EQ(b.season.matchdayCount, 2);
    EXPECT_EQ(b.season.seasonYear, "2026");
    EXPECT_EQ(b.season.competition, "J1");
    EXPECT_TRUE(b.notifier.messages.empty());
    // What the build tells its caller.
    EXPECT_EQ(b.built.year, "2026");
    EXPECT_EQ(b.built.latestMatchday, 1);
    EXPECT_EQ(b.built.rows, 3);
    EXPECT_EQ(b.built.teams, 4);
    EXPECT_EQ(b.built.played, 2);
    EXPECT_EQ(b.built.skippedRows, 0);

    // The same text built as J2 takes only its one J2 row and that row's two teams.
    Built j2(text, "J2");
    ASSERT_EQ(j2.result, 0);
    EXPECT_EQ(j2.rowNumbers(), (std::vector<int32_t> { 1 }));
    EXPECT_EQ(j2.season.teams.size(), 2u);
}

TEST(BuildSeason, NoRowOfTheCategoryChangesNothing)
{
    // A text with no J3 row, built as J3, fails with exactly one message, whose caption the test
    // also fixes, and it leaves the season empty.
    Built b(heading() + matchLine("2026", "J2", "第1節", "26/02/14(土)", "仙台", "0-0", "山形"), "J3");
    EXPECT_EQ(b.result, -1);
    ASSERT_EQ(b.notifier.messages.size(), 1u);
    EXPECT_EQ(b.notifier.messages[0].text, jp("登録がゼロ件です。"));
    EXPECT_EQ(b.notifier.messages[0].caption, "GameL->Count");
    EXPECT_FALSE(b.built.built());
    EXPECT_TRUE(b.season.empty());

    // An empty text fails the same way.
    Built empty("");
    EXPECT_EQ(empty.result, -1);
}

// Every way a line can end is read the same; only a CR right before the LF
// is dropped, and the last line counts without a line end.
TEST(BuildSeason, LineEnds)
{
    const char* ends[] = { "\r\n", "\n" };
    for (const char* end : ends) {
        for (bool lastEnded : { true, false }) {
            // The label is chosen by comparing pointers with the first array entry, which is
            // enough because both come from the same array.
            SCOPED_TRACE(std::string(end == ends[0] ? "CRLF" : "LF") + (lastEnded ? "" : ", last line open"));
            // Attendance is written with a thousands comma ("12,345") and is expected to read as
            // 12345. It is stored under the home side's matchday index.
            std::string text =
                tableLine({ "2026", "J1", "第1節", "26/02/14(土)", "14:00", "鹿島", "2-1", "浦和", "x", "12,345" }, end)
                + tableLine({ "2026", "J1", "第2節", "26/02/21(土)", "14:00", "浦和", "3-0", "鹿島", "x", "20,001" },
                            lastEnded ? end : "");
            Built b(text);
            ASSERT_EQ(b.result, 0);
            ASSERT_EQ(b.season.games.size(), 2u);
            EXPECT_EQ(b.team("鹿島")->attendance[1], 12345);
            EXPECT_EQ(b.team("浦和")->attendance[2], 20001);
            EXPECT_EQ(b.season.latestMatchday, 2);
        }
    }
    // A CR elsewhere is text, not a line end.
    Built cr(tableLine({ "2026", "J1", "第1節", "26/02/14", "14:00", "A\rB", "2-1", "C" }));
    ASSERT_EQ(cr.result, 0);
    EXPECT_NE(cr.team("A\rB"), nullptr);
}

TEST(BuildSeason, SortsByMatchdayThenTableOrder)
{
    // Rows sort by matchday and keep table order within a matchday. Matchday 1 holds rows 2 and 4,
    // and matchday 2 holds rows 1 and 3, so the result is {2, 4, 1, 3}. On matchday 1 C's row
    // comes first, so C's sequence is 1 and A's is 2; on matchday 2 the order is reversed.
    Built b(matchLine("2026", "J1", "第2節", "26/02/21(土)", "A", "1-0", "B")
            + matchLine("2026", "J1", "第1節", "26/02/14(土)", "C", "1-0", "D")
            + matchLine("2026", "J1", "第2節", "26/02/22(日)", "C", "1-0", "D")
            + matchLine("2026", "J1", "第1節", "26/02/15(日)", "A", "1-0", "B"));
    ASSERT_EQ(b.result, 0);
    EXPECT_EQ(b.rowNumbers(), (std::vector<int32_t> { 2, 4, 1, 3 }));
    // Teams appear in the order of the sorted rows.
    EXPECT_EQ(b.season.teams.size(), 4u);
    EXPECT_EQ(b.team("C")->sequence[1], 1);
    EXPECT_EQ(b.team("A")->sequence[1], 2);
    EXPECT_EQ(b.team("A")->sequence[2], 1);
    EXPECT_EQ(b.team("C")->sequence[2], 2);
}

TEST(BuildSeason, TwoStageSeason)
{
    std::string text = heading();
    // Seventeen first-stage rows, then one J2 row, then seventeen second-stage rows with the home
    // and away sides swapped.
    for (int m = 1; m <= 17; ++m)
        text += matchLine("2015", "J1 1st", ("第" + std::to_string(m) + "節").c_str(), "15/03/07(土)", "A", "1-0", "B");
    text += matchLine("2015", "J2", "第1節", "15/03/08(日)", "C", "1-0", "D");
    for (int m = 1; m <= 17; ++m)
        text += matchLine("2015", "J1 2nd", ("第" + std::to_string(m) + "節").c_str(), "15/07/11(土)", "B", "2-0", "A");

    // Building as J1 merges "J1 1st" and "J1 2nd" into one J1 season: second-stage matchday m is
    // numbered 17 + m. So games[17], the first second-stage row, is matchday 18, and the last is
    // 34. B is at home throughout the second stage. B loses all first-stage games 1-0 and wins all
    // 17 second-stage games 2-0, so its cumulative points at 34 are 17 * 3 = 51.
    Built j1(text);
    ASSERT_EQ(j1.result, 0);
    EXPECT_EQ(j1.season.games.size(), 34u);
    EXPECT_EQ(j1.season.matchdayCount, 34);
    EXPECT_EQ(j1.season.competition, "J1");
    EXPECT_EQ(j1.season.games[17].matchday, 18);
    EXPECT_EQ(j1.season.games.back().matchday, 34);
    EXPECT_EQ(j1.team("B")->venue[18], 'H');
    EXPECT_EQ(j1.team("B")->cumulativePoints[34], 17 * 3);

    // The other categories of a two-stage year are read as usual.
    Built j2(text, "J2");
    ASSERT_EQ(j2.result, 0);
    EXPECT_EQ(j2.season.matchdayCount, 1);
    EXPECT_EQ(j2.season.competition, "J2");

    // A note below the table changes neither the year nor the two-stage rule.
    Built noted(text + tableLine({ "※ 試合日程は変更になる場合があります" }));
    ASSERT_EQ(noted.result, 0);
    EXPECT_EQ(noted.season.seasonYear, "2015");
    EXPECT_EQ(noted.season.matchdayCount, 34);
    EXPECT_EQ(noted.season.competition, "J1");
    EXPECT_EQ(noted.built.year, "2015");
}

// The season's year and competition, and so its file's name, come from the
// rows of the category alone: nothing above or below the table names them.
TEST(BuildSeason, OnlyTheCategoryRowsNameTheSeason)
{
    const std::string rows = matchLine("2025", "J1", "第1節", "25/02/22(土)", "A", "1-0", "B")
        + matchLine("2025", "J1", "第2節", "25/03/01(土)", "B", "VS", "A");
    // Each case wraps the same two J1 rows of 2025 in different text above and below.
    const struct {
        const char* what;
        std::string before;
        std::string after;
    } cases[] = {
        { "blank line", "", "\r\n" },
        { "blank line without CR", "", "\n" },
        { "note", "", tableLine({ "※ 日程は変更になる場合があります" }) },
        { "heading above and below", heading(), heading() },
        { "row of another year and category", "", matchLine("2024", "J2", "第1節", "24/02/24(土)", "C", "0-0", "D") },
        { "year without competition", tableLine({ "2024" }), tableLine({ "2024" }) },
        { "stage row outside a two-stage year", "",
          matchLine("2024", "J1 2nd", "第1節", "24/07/01(土)", "C", "0-0", "D") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Built b(c.before + rows + c.after);
        ASSERT_EQ(b.result, 0);
        EXPECT_EQ(b.season.seasonYear, "2025");
        EXPECT_EQ(b.built.year, "2025");
        EXPECT_EQ(b.season.competition, "J1");
        EXPECT_TRUE(b.notifier.messages.empty());
    }

    // A text without a row of the category names no season.
    Built none(rows + matchLine("2024", "J2", "第1節", "24/02/24(土)", "C", "0-0", "D"), "J3");
    EXPECT_EQ(none.result, -1);
    EXPECT_EQ(none.season.seasonYear, "");
    EXPECT_EQ(none.season.competition, "");
}

// Rows of the category with two year texts are two seasons: either year would
// name a file holding the other's matches, so nothing is built.
TEST(BuildSeason, TwoYearsInTheCategoryBuildNothing)
{
    // Both year texts appear among the J1 rows. The message lists them in table order (2025, then
    // 2024) under the category as its caption, and games, teams and year all stay empty.
    Built b(matchLine("2025", "J1", "第1節", "25/02/22(土)", "A", "1-0", "B")
            + matchLine("2025", "J1", "第2節", "25/03/01(土)", "B", "VS", "A")
            + matchLine("2024", "J1", "第38節", "24/12/08(日)", "A", "2-2", "B"));
    EXPECT_EQ(b.result, -1);
    ASSERT_EQ(b.notifier.messages.size(), 1u);
    EXPECT_EQ(toUtf8(b.notifier.messages[0].text), "年度が複数あります: 2025 / 2024");
    EXPECT_EQ(b.notifier.messages[0].caption, "J1");
    EXPECT_TRUE(b.season.games.empty());
    EXPECT_TRUE(b.season.teams.empty());
    EXPECT_EQ(b.season.seasonYear, "");

    // The other categories of the text are read as usual.
    Built j2(matchLine("2025", "J1", "第1節", "25/02/22(土)", "A", "1-0", "B")
                 + matchLine("2025", "J2", "第1節", "25/02/22(土)", "C", "1-0", "D")
                 + matchLine("2024", "J1", "第38節", "24/12/08(日)", "A", "2-2", "B"),
             "J2");
    ASSERT_EQ(j2.result, 0);
    EXPECT_EQ(j2.season.seasonYear, "2025");
}

TEST(BuildSeason, YearTexts)
{
    struct Case {
        const char* yearColumn;
        std::string seasonYear;
        // The build is expected to produce two teams unless a case gives another count.
        size_t teams = 2; // none for a year before 2000
    };
    const Case cases[] = {
        { "2026", "2026" },
        { "2026/27", "2026.27" },
        // A double-byte character at or across the fifth byte stays whole;
        // only a single-byte one there is replaced.
        { "2026特別", jp("2026特別") },
        { "202特", jp("202特"), 0 },
        { "2026ｱ", jp("2026.") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yearColumn);
        // Each case is a single scored J1 row that differs only in its year column, and it must
        // give the same year on the season and on the result.
        Built b(matchLine(c.yearColumn, "J1", "第1節", "26/08/01(土)", "A", "1-0", "B"));
        ASSERT_EQ(b.result, 0);
        EXPECT_EQ(b.season.seasonYear, c.seasonYear);
        EXPECT_EQ(b.built.year, c.seasonYear);
        EXPECT_EQ(b.season.teams.size(), c.teams);
    }
}

TEST(BuildSeason, RowsOutsideTheMatchdayRangeBuildNothing)
{
    // The first row is valid. The rows for matchdays 0, 1000 and -3 and the row without a number
    // fall outside 1 to 999: they stay among the six games but count as the four skipped rows and
    // add no team data. That is why C, which appears only in skipped rows, has no record. Matchday
    // 999 is the upper bound and sets matchdayCount to 999. Index 0 of cumulativePoints is
    // expected to hold A's 3 points from its only played match.
    Built b(matchLine("2026", "J1", "第1節", "26/02/14(土)", "A", "1-0", "B")
            + matchLine("2026", "J1", "第0節", "26/02/14(土)", "C", "1-0", "D")
            + matchLine("2026", "J1", "第1000節", "26/02/14(土)", "C", "1-0", "D")
            + matchLine("2026", "J1", "第-3節", "26/02/14(土)", "C", "1-0", "D")
            + matchLine("2026", "J1", "開幕戦", "26/02/14(土)", "C", "1-0", "D")
            + matchLine("2026", "J1", "第999節", "26/02/14(土)", "E", "VS", "F"));
    ASSERT_EQ(b.result, 0);
    EXPECT_EQ(b.season.games.size(), 6u);
    EXPECT_EQ(b.season.skippedRows, 4);
    EXPECT_EQ(b.season.matchdayCount, 999);
    EXPECT_EQ(b.team("C"), nullptr);
    ASSERT_NE(b.team("E"), nullptr);
    EXPECT_EQ(b.team("E")->sequence[999], 1);
    EXPECT_EQ(b.team("A")->cumulativePoints[0], 3);
}

TEST(BuildSeason, ShortRowsReadMissingColumnsAsEmpty)
{
    // The first row is complete. The second ends at the home score, with no away team, stadium or
    // attendance. The third has only year, category and matchday.
    Built b(tableLine({ "2026", "J1", "第1節", "26/02/14(土)", "14:00", "A", "2-0", "B" })
            + tableLine({ "2026", "J1", "第2節", "26/02/21(土)", "14:00", "B", "1-0" })
            + tableLine({ "2026", "J1", "第3節" }));
    ASSERT_EQ(b.result, 0);
    // An empty attendance column reads as 0.
    EXPECT_EQ(b.team("A")->attendance[1], 0);
    EXPECT_EQ(b.team("A")->points[1], 3);
    // Row 2 has no away team: the home side is recorded, nobody else.
    EXPECT_EQ(b.team("B")->points[2], 3);
    EXPECT_EQ(b.team("B")->opponent[2], "");
    EXPECT_EQ(b.season.teams.size(), 2u);
    // The three-column row still counts toward matchdayCount.
    EXPECT_EQ(b.season.matchdayCount, 3);
}

TEST(BuildSeason, MoreThanTwentyColumnsKeepsTwenty)
{
    // Ten real columns, followed by fifteen more filler columns named c10 to c24.
    std::string line = toCp932(std::string_view("2026\tJ1\t第1節\t26/02/14\t14:00\tA\t1-0\tB\tx\t5"));
    for (int i = 10; i < 25; ++i)
        line += "\tc" + std::to_string(i);
    Built b(line + "\r\n");
    ASSERT_EQ(b.result, 0);
    // Only the first twenty columns are kept, so index 19 holds "c19" and later columns are
    // dropped. Attendance still comes from column 9.
    EXPECT_EQ(b.season.games[0].columns[19], "c19");
    EXPECT_EQ(b.team("A")->attendance[1], 5);
}

TEST(BuildSeason, YearsBelow2000BuildNoTeamData)
{
    // Both rows of 1999 have scores, yet no team records are made. The rows themselves and
    // matchdayCount are still kept, and latestMatchday stays 0.
    Built b(matchLine("1999", "J1", "第1節", "99/03/06(土)", "A", "1-0", "B")
            + matchLine("1999", "J1", "第2節", "99/03/13(土)", "A", "1-0", "B"));
    ASSERT_EQ(b.result, 0);
    EXPECT_EQ(b.season.games.size(), 2u);
    EXPECT_TRUE(b.season.teams.empty());
    EXPECT_EQ(b.season.matchdayCount, 2);
    EXPECT_EQ(b.built.latestMatchday, 0);

    // Clearing releases the rows and the text even without team records.
    clearSeason(b.season);
    EXPECT_TRUE(b.season.games.empty());
    EXPECT_TRUE(b.season.tableText.empty());
}

TEST(BuildSeason, ClearThenRebuildStartsAfresh)
{
    // After the clear, the second build uses a different table whose teams do not overlap those of
    // the first one.
    Built b(matchLine("2026", "J1", "第1節", "26/02/14(土)", "A", "1-0", "B"));
    ASSERT_EQ(b.result, 0);
    clearSeason(b.season);
    EXPECT_TRUE(b.season.teams.empty());
    EXPECT_TRUE(b.season.games.empty());
    EXPECT_TRUE(b.season.tableText.empty());

    b.season.tableText = matchLine("2026", "J1", "第1節", "26/02/14(土)", "C", "0-2", "D")
        + matchLine("2026", "J1", "第2節", "26/02/21(土)", "D", "VS", "C");
    ASSERT_EQ(buildSeason(b.season, "J1", b.notifier).status, 0);
    EXPECT_EQ(b.season.games.size(), 2u);
    EXPECT_EQ(b.season.teams.size(), 2u);
    EXPECT_EQ(b.season.matchdayCount, 2);
    // D wins 2-0 away on matchday 1, so it ranks first at index 0. A, from the table before the
    // clear, must be gone.
    EXPECT_EQ(b.team("D")->rank[0], 1);
    EXPECT_EQ(b.team("A"), nullptr);
}

// Random tables: lines of random length whose columns mostly hold what the
// column should hold and sometimes anything. Every build must end in a
// consistent season or in the message, never in a crash.
TEST(BuildSeason, RandomTablesBuildConsistently)
{
    // The pool of candidate values for each of the ten column positions. Each pool mixes valid
    // texts with out-of-range matchdays, malformed scores, overflowing numbers and empty cells.
    const std::vector<std::vector<std::string>> columns = {
        { "2026", "2015", "1999", "2026/27", "" },
        { "J1", "J2", "J1 1st", "J1 2nd", "" },
        { jp("第1節"), jp("第2節第1日"), jp("第17節"), jp("第0節"), jp("第99999999999節"), "" },
        { "26/02/14(" + jp("土") + ")", jp("未定"), "(", "" },
        { "14:00", "" },
        { "A", "B", "C", "D", "" },
        { "1-0", "2-2", "0-3", "VS", jp("中止"), "-1-2", "1-", "99999999999-0", "" },
        { "A", "B", "C", "D", "" },
        { "x" },
        { "12,345", "0", "-5", "99999999999999999999", "" },
    };
    // Noise includes tab and CR, which split or alter cells, and lone or paired high bytes.
    const std::vector<std::string> noise = { "\t", "\r", "\x81", "\x82\xA0", "VS", " ", "-", "9" };
    // "\r\n" appears twice to make it the most common ending. The empty end joins a line with the
    // next one.
    const std::vector<std::string> lineEnds = { "\r\n", "\n", "\r\n", "" };
    // A fixed seed makes every round reproducible from its round number.
    std::mt19937 random(20260214);
    auto pick = [&random](const std::vector<std::string>& from) -> const std::string& {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
    };
    int withTeams = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        // Most tables hold one season, most of those of a year with team data;
        // every tenth mixes years, which builds nothing.
        const std::string year = round % 5 == 0 ? pick(columns[0]) : columns[0][round % 2 == 0 ? 0 : 3];
        // Every tenth round is also a fifth round. In it, column 0 is drawn like any other column,
        // so the lines can carry different years.
        const bool mixedYears = round % 10 == 0;
        // Lines have 0 to 40 rows of 0 to 12 columns. Positions 10 and above exist only in the
        // noise pool.
        const int lines = std::uniform_int_distribution<int>(0, 40)(random);
        for (int l = 0; l < lines; ++l) {
            const int count = std::uniform_int_distribution<int>(0, 12)(random);
            for (int c = 0; c < count; ++c) {
                if (c > 0)
                    text += '\t';
                // About one cell in ten is noise.
                const bool noisy = std::uniform_int_distribution<int>(0, 9)(random) == 0;
                if (c == 0 && !mixedYears)
                    text += year;
                else
                    text += noisy || c >= 10 ? pick(noise) : pick(columns[c]);
            }
            text += pick(lineEnds);
        }
        // Odd rounds build J1 and even rounds build J2.
        Built b(text, round % 2 ? "J1" : "J2");
        const Season& s = b.season;
        // A failed build must leave no games behind.
        if (b.result != 0) {
            ASSERT_TRUE(s.games.empty());
            continue;
        }
        ASSERT_LE(s.matchdayCount, 2 * Season::MaxMatchday);
        withTeams += !s.teams.empty();
        // For every matchday index from 0 to matchdayCount, the ranks of all teams must be exactly
        // 1 to n, with no ties and no gaps.
        for (int m = 0; m <= s.matchdayCount && !s.teams.empty(); ++m) {
            std::vector<int> ranks;
            for (const auto& t : s.teams)
                ranks.push_back(t->rank[m]);
            std::sort(ranks.begin(), ranks.end());
            std::vector<int> expected(s.teams.size());
            std::iota(expected.begin(), expected.end(), 1);
            ASSERT_EQ(ranks, expected) << "round " << round << " matchday " << m;
        }
        // Each record needs a name, and its played count must equal won + drawn + lost. Goals for
        // and against must be both negative or both non-negative on every matchday.
        for (const auto& t : s.teams) {
            ASSERT_FALSE(t->name.empty());
            ASSERT_EQ(t->played, t->won + t->drawn + t->lost);
            for (int m = 1; m <= s.matchdayCount; ++m)
                ASSERT_TRUE((t->goalsFor[m] >= 0) == (t->goalsAgainst[m] >= 0)) << "round " << round;
        }
    }
    // At least 100 of the 300 rounds must yield teams, so the invariant loops above actually run.
    EXPECT_GT(withTeams, 100);
}

} // namespace
} // namespace tabelix

namespace tabelix {
namespace {

// What a fresh build of the table gives, for comparing with a reload.
void expectSameRecords(const Season& reloaded, const Season& fresh, const std::string& what)
{
    // Records are compared in order, so a reload must also give the same team order. All fields go
    // into one EXPECT so each differing record reports once, with its index.
    ASSERT_EQ(reloaded.teams.size(), fresh.teams.size()) << what;
    for (size_t i = 0; i < fresh.teams.size(); ++i) {
        const TeamRecord& a = *reloaded.teams[i];
        const TeamRecord& b = *fresh.teams[i];
        EXPECT_TRUE(a.name == b.name && a.date == b.date && a.sequence == b.sequence && a.opponent == b.opponent
                    && a.venue == b.venue && a.kickOff == b.kickOff && a.points == b.points && a.goalsFor == b.goalsFor
                    && a.goalsAgainst == b.goalsAgainst && a.attendance == b.attendance && a.rank == b.rank
                    && a.cumulativePoints == b.cumulativePoints && a.cumulativeGoalsFor == b.cumulativeGoalsFor
                    && a.cumulativeGoalsAgainst == b.cumulativeGoalsAgainst
                    && a.cumulativeGoalDifference == b.cumulativeGoalDifference && a.predicted == b.predicted
                    && a.played == b.played && a.won == b.won && a.drawn == b.drawn && a.lost == b.lost)
            << what << ", record " << i;
    }
}

// A reload reuses the records of the season before: whatever that season
// was (more or fewer teams and matchdays, a prediction written into it), the
// records must be those of a fresh build, through a clear or without one.
TEST(BuildSeason, AReloadGivesTheRecordsOfAFreshBuild)
{
    const std::string big = test::readTestData("2019VK.VKG");
    const std::string small = test::readTestData("2021-sampleVK.VKG");
    test::RecordingNotifier notifier;
    // The text is cut at its first zero byte, or kept whole when there is none, before it is
    // built.
    const auto build = [&notifier](Season& season, const std::string& text, const char* category) {
        season.tableText = text.substr(0, text.find('\0'));
        ASSERT_EQ(buildSeason(season, category, notifier).status, 0) << category;
    };
    // The three reloads go from the larger file to the smaller, from the smaller to the larger,
    // and from one category of a file to another category of the same file.
    for (const auto& [before, beforeCategory, after, afterCategory] :
         { std::tuple { &big, "J2", &small, "J1" }, std::tuple { &small, "J1", &big, "J2" },
           std::tuple { &big, "J1", &big, "J3" } }) {
        for (const bool clear : { true, false }) {
            Season reloaded;
            build(reloaded, *before, beforeCategory);
            // Values no build writes, which a reused record must not keep.
            reloaded.teams.front()->predicted.assign(reloaded.teams.front()->predicted.size(), 1);
            // The first record's predicted values are set to 1 and the last record's played count
            // to 999.
            reloaded.teams.back()->played = 999;
            if (clear)
                clearSeason(reloaded);
            build(reloaded, *after, afterCategory);
            // The fresh season is built from the same text and category as the reload, and serves
            // as the reference.
            Season fresh;
            build(fresh, *after, afterCategory);
            expectSameRecords(reloaded, fresh,
                              std::string(beforeCategory) + " then " + afterCategory + (clear ? " with a clear" : ""));
        }
    }
}

} // namespace
} // namespace tabelix
