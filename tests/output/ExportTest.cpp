#include "ExportReadBack.h"
#include "output/CellCopy.h"
#include "output/CellMarks.h"
#include "output/CsvExport.h"
#include "output/GridSvg.h"
#include "output/JsonExport.h"
#include "output/SvgCanvas.h"
#include "season/Cp932.h"
#include "TestData.h"
#include "views/CellRenderer.h"
#include "views/PlayOffView.h"
#include "views/ViewFixture.h"
#include "views/ViewRegistry.h"
#include "XmlCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tabelix::test {
namespace {

const TextEncoder utf8 = [](const std::string& cp932) { return toUtf8(cp932); };

SvgFont testFont()
{
    return SvgFont { "'IPAexMincho', serif", 12, 10, true };
}

// Cells that need quoting in CSV or escaping in JSON and XML, and a code
// page 932 text whose second byte is a backslash ("ソ" is 0x83 0x5C).
GridModel trickyGrid()
{
    GridModel g;
    g.setColCount(4);
    g.setRowCount(3);
    const std::vector<std::vector<std::string>> texts = {
        { "plain", "a,b", "say \"hi\"", "" },
        { "two\nlines", "cr\rhere", toCp932("ソニー仙台"), " padded " },
        { "<tag>&amp;", "tab\there", "'", toCp932("①") },
    };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            g.setCell(c, r, texts[r][c]);
    }
    return g;
}

Cells gridCells(const GridModel& g)
{
    Cells rows;
    for (int r = 0; r < g.rowCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < g.colCount(); ++c)
            rows.back().push_back(toUtf8(g.cell(c, r)));
    }
    return rows;
}

TEST(CsvExport, QuotesWhatNeedsItAndReadsBackCellForCell)
{
    const GridModel g = trickyGrid();
    const std::string csv = gridCsv(g, utf8);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n") + 2), "plain,\"a,b\",\"say \"\"hi\"\"\",\r\n");
    EXPECT_EQ(readCsv(csv), gridCells(g));
}

TEST(CsvExport, DecidesQuotingOnCodePage932BytesAlike)
{
    // Quoting looks only at bytes no double-byte character holds, so the
    // encoding may be chosen before or after.
    const GridModel g = trickyGrid();
    const std::string cp932 = gridCsv(g, [](const std::string& s) { return s; });
    EXPECT_EQ(toUtf8(cp932), gridCsv(g, utf8));
}

TEST(JsonExport, EscapesAndReadsBackCellForCell)
{
    const GridModel g = trickyGrid();
    const std::vector<CellMark> marks = { { 2, 1, { "baseTeam", "thickBlueRule" } } };
    const auto doc = nlohmann::json::parse(gridJson(41, toCp932("対戦表"), g, marks, utf8));
    EXPECT_EQ(doc.at("view"), 41);
    EXPECT_EQ(doc.at("title"), "対戦表");
    EXPECT_EQ(doc.at("fixedRows"), 1);
    EXPECT_EQ(doc.at("fixedCols"), 1);
    EXPECT_EQ(jsonCells(doc), gridCells(g));
    ASSERT_EQ(doc.at("marks").size(), 1u);
    EXPECT_EQ(doc.at("marks")[0].at("row"), 1);
    EXPECT_EQ(doc.at("marks")[0].at("col"), 2);
    EXPECT_EQ(doc.at("marks")[0].at("names"), nlohmann::json({ "baseTeam", "thickBlueRule" }));
}

TEST(JsonExport, ControlCharactersAndBrokenBytesStayValidJson)
{
    const std::string text = std::string("a\x01", 2) + "\x7f" + "\xff\xc3" + "\xe6\x97\xa5";
    const auto parsed = nlohmann::json::parse(jsonString(text));
    EXPECT_EQ(parsed.get<std::string>(), "a\x01\x7f\xEF\xBF\xBD\xEF\xBF\xBD\xe6\x97\xa5");
}

TEST(SvgCanvas, EscapedTextStaysTextAndTheDocumentIsValidXml)
{
    FixedWidthMeasurer measurer(8, 16);
    SvgCanvas canvas(200, 100, measurer, testFont(), utf8, true);
    canvas.drawText(2, 2, "<a & 'b' \"c\">");
    canvas.drawText(2, 20, std::string("bell\x07", 5));
    canvas.textRect({ 0, 40, 20, 60 }, 2, 42, toCp932("はみ出す長い名前"));
    const Point zigzag[] = { { 0, 0 }, { 10, 10 }, { 20, 0 } };
    canvas.setPenWidth(3);
    canvas.polyline(zigzag);
    canvas.line(0, 90, 100, 90);
    canvas.line(0, 0, 50, 70);
    const std::string svg = canvas.document();
    EXPECT_EQ(xmllintErrors(svg), "");
    EXPECT_EQ(svgTexts(svg), "<a & 'b' \"c\">\nbell\xEF\xBF\xBD\nはみ出す長い名前\n");
    // The overflowing text is clipped to its box, as the window clips it.
    EXPECT_NE(svg.find("<clipPath id=\"c1\"><rect x=\"0\" y=\"40\" width=\"20\" height=\"20\"/>"), std::string::npos);
}

// Every view of the catalogue on a real season, with a base team: the CSV
// and the JSON give back the copy text's cells, the JSON names the base
// team's row, the SVG is valid XML holding every team's name.
struct ExportCase {
    const char* file;
    const char* category;
};

class EveryViewExport : public ::testing::TestWithParam<ExportCase> { };

TEST_P(EveryViewExport, CsvJsonAndSvgAgreeWithTheCopyText)
{
    const ExportCase& ec = GetParam();
    ViewFixture f(10);
    ASSERT_EQ(f.load(readTestData(ec.file), ec.category), 0);
    const int teams = static_cast<int>(f.season.teams.size());
    f.state.baseTeam = f.season.teams[3]->name;

    for (const auto& item : viewsIn(ViewMenu::Results)) {
        const int v = item.number;
        if (v == 52)
            continue; // only a "working" box, no grid of its own
        SCOPED_TRACE("view " + std::to_string(v));
        showView(f.ctx, v);
        const GridModel& g = f.grid();
        const std::string copy = toUtf8(cellCopyText(g));

        EXPECT_EQ(asCopyText(readCsv(gridCsv(g, utf8))), copy);

        const auto marks = gridCellMarks(f.ctx, GridIndex::First);
        const auto doc = nlohmann::json::parse(gridJson(v, f.state.slot(GridIndex::First).title.text, g, marks, utf8));
        EXPECT_EQ(asCopyText(jsonCells(doc)), copy);
        EXPECT_EQ(doc.at("view"), v);
        EXPECT_EQ(doc.at("title"), f.title());
        EXPECT_EQ(doc.at("fixedCols"), g.fixedCols());

        const std::string svg =
            gridSvg(g, f.measurer, testFont(), utf8, [&f](int c, int r, const Rect& rect, Canvas& canvas) {
                drawGridCellForGrid(f.state, GridIndex::First, c, r, rect, canvas);
            });
        ASSERT_EQ(xmllintErrors(svg), "");
        const std::string texts = svgTexts(svg);
        if (v == PlayOffView)
            continue; // a season without groups has no play-off round, so no team to show
        for (int t = 0; t < teams; ++t)
            EXPECT_NE(texts.find(toUtf8(f.season.teams[t]->name)), std::string::npos)
                << toUtf8(f.season.teams[t]->name);
    }

    // The base team's view marks its row.
    showView(f.ctx, 40);
    const int baseRow = f.state.slot(GridIndex::First).baseRow;
    ASSERT_GT(baseRow, 0);
    const auto marks = gridCellMarks(f.ctx, GridIndex::First);
    bool marked = false;
    for (const CellMark& m : marks) {
        if (m.row == baseRow && m.col >= 1)
            marked = marked || std::find(m.names.begin(), m.names.end(), "baseTeam") != m.names.end();
    }
    EXPECT_TRUE(marked);
}

INSTANTIATE_TEST_SUITE_P(Seasons, EveryViewExport,
                         ::testing::Values(ExportCase { "2019VK.VKG", "J1" }, ExportCase { "2019VK.VKG", "J2" },
                                           ExportCase { "2021VK.VKG", "J3" }, ExportCase { "2019-open20VK.VKG", "J1" }),
                         [](const auto& info) {
                             return std::string(info.param.file).substr(0, 4)
                                 + (info.param.file[4] == '-' ? "Open" : "") + info.param.category;
                         });

} // namespace
} // namespace tabelix::test
