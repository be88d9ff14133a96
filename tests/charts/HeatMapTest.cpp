#include "charts/ChartPalette.h"
#include "season/Cp932.h"
#include "charts/HeatMapChart.h"
#include "charts/OutlookOdds.h"
#include "views/RecordingCanvas.h"
#include "output/SvgCanvas.h"
#include "SyntheticLeague.h"
#include "XmlCheck.h"
#include "charts/ShownCharts.h"
#include "views/ViewFixture.h"

#include <gtest/gtest.h>

namespace tabelix::test {
namespace {

// Three teams over three positions; the second team is the base team.
PositionOdds threeTeams()
{
    PositionOdds odds;
    odds.title = jp("順位確率グラフ");
    odds.teams = { jp("川崎F"), jp("横浜FM"), jp("FC東京") };
    odds.positions = 3;
    odds.probability = { 0.6, 0.3, 0.1, 0.4, 0.5, 0.1, 0.0, 0.2, 0.8 };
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
    EXPECT_LE(size.width, naturalHeatMapSize(threeTeams(), canvas).width + nameWidthLimit(canvas));
    drawHeatMap(odds, layoutHeatMap(odds, size.width, size.height, canvas), canvas);
    bool cut = false;
    for (const auto& c : canvas.calls) {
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
    ASSERT_TRUE(layout.percents);
    drawHeatMap(odds, layout, canvas);
    for (int t = 0; t < 3; ++t) {
        for (int pos = 1; pos <= 3; ++pos) {
            const Rect expected { layout.cells.Left + (pos - 1) * layout.cellWidth,
                                  layout.cells.Top + t * layout.cellHeight, layout.cells.Left + pos * layout.cellWidth,
                                  layout.cells.Top + (t + 1) * layout.cellHeight };
            bool found = false;
            for (const auto& c : canvas.calls) {
                if (c.op == RecordingCanvas::Op::TextRect && c.rect.Left == expected.Left && c.rect.Top == expected.Top
                    && c.rect.Right == expected.Right) {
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
        frames += c.op == RecordingCanvas::Op::Polyline && c.points.front().Y == layout.cells.Top + layout.cellHeight;
    }
    EXPECT_TRUE(boldBase);
    EXPECT_EQ(frames, 1);
}

TEST(HeatMap, ShadesDarkenWithTheChanceAndTheNumbersRound)
{
    int previous = 256;
    for (double p : { 0.0, 0.01, 0.1, 0.3, 0.6, 1.0 }) {
        const int grey = greyLevel(heatColor(p));
        EXPECT_LT(grey, previous) << p;
        previous = grey;
    }
    EXPECT_EQ(heatColor(0), Colors::clWindow);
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
    ASSERT_EQ(f.load(syntheticLeague(6, 6), "J1"), 0);
    OutlookRun run;
    run.seasons = 2000;
    const PositionOdds odds = outlookOdds(f.season, "J1", f.season.TeamL[2]->Name, run);
    ASSERT_EQ(odds.teams.size(), 6u);
    ASSERT_EQ(odds.positions, 6);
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
    for (int pos = 1; pos <= 6; ++pos) {
        double column = 0;
        for (int t = 0; t < 6; ++t)
            column += odds.at(t, pos);
        EXPECT_NEAR(column, 1.0, 1e-9) << pos;
    }
    EXPECT_EQ(odds.baseTeam, f.season.TeamL[2]->Name);
    // The same run gives the same picture.
    EXPECT_EQ(outlookOdds(f.season, "J1", {}, run).probability, odds.probability);
    // A cancelled run gives nothing rather than chances from part of its seasons.
    const std::atomic<bool> cancel { true };
    EXPECT_FALSE(computeOutlookOdds(outlookOddsWork(f.season, "J1", {}, run), &cancel));
}

// Only what the chances are made from tells two states of the heat map apart.
TEST(ShownOdds, TheKeyChangesWithWhatTheChancesComeFrom)
{
    ViewFixture f;
    ASSERT_EQ(f.load(syntheticLeague(6, 6), "J1"), 0);
    const std::vector<outlook::Zone> zones = outlook::defaultZones("J1", 2019, 6);
    const std::string key = shownOddsKey(f.season, "J1", zones);
    EXPECT_EQ(shownOddsKey(f.season, "J1", zones), key);
    EXPECT_NE(shownOddsKey(f.season, "J2", zones), key);
    EXPECT_NE(shownOddsKey(f.season, "J1", {}), key);
    f.season.SelMatchday -= 1;
    EXPECT_NE(shownOddsKey(f.season, "J1", zones), key);
    f.season.SelMatchday += 1;
    f.season.TeamL[0]->GF[0] += 1;
    EXPECT_NE(shownOddsKey(f.season, "J1", zones), key);
}

} // namespace
} // namespace tabelix::test
