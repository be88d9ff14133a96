/*
 * Runs the command-line tool's backtest and calibration chart commands against small made-up
 * season files and checks their output, exit codes and error messages. SmallFolder copies the
 * files into a temporary folder and takes a snapshot of the listing and every file's bytes. Each
 * test then compares against that snapshot to prove the command wrote nothing there. Wrong
 * arguments must exit with 2, and unreadable folders or folders with no complete season with 1. In
 * both cases standard output stays empty. The picture test is built only when
 * TABELIX_WITH_PICTURES is defined.
 */
#include "TempFolder.h"
#include "TestData.h"
#include "ToolRun.h"
#include "XmlCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace tabelix {
namespace {

using test::lines;

test::ToolRun tabelix(const std::vector<std::string>& args)
{
    // One static scratch folder, made on first use, serves every run in the process.
    static test::TempFolder scratch;
    return test::runTool(args, scratch);
}

// Two short made-up seasons (J1 2017 and 2018, J2 2017) and a work file that
// holds a complete season of its own, copied so that what the run leaves in
// the folder can be seen.
class SmallFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from fresh copies, so no test sees another's leftovers.
        for (const char* name : Files)
            folder.write(name, test::readTestData(std::string("backtest-small/") + name));
        before = contents();
    }

    std::string contents() const
    {
        // The listing comes first, so a new file of any name changes the snapshot even though only
        // the known files are read.
        std::string all = folder.listing();
        for (const char* name : Files)
            all += "\n" + folder.read(name);
        return all;
    }

    static constexpr const char* Files[] = { "2017VK.VKG", "2018VK.VKG", "TabelixWORK.VKG" };
    test::TempFolder folder;
    std::string before;
};

TEST_F(SmallFolder, everyCompleteSeasonAndStageScoredTheSameForASeedAndNothingWritten)
{
    // A fixed seed and 300 seasons make the output repeatable between runs.
    const std::vector<std::string> args { "backtest", folder.folder(), "--seasons", "300", "--seed",
                                          "4",        "--stages",      "1/3,1/2" };
    std::vector<std::string> one = args;
    one.insert(one.end(), { "--threads", "1" });
    std::vector<std::string> two = args;
    two.insert(two.end(), { "--threads", "2" });
    // The same arguments with one and with two threads must print identical reports, so thread
    // count cannot change the result.
    const test::ToolRun a = tabelix(one);
    const test::ToolRun b = tabelix(two);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.err, "");
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(contents(), before);

    const std::vector<std::string> rows = lines(a.out);
    // A comment, the heading, 3 seasons × 2 stages, a blank line, the heading
    // of the means and 3 stages ("all" included) × 4 models.
    ASSERT_EQ(rows.size(), 2u + 6u + 2u + 12u) << a.out;
    EXPECT_EQ(
        rows[1].rfind("year\tcategory\tstage\tafter\tteams\trps.program\trps.previous\trps.equal\trps.uniform", 0), 0u);
    // "after" is the stage's share of the matchdays. J1 has 10, so 1/3 gives 3/10 and 1/2 gives
    // 5/10. J2 has 6, so 1/3 gives 2/6. The teams column shows 6 and 4.
    EXPECT_EQ(rows[2].rfind("2017\tJ1\t1/3\t3/10\t6\t", 0), 0u) << rows[2];
    EXPECT_EQ(rows[3].rfind("2017\tJ1\t1/2\t5/10\t6\t", 0), 0u) << rows[3];
    EXPECT_EQ(rows[4].rfind("2017\tJ2\t1/3\t2/6\t4\t", 0), 0u) << rows[4];
    EXPECT_EQ(rows[6].rfind("2018\tJ1\t1/3\t", 0), 0u) << rows[6];
    // The work file's 2016 season is left out.
    EXPECT_EQ(a.out.find("\n2016\t"), std::string::npos);
    // Row 10 is the first mean: stage 1/3 over 3 cases for the program's model. Row 21 is the
    // last: every stage over all 6 cases for the uniform model.
    EXPECT_EQ(rows[10].rfind("all\t1/3\t3\tprogram\t", 0), 0u) << rows[10];
    EXPECT_EQ(rows[21].rfind("all\tall\t6\tuniform\t", 0), 0u) << rows[21];
}

TEST_F(SmallFolder, lastSeasonsFileGivesThePriorAndHeldOutYearsAreSummedApart)
{
    // With only J1 and the default stages, 2017 fills rows 2 to 4 and 2018 starts at row 5, as the
    // checks below rely on.
    const auto run = [this](std::vector<std::string> more) {
        std::vector<std::string> args { "backtest", folder.folder(), "--seasons", "300", "--category", "J1" };
        args.insert(args.end(), more.begin(), more.end());
        const test::ToolRun r = tabelix(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return lines(r.out);
    };
    const std::vector<std::string> last = run({});
    const std::vector<std::string> none = run({ "--prior", "none" });
    // 2017 has no season before it in the folder; 2018 starts from 2017's.
    EXPECT_EQ(last[2], none[2]);
    EXPECT_NE(last[5], none[5]);
    EXPECT_EQ(last[5].rfind("2018\tJ1\t1/3\t", 0), 0u) << last[5];

    const std::vector<std::string> held = run({ "--held-out", "2018" });
    // The helper returns the first line starting with the given text, or an empty string.
    const auto summaryLine = [&held](const std::string& start) {
        for (const std::string& line : held)
            if (line.rfind(start, 0) == 0)
                return line;
        return std::string();
    };
    EXPECT_NE(summaryLine("all\tall\t6\tprogram\t"), "");
    // Holding out 2018 splits the six J1 cases into three fitted (2017) and three held out (2018),
    // next to the overall mean.
    EXPECT_NE(summaryLine("fitted\tall\t3\tprogram\t"), "");
    EXPECT_NE(summaryLine("held-out\tall\t3\tprogram\t"), "");
    EXPECT_EQ(contents(), before);
}

TEST_F(SmallFolder, jsonAndOneCategory)
{
    const test::ToolRun run = tabelix(
        { "backtest", folder.folder(), "--category", "J2", "--seasons", "100", "--stages", "1/2", "--format", "json" });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // With no --seed given, the report shows seed 1.
    EXPECT_EQ(run.out.rfind("{\"seasons\":100,\"seed\":1,", 0), 0u) << run.out.substr(0, 200);
    // The stage 1/2 of J2's 6 matchdays is after matchday 3.
    EXPECT_NE(run.out.find("\"cases\":[{\"year\":2017,\"category\":\"J2\",\"stage\":\"1/2\",\"afterMatchday\":3,"
                           "\"matchdays\":6,\"teams\":4,\"models\":{\"program\":{\"rps\":"),
              std::string::npos)
        << run.out.substr(0, 400);
    EXPECT_EQ(run.out.find("\"category\":\"J1\""), std::string::npos);
    // J2 has only 2017, so the summary for stage "all" counts one case.
    EXPECT_NE(run.out.find("{\"stage\":\"all\",\"cases\":1,\"models\":{\"program\":{\"rps\":{\"mean\":"),
              std::string::npos);
    EXPECT_EQ(contents(), before);
}

TEST(BacktestCommand, refusesWrongArgumentsAndFoldersWithoutCases)
{
    // The empty folder has valid options in most cases below, so the exit code tells argument
    // errors (2) from the lack of data (1).
    const test::TempFolder empty;
    // Every league's matches after matchday 20 still to play: no case.
    const test::TempFolder unfinished;
    // This file has matches still to play, so the folder has no complete season.
    unfinished.write("2019VK.VKG", test::readTestData("2019-open20VK.VKG"));
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        { { "backtest" }, 2, "one folder of season files" },
        { { "backtest", empty.folder(), "--stages", "1/3,1" }, 2, "--stages must be fractions" },
        { { "backtest", empty.folder(), "--seasons", "0" }, 2, "--seasons must be 1 or more" },
        { { "backtest", empty.folder(), "--format", "csv" }, 2, "--format must be text or json" },
        { { "backtest", empty.folder(), "--category", "J4" }, 2, "--category must be J1, J2 or J3" },
        { { "backtest", empty.folder(), "--prior", "old" }, 2, "--prior must be last or none" },
        { { "backtest", empty.folder(), "--carry-over", "1.5" }, 2, "--carry-over must be a number from 0 to 1" },
        { { "backtest", empty.folder(), "--scenarios", "0" }, 2, "--scenarios must be 1 to 4096" },
        { { "backtest", empty.folder(), "--held-out", "20x8" }, 2, "--held-out must be years" },
        { { "backtest", empty.folder() }, 1, "no complete season in" },
        { { "backtest", empty.path("missing") }, 1, "cannot read the folder" },
        { { "backtest", unfinished.folder() }, 1, "no complete season in" },
    };
    // Failing runs must explain themselves on standard error and print nothing to standard output.
    for (const Case& c : cases) {
        const test::ToolRun run = tabelix(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

#ifdef TABELIX_WITH_PICTURES
TEST_F(SmallFolder, calibrationChartWritesOnlyItsOutput)
{
    // The output goes to a separate folder, so the input folder's snapshot must stay unchanged.
    const test::TempFolder out;
    const test::ToolRun png = tabelix({ "chart", "calibration", folder.folder(), "--seasons", "100", "--stages", "1/2",
                                        "--out", out.path("calibration.png") });
    ASSERT_EQ(png.exitCode, 0) << png.err;
    EXPECT_EQ(png.out, "");
    // The first eight bytes must be the standard PNG signature.
    EXPECT_EQ(out.read("calibration.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(contents(), before);

    // Options may stand before the kind; the SVG goes to standard output.
    const test::ToolRun svg = tabelix({ "chart", "--format", "svg", "calibration", folder.folder(), "--seasons", "100",
                                        "--events", "zones", "--width", "900", "--height", "700" });
    ASSERT_EQ(svg.exitCode, 0) << svg.err;
    EXPECT_EQ(test::xmllintErrors(svg.out), "");
    EXPECT_NE(svg.out.find("width=\"900\" height=\"700\""), std::string::npos);
    const std::string texts = test::svgTexts(svg.out);
    // Three seasons (J1 2017 and 2018, J2 2017) at three stages, the work file's left out.
    for (const char* text :
         { "較正図（ゾーンの確率）", "J1・J2", "2017-2018", "9件（3シーズン", "各100シーズン", "予測確率", "実際の頻度",
           "本プログラムのモデル", "全チーム同じ強さ（基準）", "期待較正誤差" })
        EXPECT_NE(texts.find(text), std::string::npos) << text;
    EXPECT_EQ(texts.find("2016"), std::string::npos);

    // A 40000 by 40000 picture is refused with exit code 1, and no file is left behind.
    const test::ToolRun huge = tabelix({ "chart", "calibration", folder.folder(), "--seasons", "10", "--width", "40000",
                                         "--height", "40000", "--out", out.path("huge.png") });
    EXPECT_EQ(huge.exitCode, 1);
    EXPECT_NE(huge.err.find("グラフが大きすぎます"), std::string::npos) << huge.err;
    EXPECT_FALSE(out.exists("huge.png"));
    EXPECT_EQ(contents(), before);
}
#endif

TEST_F(SmallFolder, calibrationChartRefusesWrongArgumentsAndAnOutputOverASeasonFile)
{
    const test::TempFolder unfinished;
    unfinished.write("2019VK.VKG", test::readTestData("2019-open20VK.VKG"));
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    // Naming a season file of the input folder as --out is refused before anything is written, and
    // --base-team is not an option of this chart.
    const Case cases[] = {
        { { "chart", "calibration" }, 2, "needs one folder of season files" },
        { { "chart", "calibration", folder.folder(), "--events", "goals" }, 2, "--events must be positions or zones" },
        { { "chart", "calibration", folder.folder(), "--format", "jpg" }, 2, "the format must be png or svg" },
        { { "chart", "calibration", folder.folder(), "--stages", "2/1" }, 2, "--stages must be fractions" },
        { { "chart", "calibration", folder.folder(), "--width", "0" }, 2, "the width must be" },
        { { "chart", "calibration", folder.folder(), "--base-team", "A" }, 2, "unknown option '--base-team'" },
        { { "chart", "calibration", folder.folder(), "--out", folder.path("2018VK.VKG") }, 2, "is the input file" },
        { { "chart", "calibration", unfinished.folder() }, 1, "no complete season in" },
        { { "chart", "calibration", folder.path("missing") }, 1, "cannot read the folder" },
    };
    for (const Case& c : cases) {
        const test::ToolRun run = tabelix(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // After all the failed runs the input folder is still byte for byte as copied.
    EXPECT_EQ(contents(), before);
}

} // namespace
} // namespace tabelix
