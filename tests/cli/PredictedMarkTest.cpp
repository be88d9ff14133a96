#include "output/ExportReadBack.h"
#include "TempFolder.h"
#include "TestData.h"
#include "ToolRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <tuple>
#include <vector>

namespace tabelix {
namespace {

using test::lines;
using test::ToolRun;

// 横浜FM wins its 14 open matches of the season open after matchday 20.
const std::string Mark = "予想反映中: 14試合";

ToolRun run(std::vector<std::string> args, bool predicted)
{
    static test::TempFolder scratch;
    if (predicted)
        args.insert(args.end(), { "--base-team-wins", "横浜FM" });
    const ToolRun r = test::runTool(args, scratch);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r;
}

bool marked(const std::string& text)
{
    return text.find("予想反映中") != std::string::npos;
}

// Every output of the tool with and without predictions: the title and the
// message line (stderr), the copy text, the CSV, the JSON and a chart.
TEST(PredictedMark, EveryOutputSaysThatPredictionsAreApplied)
{
    const std::string open20 = test::testDataPath("2019-open20VK.VKG");
    for (const int view : { 10, 111 }) {
        SCOPED_TRACE(view);
        const std::vector<std::string> args = { "view", std::to_string(view), open20 };
        const ToolRun realText = run(args, false);
        const ToolRun text = run(args, true);
        for (const auto& [real, predicted, what] : std::vector<std::tuple<std::string, std::string, std::string>> {
                 { realText.err, text.err, "stderr" }, { realText.out, text.out, "text" } }) {
            EXPECT_FALSE(marked(real)) << what << ": " << real;
            EXPECT_TRUE(marked(predicted)) << what << ": " << predicted;
        }
        // Title and message line: the mark before the unmarked text.
        const auto realMessages = lines(realText.err);
        const auto messages = lines(text.err);
        ASSERT_GE(messages.size(), 2u);
        EXPECT_EQ(messages[0].rfind(Mark + "　", 0), 0u) << messages[0];
        EXPECT_EQ(messages[1].rfind(Mark + "　", 0), 0u) << messages[1];
        if (view == 10) {
            EXPECT_EQ(messages[0], Mark + "　" + realMessages[0]);
            EXPECT_EQ(messages[1], Mark + "　" + realMessages[1]);
        }
        // The copy: the title cell carries the mark; every row stays in place.
        const auto realRows = lines(realText.out);
        const auto rows = lines(text.out);
        ASSERT_EQ(rows.size(), realRows.size());
        EXPECT_EQ(rows[0].rfind(Mark, 0), 0u) << rows[0];
        EXPECT_EQ(rows[0].substr(rows[0].find('\t')), realRows[0].substr(realRows[0].find('\t')));

        std::vector<std::string> csvArgs = args;
        csvArgs.insert(csvArgs.end(), { "--format", "csv" });
        const ToolRun realCsv = run(csvArgs, false);
        const ToolRun csv = run(csvArgs, true);
        EXPECT_FALSE(marked(realCsv.out));
        // Read strictly, the CSV holds the copy's cells, the header first.
        EXPECT_EQ(test::asCopyText(test::readCsv(csv.out)), text.out);
        EXPECT_EQ(test::asCopyText(test::readCsv(realCsv.out)), realText.out);

        std::vector<std::string> jsonArgs = args;
        jsonArgs.insert(jsonArgs.end(), { "--format", "json" });
        const auto realJson = nlohmann::json::parse(run(jsonArgs, false).out);
        const auto json = nlohmann::json::parse(run(jsonArgs, true).out);
        EXPECT_FALSE(realJson.contains("predicted"));
        EXPECT_FALSE(realJson.contains("predictedMatches"));
        EXPECT_EQ(json.at("predicted"), true);
        EXPECT_EQ(json.at("predictedMatches"), 14);
        EXPECT_EQ(json.at("title").get<std::string>(), messages[0]);
        EXPECT_EQ(test::asCopyText(test::jsonCells(json)), text.out);
    }

#ifdef TABELIX_WITH_PICTURES
    // Charts need the picture helper, which the sanitizer build leaves out.
    const std::vector<std::string> chart = { "chart", "rank", open20, "--format", "svg" };
    EXPECT_FALSE(marked(run(chart, false).out));
    // After the matchday the chart stands after.
    EXPECT_NE(run(chart, true).out.find("順位推移グラフ  J1 2019  第34節終了時点  " + Mark), std::string::npos);

    // A drawn grid carries the mark in its title cell as the copy does, its
    // column widened to show it: the SVG names it, the picture grows wider.
    const std::vector<std::string> svg = { "view", "10", open20, "--format", "svg" };
    EXPECT_FALSE(marked(run(svg, false).out));
    EXPECT_NE(run(svg, true).out.find(">" + Mark + "　"), std::string::npos);
    const auto pngWidth = [](const std::string& png) {
        EXPECT_EQ(png.compare(1, 3, "PNG"), 0);
        return png.size() < 24
            ? 0u
            : (static_cast<unsigned char>(png[16]) << 24u | static_cast<unsigned char>(png[17]) << 16u
               | static_cast<unsigned char>(png[18]) << 8u | static_cast<unsigned char>(png[19]));
    };
    const std::vector<std::string> png = { "view", "10", open20, "--format", "png" };
    EXPECT_GT(pngWidth(run(png, true).out), pngWidth(run(png, false).out));
#endif
}

} // namespace
} // namespace tabelix
