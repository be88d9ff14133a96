/*
 * Runs the built tool's `view` command as a separate process and checks its stdout, stderr and
 * exit code, as `runTool` catches them in files of the test's own folder. A fixture writes a small
 * three-team season before each test, while the tests for views 114 and 120 use bundled season
 * data instead. Several checks run the same view twice, changing only the encoding, the `--out`
 * file or the CSV format, and require the content to match the plain text output.
 */
#include "output/ExportReadBack.h"
#include "season/Cp932.h"
#include "season/TableFixture.h"
#include "TempFolder.h"
#include "TestData.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

using test::ToolRun;

// Puts "view" in front of the arguments so each case lists only what follows the command; `args`
// is taken by value, so the caller's vector is left as it was.
ToolRun view(const test::TempFolder& dir, std::vector<std::string> args)
{
    args.insert(args.begin(), "view");
    return test::runTool(args, dir);
}

// Two matchdays of three teams.
std::string table()
{
    using test::matchLine;
    // Only the J1 lines take part in the default views; the J2 line exists so that `--category J2`
    // has a team to find.
    return matchLine("2019", "J1", "第1節第1日", "19/03/01(金)", "浦和", "2-0", "Bravo", "10,000", "19:00")
        + matchLine("2019", "J1", "第2節第1日", "19/03/08(金)", "Bravo", "1-1", "Charlie", "8,000", "14:00")
        + matchLine("2019", "J2", "第1節第1日", "19/03/01(金)", "Other", "1-0", "Team");
}

// Each test gets a fresh folder holding 2019VK.VKG; the tool's stdout and stderr files are written
// into the same folder.
class ViewCommand : public ::testing::Test {
protected:
    void SetUp() override { dir.write("2019VK.VKG", table()); }
    std::string file() const { return dir.path("2019VK.VKG"); }
    test::TempFolder dir;
};

TEST_F(ViewCommand, PrintsTheCopyTextAndTellsTitleAndMessageOnStderr)
{
    const ToolRun r = view(dir, { "30", file(), "--matchday", "2" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "\t前節\t\"03/08\n14:00\"\t今節\t\r\n"
              "01 浦和\t 3 〇\t\t01(3)\t\r\n"
              "02 Charlie\t 0 \tA △1\t02(1)\t\r\n" // idle on matchday 1, ahead of Bravo on goals
              "03 Bravo\t 0 ◆\tH △1\t03(1)\t\r\n");
    // Stderr carries the view's title and message, so stdout holds only the table to be copied.
    EXPECT_EQ(r.err, "対戦結果　第2節\n 30  指定節の対戦結果\n");

    // Only the bytes change under cp932: the output must equal the UTF-8 run converted with
    // `toCp932`.
    const ToolRun cp932 = view(dir, { "30", file(), "--matchday", "2", "--encoding", "cp932" });
    EXPECT_EQ(cp932.out, toCp932(r.out));

    // With `--out`, stdout stays empty and the file receives exactly what stdout would have shown.
    const ToolRun toFile = view(dir, { "30", file(), "--matchday", "2", "--out", dir.path("out.txt") });
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(dir.read("out.txt"), r.out);
}

TEST_F(ViewCommand, CategoryAndBaseTeam)
{
    const ToolRun j2 = view(dir, { "10", file(), "--category", "J2" });
    ASSERT_EQ(j2.exitCode, 0) << j2.err;
    EXPECT_NE(j2.out.find("01 Other\t"), std::string::npos) << j2.out;

    const ToolRun base = view(dir, { "10", file(), "--base-team", "Bravo" });
    ASSERT_EQ(base.exitCode, 0) << base.err;
    // The window's reserved view 52 is none of the tool's.
    const ToolRun reserved = view(dir, { "52", file(), "--base-team", "Bravo" });
    // Exit code 2 marks a wrong argument, while 1 (the unknown team below) marks a request that
    // was valid but failed.
    EXPECT_EQ(reserved.exitCode, 2);
    EXPECT_NE(reserved.err.find("there is no view 52; the views are "), std::string::npos) << reserved.err;
    // ", 52," would match 52 anywhere inside the list of views, so this proves the reserved view
    // is not offered.
    EXPECT_EQ(reserved.err.find(", 52,"), std::string::npos) << reserved.err;
    EXPECT_EQ(reserved.err.find("Working"), std::string::npos) << reserved.err;

    const ToolRun unknown = view(dir, { "10", file(), "--base-team", "Nobody" });
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("no team 'Nobody'"), std::string::npos) << unknown.err;
}

TEST_F(ViewCommand, WrongArgumentsAndFiles)
{
    // Every exit-2 case names x.VKG, which does not exist, so the argument error is what gets
    // reported; only the last case reaches a file and shows the core's open message.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* err;
    } cases[] = {
        { {}, 2, "usage" },
        { { "10" }, 2, "usage" },
        { { "ten", "x.VKG" }, 2, "whole number" },
        { { "10", "x.VKG", "--encoding", "latin1" }, 2, "encoding" },
        { { "10", "x.VKG", "--format", "gif" }, 2, "format" },
        { { "10", "x.VKG", "--category", "J4" }, 2, "category" },
        { { "10", "x.VKG", "--colour", "red" }, 2, "unknown option" },
        { { "10", "x.VKG", "--matchday" }, 2, "needs a value" },
        { { "10", "/nonexistent/folder/x.VKG" }, 1, "INP-OPEN" },
    };
    for (const auto& c : cases) {
        const ToolRun r = view(dir, c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// View 114 on the 2019 season with matchday 21 on open: 川崎F's fourteen
// matches left and the total; with every one of them predicted as won, none
// is left and the points are final.
TEST(RoadViewCommand, TheBaseTeamsMatchesLeftAsTextAndCsvAndWithPredictions)
{
    test::TempFolder dir;
    // The bundled file is copied into the test folder, which also receives the tool's output
    // files.
    dir.write("2019-open20VK.VKG", test::readTestData("2019-open20VK.VKG"));
    const std::string file = dir.path("2019-open20VK.VKG");
    const std::vector<std::string> args = { "114", file, "--base-team", "川崎F" };
    const ToolRun text = view(dir, args);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const std::vector<std::string> rows = test::lines(text.out);
    // Sixteen rows are the header, the fourteen matches left and the total row.
    ASSERT_EQ(rows.size(), 16u) << text.out;
    EXPECT_EQ(rows[0], "節\t色\t日付\tH/A\t相手\t順位\t勝点\t直近5試合\t勝 %\t分 %\t敗 %\t期待勝点\t勝点見込\t\r");
    EXPECT_EQ(rows[1].rfind("21\t\t19/08/04\tH\t松本\t16\t18\t◆◆△◆△\t", 0), 0u) << rows[1];
    EXPECT_EQ(rows[15].rfind("計\t\t14試合\t\t川崎F\t4\t38\t", 0), 0u) << rows[15];
    EXPECT_EQ(text.err.rfind("基準チームの残り日程　第20節終了時点\n 114 川崎F の残り日程", 0), 0u) << text.err;

    std::vector<std::string> csvArgs = args;
    csvArgs.insert(csvArgs.end(), { "--format", "csv" });
    const ToolRun csv = view(dir, csvArgs);
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // Reading the CSV back and rendering it as copy text must reproduce the text run, so both
    // formats carry the same cells.
    EXPECT_EQ(test::asCopyText(test::readCsv(csv.out)), text.out);

    std::vector<std::string> wonArgs = args;
    wonArgs.insert(wonArgs.end(), { "--base-team-wins", "川崎F" });
    const ToolRun won = view(dir, wonArgs);
    ASSERT_EQ(won.exitCode, 0) << won.err;
    // With every remaining match won, the total row moves up to row 1, shows 0 matches left and
    // gives 38 + 14 × 3 = 80 points.
    EXPECT_EQ(test::lines(won.out).at(1), "計\t\t0試合\t\t川崎F\t1\t80\t〇〇〇〇〇\t0.00\t0.00\t0.00\t0.00\t80.00\t\r");
}

// View 120 on J1's special season: a row per final place, as text and CSV;
// a season without groups says in one row that it has no play-off round.
TEST(PlayOffViewCommand, TheFinalPlacesAsTextAndCsv)
{
    test::TempFolder dir;
    // This file is read straight from the test data; the folder receives only the tool's stdout
    // and stderr.
    const std::string file = test::testDataPath("paste-2026special-J1.txt");
    const ToolRun text = view(dir, { "120", file, "--category", "J1" });
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const std::vector<std::string> rows = test::lines(text.out);
    // The header plus one row for each of twenty final places.
    ASSERT_EQ(rows.size(), 21u) << text.out;
    EXPECT_EQ(rows[0], "順位\t色\tチーム\tグループ\t相手\t第1戦\t第2戦\t合計\t勝敗\t\r");
    EXPECT_EQ(rows[1], "1\t\t神戸\tWEST 1位\t鹿島\tH 5-0\tA 0-2\t5-2\t勝ち抜け\t\r");
    EXPECT_EQ(rows[20], "20\t\t千葉\tEAST 10位\t福岡\tA 2-2\tH 1-2\t3-4\t敗退\t\r");
    EXPECT_EQ(text.err.rfind("プレーオフラウンド\n 120 プレーオフラウンド", 0), 0u) << text.err;

    // This run leaves out `--category` and must still match the text run that named J1.
    const ToolRun csv = view(dir, { "120", file, "--format", "csv" });
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(test::asCopyText(test::readCsv(csv.out)), text.out);

    // A season without groups still produces a header and a single row.
    const ToolRun none = view(dir, { "120", test::testDataPath("2019VK.VKG") });
    ASSERT_EQ(none.exitCode, 0) << none.err;
    EXPECT_EQ(none.out, "順位\t\r\nプレーオフラウンドはありません\t\r\n");
}

} // namespace
} // namespace tabelix
