/*
 * Checks the export formats of the view and chart commands against one small season written into a
 * fixture folder before each test. SetUp writes the two J1 matches from table(), and run() passes
 * each argument list to runTool with that same folder. CSV and JSON exports are read back with the
 * ExportReadBack helpers and turned into copy text, so they must match the plain-text view cell
 * for cell, while SVG output must pass xmllint and show each team name. Chart tests skip
 * themselves in builds without TABELIX_WITH_PICTURES.
 */
#include "output/ExportReadBack.h"
#include "season/Cp932.h"
#include "season/TableFixture.h"
#include "TempFolder.h"
#include "ToolRun.h"
#include "XmlCheck.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

using test::ToolRun;

// Two matchdays of three teams; view 30 of matchday 2 has a header cell
// holding a line feed.
std::string table()
{
    using test::matchLine;
    // The second match's away team holds a comma and double quotes, which CSV must quote and JSON
    // must escape to read back intact.
    return matchLine("2019", "J1", "第1節第1日", "19/03/01(金)", "浦和", "2-0", "Bravo", "10,000", "19:00")
        + matchLine("2019", "J1", "第2節第1日", "19/03/08(金)", "Bravo", "1-1", "Charlie, \"C\"", "8,000", "14:00");
}

// Google Test builds a new fixture for each test, so each test gets its own folder holding a fresh
// copy of the season.
class ExportCommands : public ::testing::Test {
protected:
    void SetUp() override { dir.write("2019VK.VKG", table()); }
    std::string file() const { return dir.path("2019VK.VKG"); }
    ToolRun run(std::vector<std::string> args) { return test::runTool(args, dir); }
    test::TempFolder dir;
};

TEST_F(ExportCommands, CsvAndJsonOfAViewHoldTheCellsOfItsCopyText)
{
    // The same checks run for three views, each at matchday 2 from Bravo's side.
    for (const char* v : { "10", "30", "41" }) {
        SCOPED_TRACE(std::string("view ") + v);
        const std::vector<std::string> base = { "view", v, file(), "--matchday", "2", "--base-team", "Bravo" };
        // Returns the base arguments followed by the extra ones given.
        auto with = [&base](std::vector<std::string> more) {
            more.insert(more.begin(), base.begin(), base.end());
            return more;
        };
        const ToolRun text = run(base);
        ASSERT_EQ(text.exitCode, 0) << text.err;

        const ToolRun csv = run(with({ "--format", "csv" }));
        ASSERT_EQ(csv.exitCode, 0) << csv.err;
        // The CSV cells, read back and joined as copy text, must equal the tool's plain-text
        // output exactly.
        EXPECT_EQ(test::asCopyText(test::readCsv(csv.out)), text.out);

        const ToolRun json = run(with({ "--format", "json" }));
        ASSERT_EQ(json.exitCode, 0) << json.err;
        const auto doc = nlohmann::json::parse(json.out);
        EXPECT_EQ(test::asCopyText(test::jsonCells(doc)), text.out);
        // The JSON also names its view as a number and has one fixed row, the heading.
        EXPECT_EQ(doc.at("view"), std::stoi(v));
        EXPECT_EQ(doc.at("fixedRows"), 1);

        const ToolRun svg = run(with({ "--format", "svg" }));
        ASSERT_EQ(svg.exitCode, 0) << svg.err;
        // An empty xmllint report means the SVG is well-formed.
        EXPECT_EQ(test::xmllintErrors(svg.out), "");
        const std::string texts = test::svgTexts(svg.out);
        for (const char* team : { "浦和", "Bravo", "Charlie, \"C\"" })
            EXPECT_NE(texts.find(team), std::string::npos) << team;
    }
}

TEST_F(ExportCommands, CsvInCodePage932OnRequestAndJsonOnlyInUtf8)
{
    const ToolRun utf8 = run({ "view", "10", file(), "--format", "csv" });
    const ToolRun cp932 = run({ "view", "10", file(), "--format", "csv", "--encoding", "cp932" });
    ASSERT_EQ(cp932.exitCode, 0) << cp932.err;
    // The code page 932 CSV must be exactly the UTF-8 CSV converted, with no other change.
    EXPECT_EQ(cp932.out, toCp932(utf8.out));
    const ToolRun json = run({ "view", "10", file(), "--format", "json", "--encoding", "cp932" });
    // JSON refuses another encoding as a usage error, exit code 2.
    EXPECT_EQ(json.exitCode, 2);
    EXPECT_NE(json.err.find("always UTF-8"), std::string::npos) << json.err;
}

TEST_F(ExportCommands, ChartsAsPngAndSvg)
{
#ifndef TABELIX_WITH_PICTURES
    GTEST_SKIP() << "this build of the tool draws no pictures";
#endif
    const ToolRun png = run({ "chart", "rank", file(), "--base-team", "Bravo", "--out", dir.path("rank.png") });
    ASSERT_EQ(png.exitCode, 0) << png.err;
    // Every PNG file begins with this fixed eight-byte signature.
    EXPECT_EQ(dir.read("rank.png").substr(0, 8), "\x89PNG\r\n\x1a\n");

    for (const char* kind : { "rank", "points", "goal-difference", "outlook" }) {
        const ToolRun svg = run({ "chart", kind, file(), "--format", "svg", "--width", "640", "--height", "400" });
        ASSERT_EQ(svg.exitCode, 0) << kind << ": " << svg.err;
        EXPECT_EQ(test::xmllintErrors(svg.out), "") << kind;
        // The requested size must appear as the SVG's width and height attributes.
        EXPECT_NE(svg.out.find("width=\"640\" height=\"400\""), std::string::npos);
        const std::string texts = test::svgTexts(svg.out);
        for (const char* team : { "浦和", "Bravo", "Charlie, \"C\"" })
            EXPECT_NE(texts.find(team), std::string::npos) << kind << " " << team;
    }
}

TEST_F(ExportCommands, OutlookViewsAndChartsTakeTheZoneTableBesideTheResultsFile)
{
    const ToolRun before = run({ "view", "112", file() });
    ASSERT_EQ(before.exitCode, 0) << before.err;
    // Without a zone table the outlook view shows no zone.
    EXPECT_EQ(before.out.find("TopTwo"), std::string::npos);

    // Only the row for J1 of 2019 matches this season; the J2 row must be ignored.
    dir.write("TabelixZONES.txt", "J1\t2019\tTopTwo\t1\t2\t+\r\nJ2\t2019\tOther\t1\t1\t+\r\n");
    const ToolRun view = run({ "view", "112", file() });
    ASSERT_EQ(view.exitCode, 0) << view.err;
    EXPECT_NE(view.out.find("TopTwo"), std::string::npos) << view.out;
    EXPECT_EQ(view.out.find("Other"), std::string::npos);
#ifdef TABELIX_WITH_PICTURES
    const ToolRun chart = run({ "chart", "rank", file(), "--format", "svg" });
    ASSERT_EQ(chart.exitCode, 0) << chart.err;
    EXPECT_NE(test::svgTexts(chart.out).find("TopTwo"), std::string::npos);
#endif
}

TEST_F(ExportCommands, ChartArgumentsAndSizesThatCannotBeUsed)
{
#ifndef TABELIX_WITH_PICTURES
    GTEST_SKIP() << "this build of the tool draws no pictures";
#endif
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    // Bad arguments are usage errors with 2, while an unknown team or an oversized picture fails
    // with 1.
    const Case cases[] = {
        { { "chart", "pie", file() }, 2, "the chart kind must be" },
        { { "chart", "rank" }, 2, "a chart kind and a results file" },
        { { "chart", "rank", file(), "--format", "jpg" }, 2, "the format must be png or svg" },
        { { "chart", "rank", file(), "--width", "0" }, 2, "the width must be" },
        { { "chart", "rank", file(), "--after-matchday", "1000" }, 2, "the matchday must be" },
        { { "chart", "rank", file(), "--base-team", "Nobody" }, 1, "no team 'Nobody'" },
        { { "chart", "rank", file(), "--width", "30000", "--height", "30000" }, 1, "グラフが大きすぎます" },
        { { "chart", "rank", dir.path("missing.VKG") }, 1, "" },
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back() << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
} // namespace tabelix
