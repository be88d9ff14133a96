/*
 * Tests the heat map of finishing-position odds, the odds behind it and its agreement with view
 * 111. Each chart test builds a PositionOdds, asks naturalHeatMapSize for a size, passes that size
 * to layoutHeatMap and hands the layout to drawHeatMap, in that order. The recording canvas or the
 * SVG text is then searched for the expected calls. The last test reads the simulation store's run
 * counter to show that the chart reuses the simulation view 111 already ran, and runs a new one
 * only when the state changes.
 */
#include "charts/ChartPalette.h"
#include "charts/HeatMapChart.h"
#include "charts/OutlookOdds.h"
#include "charts/ShownCharts.h"
#include "outlook/SimulationStore.h"
#include "output/SvgCanvas.h"
#include "season/Cp932.h"
#include "season/Format.h"
#include "SyntheticLeague.h"
#include "views/RecordingCanvas.h"
#include "views/ViewFixture.h"
#include "views/ViewProtocol.h"
#include "XmlCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tabelix::test {
namespace {

// Three teams over three positions; the second team is the base team.
PositionOdds threeTeams()
{
    PositionOdds odds;
    odds.title = jp("順位確率グラフ");
    odds.teams = { jp("川崎F"), jp("横浜FM"), jp("FC東京") };
    odds.positions = 3;
    // Each group of three sums to 1, and so does each column, so the numbers read as valid odds
    // whichever way at() indexes them.
    odds.probability = { 0.6, 0.3, 0.1, 0.4, 0.5, 0.1, 0.0, 0.2, 0.8 };
    // A title zone at position 1 and a relegation zone at position 3 give both kinds one row each.
    odds.zones = { { ZoneKind::Title, 1, 1, "" }, { ZoneKind::Relegation, 3, 3, "" } };
    odds.baseTeam = jp("横浜FM");
    return odds;
}

TEST(HeatMap, ALongNameIsCutAndTheSizeStays)
{
    PositionOdds odds = threeTeams();
    RecordingCanvas canvas;
    // The name column grows up to the chart's name limit, not beyond.
    odds.teams[0] = std::string(200000, 'W');
    const ChartSize longest = naturalHeatMapSize(odds, canvas);
    odds.teams[0] = std::string(200, 'W');
    const ChartSize size = naturalHeatMapSize(odds, canvas);
    EXPECT_EQ(size.width, longest.width);
    EXPECT_EQ(size.height, longest.height);
    // The name column may add at most nameWidthLimit to the width of the chart with short names.
    EXPECT_LE(size.width, naturalHeatMapSize(threeTeams(), canvas).width + nameWidthLimit(canvas));
    drawHeatMap(odds, layoutHeatMap(odds, size.width, size.height, canvas), canvas);
    bool cut = false;
    for (const auto& c : canvas.calls) {
        // A cut name keeps its leading Ws and ends in an ellipsis, and no drawn text may be the
        // whole name.
        cut = cut || (c.text.starts_with("WWW") && c.text.ends_with(jp("…")));
        EXPECT_NE(c.text, odds.teams[0]);
    }
    EXPECT_TRUE(cut);
}

TEST(HeatMap, OneShadedCellPerTeamAndPositionWithItsPercentage)
{
    const PositionOdds odds = threeTeams();
    RecordingCanvas canvas;
    const ChartSize size = naturalHeatMapSize(odds, canvas);
    const HeatMapLayout layout = layoutHeatMap(odds, size.width, size.height, canvas);
    // The text checks below need percentages in the cells, so the test stops if the layout leaves
    // them out.
    ASSERT_TRUE(layout.percents);
    drawHeatMap(odds, layout, canvas);
    for (int t = 0; t < 3; ++t) {
        for (int pos = 1; pos <= 3; ++pos) {
            // The cell for team t and position pos is column pos-1 and row t from the grid's
            // top-left. For example, t=1 and pos=2 spans left+cellWidth to left+2*cellWidth. Only
            // left, top and right are compared.
            const Rect expected { layout.cells.left + (pos - 1) * layout.cellWidth,
                                  layout.cells.top + t * layout.cellHeight, layout.cells.left + pos * layout.cellWidth,
                                  layout.cells.top + (t + 1) * layout.cellHeight };
            bool found = false;
            for (const auto& c : canvas.calls) {
                if (c.op == RecordingCanvas::Op::TextRect && c.rect.left == expected.left && c.rect.top == expected.top
                    && c.rect.right == expected.right) {
                    found = true;
                    EXPECT_EQ(c.brush, heatColor(odds.at(t, pos)));
                    EXPECT_EQ(c.text, percentText(odds.at(t, pos)));
                }
            }
            EXPECT_TRUE(found) << t << " " << pos;
        }
    }
    // The base team's name in bold and its row framed.
    bool boldBase = false;
    int frames = 0;
    for (const auto& c : canvas.calls) {
        boldBase = boldBase || (c.op == RecordingCanvas::Op::TextRect && c.text == odds.baseTeam && c.bold);
        // A frame is counted as a polyline starting at the top of row 1, which is the base team's
        // row.
        frames += c.op == RecordingCanvas::Op::Polyline && c.points.front().y == layout.cells.top + layout.cellHeight;
    }
    EXPECT_TRUE(boldBase);
    EXPECT_EQ(frames, 1);
}

TEST(HeatMap, ShadesDarkenWithTheChanceAndTheNumbersRound)
{
    // Starting above any 8-bit grey lets the first shade, at zero chance, pass.
    int previous = 256;
    for (double p : { 0.0, 0.01, 0.1, 0.3, 0.6, 1.0 }) {
        const int grey = greyLevel(heatColor(p));
        EXPECT_LT(grey, previous) << p;
        previous = grey;
    }
    // Zero shows the window colour and no number. Below half a percent shows "<1", and 0.375
    // rounds to 38.
    EXPECT_EQ(heatColor(0), Colors::WindowColor);
    EXPECT_EQ(percentText(0), "");
    EXPECT_EQ(percentText(0.004), "<1");
    EXPECT_EQ(percentText(0.375), "38");
    EXPECT_EQ(percentText(1.0), "100");
}

TEST(HeatMap, AsSvgIsValidXmlNamingEveryTeam)
{
    const PositionOdds odds = threeTeams();
    FixedWidthMeasurer measurer(7, 14);
    const ChartSize size = naturalHeatMapSize(odds, measurer);
    SvgCanvas canvas(
        size.width, size.height, measurer, SvgFont { "serif", 12, 11, false },
        [](const std::string& s) { return toUtf8(s); }, false);
    drawHeatMap(odds, layoutHeatMap(odds, size.width, size.height, canvas), canvas);
    const std::string svg = canvas.document();
    ASSERT_EQ(xmllintErrors(svg), "");
    const std::string texts = svgTexts(svg);
    for (const std::string& team : odds.teams)
        EXPECT_NE(texts.find(toUtf8(team)), std::string::npos);
}

TEST(OutlookOdds, EveryTeamEndsSomewhereAndEveryPlaceIsTakenByTheOrderOfExpectation)
{
    ViewFixture f;
    // Six synthetic teams over six matchdays, loaded as J1.
    ASSERT_EQ(f.load(syntheticLeague(6, 6), "J1"), 0);
    const PositionOdds odds = outlookOdds(f.season, "J1", f.season.teams[2]->name);
    ASSERT_EQ(odds.teams.size(), 6u);
    ASSERT_EQ(odds.positions, 6);
    // Each row's expected position must not fall below the previous row's, so teams come ordered
    // by expected finish.
    double previous = 0;
    for (int t = 0; t < 6; ++t) {
        double row = 0;
        double expected = 0;
        for (int pos = 1; pos <= 6; ++pos) {
            row += odds.at(t, pos);
            expected += pos * odds.at(t, pos);
        }
        EXPECT_NEAR(row, 1.0, 1e-9) << t;
        EXPECT_GE(expected, previous) << t;
        previous = expected;
    }
    // In each simulated season exactly one team takes each place, so every column also sums to 1.
    for (int pos = 1; pos <= 6; ++pos) {
        double column = 0;
        for (int t = 0; t < 6; ++t)
            column += odds.at(t, pos);
        EXPECT_NEAR(column, 1.0, 1e-9) << pos;
    }
    EXPECT_EQ(odds.baseTeam, f.season.teams[2]->name);
    EXPECT_EQ(toUtf8(odds.title), "順位確率グラフ  J1 2026  第6節終了時点  100000 シーズンの試行");
    // The same state gives the same picture.
    EXPECT_EQ(outlookOdds(f.season, "J1", {}).probability, odds.probability);
}

// View 111 and the heat map of one state show the counts of one simulation:
// the chart runs none of its own and each cell reads as view 111's.
TEST(ShownOdds, TheHeatMapAndView111AgreeCellForCell)
{
    // Emptying the store first makes the run count below depend only on this test.
    outlook::simulationStore().clear();
    ViewFixture f(111);
    ASSERT_EQ(f.load(syntheticLeague(6, 6), "J1"), 0);
    ASSERT_NE(f.mess().find(" 100000 シーズンの試行"), std::string::npos) << f.mess();
    // Loading view 111 has run the simulation, and shownOdds must answer from it without adding a
    // run.
    const int64_t runs = outlook::simulationStore().runs();
    const ShownOdds shown = shownOdds(f.season, "J1", f.state, {});
    ASSERT_FALSE(shown.computing);
    EXPECT_EQ(outlook::simulationStore().runs(), runs);
    EXPECT_NE(toUtf8(shown.odds.title).find("  100000 シーズンの試行"), std::string::npos);
    const PositionOdds& odds = shown.odds;
    ASSERT_EQ(odds.teams.size(), 6u);
    for (int r = 1; r <= 6; ++r) {
        // " 1 001": the rank, then the name.
        const std::string name = toCp932(f.cell(0, r).substr(3));
        const auto team = std::find(odds.teams.begin(), odds.teams.end(), name);
        ASSERT_NE(team, odds.teams.end()) << name;
        const int t = static_cast<int>(team - odds.teams.begin());
        for (int pos = 1; pos <= 6; ++pos) {
            const double p = odds.at(t, pos);
            // Positions start at view column 2. A zero chance shows an empty cell, and anything
            // else shows a percentage with one decimal.
            EXPECT_EQ(f.cell(pos + 1, r), p == 0 ? std::string() : format("%.1f", 100.0 * p)) << name << " " << pos;
        }
    }
    // Another matchday is another state: the heat map computes it, and view
    // 111 then shows that run.
    f.season.selectedMatchday -= 1;
    EXPECT_NE(shownOdds(f.season, "J1", f.state, {}).odds.probability, odds.probability);
    EXPECT_EQ(outlook::simulationStore().runs(), runs + 1);
    f.state.activeGrid = GridIndex::First;
    // View 111 then finds that run in the store and adds none.
    showView(f.ctx, 111);
    EXPECT_EQ(outlook::simulationStore().runs(), runs + 1);
    // Emptying the store again keeps later tests from seeing these runs.
    outlook::simulationStore().clear();
}

} // namespace
} // namespace tabelix::test
