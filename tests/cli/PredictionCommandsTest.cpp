/*
 * Runs the tool's open-matches, predict and view commands, with prediction files and
 * --base-team-wins, against the 2019 season that is open after matchday 20. The tests check the
 * open-match grid, the saved .jsm file and its name, that view gives the same table from the file
 * or from the option, that a second save in the same minute gets a _2 suffix, that files which are
 * not prediction files are refused, and that failures write nothing.
 */
#include "season/Cp932.h"
#include "TempFolder.h"
#include "TestData.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <regex>

namespace tabelix {
namespace {

using test::lines;
using test::ToolRun;

ToolRun run(const std::vector<std::string>& args)
{
    // Shared by every run in this file for as long as the test program lasts.
    static test::TempFolder scratch;
    return test::runTool(args, scratch);
}

class PredictionCommands : public ::testing::Test {
protected:
    const std::string open20 = test::testDataPath("2019-open20VK.VKG");
};

TEST_F(PredictionCommands, OpenMatchesPrintsTheGridAsItsTextCopy)
{
    const ToolRun r = run({ "open-matches", open20 });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto rows = lines(r.out);
    // One header row plus the 14 open matchdays of 9 matches each (18 teams).
    ASSERT_EQ(rows.size(), 1u + 14 * 9);
    EXPECT_EQ(rows[0], "\"節\"\t\"日付\"\t\"Home\"\t\"Away\"\t\"勝者\"\t\"H.得点\"\t\"A.得点\"\t\r");
    EXPECT_EQ(rows[2], "\"21節\"\t\"19/08/03\"\t\"横浜FM\"\t\"清水\"\t\"-\"\t\"-\"\t\"-\"\t\r");
    EXPECT_EQ(rows.back().substr(0, 7), "\"34節\"");

    const ToolRun finished = run({ "open-matches", test::testDataPath("2019VK.VKG") });
    ASSERT_EQ(finished.exitCode, 0);
    // A finished season has no open matches, so only the header row is printed.
    EXPECT_EQ(lines(finished.out).size(), 1u);
}

TEST_F(PredictionCommands, PredictWritesTheFileAndViewPlaysItOut)
{
    test::TempFolder dir;
    const ToolRun saved = run({ "predict", open20, "--dir", dir.folder(), "--base-team-wins", "横浜FM" });
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    // The saved file's name is the first line of stdout.
    const std::string name = saved.out.substr(0, saved.out.find('\n'));
    // J1_2019_, four digits, one letter from A–N or P–Y (O is excluded), then one or two digits,
    // ending in .jsm.
    EXPECT_TRUE(std::regex_match(name, std::regex("J1_2019_[0-9]{4}[A-NP-Y][0-9]{1,2}\\.jsm"))) << name;
    const auto file = lines(toUtf8(dir.read(name)));
    // Two header lines and one line for each of 横浜FM's 14 open matches.
    ASSERT_EQ(file.size(), 2u + 14);
    EXPECT_EQ(file[0], "YYYY=2019\r");
    EXPECT_EQ(file[1], "L=J1\r");
    EXPECT_EQ(file[2], "21,2,横浜FM,1,0\r");

    const ToolRun wins = run({ "view", "10", open20, "--base-team-wins", "横浜FM" });
    ASSERT_EQ(wins.exitCode, 0) << wins.err;
    // 81 points is its total after matchday 20 plus 14 wins at 3 points each.
    EXPECT_EQ(lines(wins.out)[1].rfind("01 横浜FM\t\t34\t81\t", 0), 0u) << wins.out;
    const ToolRun fromFile = run({ "view", "10", open20, "--predictions", dir.path(name) });
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
    // Replaying the saved file must give exactly the table the option produced.
    EXPECT_EQ(fromFile.out, wins.out);
    // The file first, then the base team: FC東京 wins the rest of its matches
    // except the one against 横浜FM, which the file already decided; both end
    // on 81 points and goal difference puts FC東京 first.
    const ToolRun both = run({ "view", "10", open20, "--predictions", dir.path(name), "--base-team-wins", "FC東京" });
    ASSERT_EQ(both.exitCode, 0) << both.err;
    EXPECT_EQ(lines(both.out)[1].rfind("01 FC東京\t\t34\t81\t43\t17\t26\t", 0), 0u) << both.out;
    EXPECT_EQ(lines(both.out)[2].rfind("02 横浜FM\t\t34\t81\t", 0), 0u) << both.out;
}

TEST_F(PredictionCommands, ASecondSaveInTheSameMinuteKeepsTheFirst)
{
    // Two runs may straddle a minute; a few attempts find two in one minute.
    for (int attempt = 0; attempt < 3; ++attempt) {
        test::TempFolder dir;
        const ToolRun first = run({ "predict", open20, "--dir", dir.folder(), "--base-team-wins", "横浜FM" });
        const ToolRun second = run({ "predict", open20, "--dir", dir.folder(), "--base-team-wins", "FC東京" });
        ASSERT_EQ(first.exitCode, 0) << first.err;
        ASSERT_EQ(second.exitCode, 0) << second.err;
        const std::string firstName = first.out.substr(0, first.out.find('\n'));
        const std::string secondName = second.out.substr(0, second.out.find('\n'));
        // The second name must be the first without ".jsm" plus "_2.jsm". Any other name means the
        // runs fell in different minutes, so the next attempt is tried.
        if (secondName != firstName.substr(0, firstName.size() - 4) + "_2.jsm")
            continue;
        // The first file still holds its own 横浜FM prediction, so the second save did not overwrite
        // it.
        EXPECT_EQ(lines(toUtf8(dir.read(firstName)))[2], "21,2,横浜FM,1,0\r");
        EXPECT_NE(toUtf8(dir.read(secondName)).find(",FC東京,"), std::string::npos);
        return;
    }
    FAIL() << "no two saves within one minute";
}

TEST_F(PredictionCommands, AFileThatIsNoPredictionFileIsRefused)
{
    test::TempFolder dir;
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        { "empty.jsm", "" },
        { "junk.jsm", "\x89PNG\r\n\x1a\n" },
        { "utf16.jsm",
          std::string("\xFF\xFEY\0Y\0Y\0Y\0=\0"
                      "2\0"
                      "0\0"
                      "1\0"
                      "9\0\n\0L\0=\0J\0"
                      "1\0",
                      28) },
        { "lines-only.jsm", "21,2," + toCp932("横浜FM") + ",1,0\r\n" },
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        dir.write(f.name, f.bytes);
        const ToolRun r = run({ "view", "10", open20, "--predictions", dir.path(f.name) });
        // Each file is refused with exit 1 and nothing on stdout. The message names the offending
        // file.
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("予想ファイルではありません"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(f.name), std::string::npos) << r.err;
    }
}

TEST_F(PredictionCommands, Failures)
{
    test::TempFolder dir;
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* err;
    } cases[] = {
        { { "predict", open20, "--dir", dir.folder(), "--base-team-wins", "Nobody" }, 1, "no team 'Nobody'" },
        { { "predict", open20, "--dir", dir.folder() }, 2, "usage" },
        { { "view", "10", open20, "--predictions", dir.path("none.jsm") }, 1, "DATA-FL  OPEN不可" },
        { { "view", "10", open20, "--base-team-wins", "Nobody" }, 1, "no team 'Nobody'" },
        { { "predict", open20, "--dir", dir.path("missing/deeper"), "--base-team-wins", "横浜FM" },
          1,
          "フォルダーがありません" },
        { { "open-matches", open20, "--category", "J4" }, 2, "usage" },
    };
    for (const auto& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0] << " " << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // None of the failing commands may leave a file or folder behind in dir.
    EXPECT_EQ(dir.listing(), "");
}

} // namespace
} // namespace tabelix
