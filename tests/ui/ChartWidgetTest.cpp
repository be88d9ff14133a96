/*
 * Drives a shown ChartWidget with simulated mouse input and checks what it signals and draws.
 * ShownChart loads an 8-team synthetic league, sets a points chart and waits until the window is
 * exposed. pointOf recomputes the layout with layoutChart at the widget's current size, so test
 * clicks land on a line's point. loneSeries picks a series whose point no other line shares, so a
 * click names one team. The heat-map test builds its own PositionOdds and finds its cells from
 * layoutHeatMap in the same way.
 */
#include "ui/ChartWidget.h"

#include "season/Cp932.h"
#include "SyntheticLeague.h"
#include "ui/ChartPicture.h"
#include "views/ViewFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tabelix {
namespace {

// A chart of a small league in a shown widget, and where a team's line runs.
struct ShownChart {
    test::ViewFixture window;
    ChartWidget widget;

    ShownChart()
    {
        EXPECT_EQ(window.load(test::syntheticLeague(8, 10), "J1"), 0);
        ChartOptions options;
        options.category = "J1";
        widget.setChart(makeChartData(window.season, ChartKind::Points, options));
        // Sized before showing, so the first exposed layout is 800 by 560, the same size pointOf
        // lays out at.
        widget.resize(800, 560);
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // A point on the series' line at the matchday, as the widget lays it out.
    QPoint pointOf(int series, int matchday) const
    {
        // Laid out afresh from the widget's current width and height with the chart font's
        // measurer. After a resize the point therefore moves with the widget.
        const ChartLayout layout =
            layoutChart(widget.chart(), widget.width(), widget.height(), QtTextMeasurer(chartFont()));
        // Matchdays count from 1 and the points from index 0, so matchday 5 reads
        // points[series][4].
        const Point p = layout.points[series][matchday - 1];
        return QPoint(p.x, p.y);
    }

    // A series whose point at the matchday no other line passes through.
    int loneSeries(int matchday) const
    {
        const auto& series = widget.chart().series;
        for (size_t i = 0; i < series.size(); ++i) {
            bool alone = true;
            for (size_t k = 0; k < series.size(); ++k)
                alone = alone && (k == i || series[k].values[matchday - 1] != series[i].values[matchday - 1]);
            if (alone)
                return static_cast<int>(i);
        }
        // When no series is alone this falls back to series 0, whose point may then be shared.
        return 0;
    }
};

TEST(ChartWidget, AClickHighlightsATeamAndASecondClickClearsIt)
{
    ShownChart shown;
    const int series = shown.loneSeries(5);
    const std::string team = shown.widget.chart().series[series].team;
    // The first click on the point sets highlightTeam to that series' team. The same click again
    // clears it to empty.
    QTest::mouseClick(&shown.widget, Qt::LeftButton, {}, shown.pointOf(series, 5));
    EXPECT_EQ(shown.widget.chart().highlightTeam, team);
    EXPECT_TRUE(isFocused(shown.widget.chart(), series));
    QTest::mouseClick(&shown.widget, Qt::LeftButton, {}, shown.pointOf(series, 5));
    EXPECT_EQ(shown.widget.chart().highlightTeam, "");
}

TEST(ChartWidget, ADoubleClickAsksForTheTeamAsBaseTeam)
{
    ShownChart shown;
    const int series = shown.loneSeries(7);
    QSignalSpy chosen(&shown.widget, &ChartWidget::baseTeamChosen);
    // One double-click emits baseTeamChosen once, with the team as a std::string in the first
    // argument.
    QTest::mouseDClick(&shown.widget, Qt::LeftButton, {}, shown.pointOf(series, 7));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().value<std::string>(), shown.widget.chart().series[series].team);
}

TEST(ChartWidget, TellsTheValuesOfThePointUnderTheMouse)
{
    ShownChart shown;
    const int series = shown.loneSeries(3);
    QSignalSpy told(&shown.widget, &ChartWidget::pointShown);
    QTest::mouseMove(&shown.widget, shown.pointOf(series, 3));
    ASSERT_GE(told.count(), 1);
    const ChartSeries& s = shown.widget.chart().series[series];
    // Matchday 3 reads values[2]. The team name is converted with toUtf8 before it is joined into
    // the expected text.
    EXPECT_EQ(told.back().front().toString().toStdString(),
              "第3節  " + toUtf8(s.team) + "  勝点" + std::to_string(s.values[2]));
}

// The heat map answers the mouse as the line charts do: the cell under the
// mouse is told, a click highlights a team's row, a double-click asks for
// the team as base team.
TEST(ChartWidget, TheHeatMapAnswersTheMouse)
{
    PositionOdds odds;
    odds.title = "odds";
    odds.teams = { "A", "B", "C" };
    odds.positions = 3;
    // Nine probabilities for three teams by three positions. B at position 2 reads the fifth
    // entry, 0.4, which is told as 40%.
    odds.probability = { 0.5, 0.3, 0.2, 0.3, 0.4, 0.3, 0.2, 0.3, 0.5 };
    ChartWidget widget;
    widget.setHeatMap(odds);
    widget.resize(600, 300);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const HeatMapLayout layout = layoutHeatMap(odds, widget.width(), widget.height(), QtTextMeasurer(chartFont()));
    // Team counts from 0 and position from 1, and the result is the cell's centre. For example,
    // cell(1, 2) is one cellWidth plus half a cell right of cells.left, and one cellHeight plus
    // half a cell below cells.top.
    const auto cell = [&](int team, int position) {
        return QPoint(layout.cells.left + (position - 1) * layout.cellWidth + layout.cellWidth / 2,
                      layout.cells.top + team * layout.cellHeight + layout.cellHeight / 2);
    };
    QSignalSpy told(&widget, &ChartWidget::pointShown);
    QTest::mouseMove(&widget, cell(1, 2));
    ASSERT_GE(told.count(), 1);
    EXPECT_EQ(told.back().front().toString(), QStringLiteral("B  2位  40%"));
    // Just left of nameRight lies the name column, where only the team name, C, is told.
    QTest::mouseMove(&widget, QPoint(layout.nameRight - 2, cell(2, 1).y()));
    EXPECT_EQ(told.back().front().toString(), QStringLiteral("C"));

    QTest::mouseClick(&widget, Qt::LeftButton, {}, cell(0, 3));
    EXPECT_EQ(widget.heatMapHighlight(), "A");
    const QImage highlighted = widget.picture();
    // A click on another cell in the highlighted row of A clears the highlight, so the picture
    // taken before differs from this one.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, cell(0, 1));
    EXPECT_EQ(widget.heatMapHighlight(), "");
    EXPECT_NE(highlighted, widget.picture()) << "the highlight is drawn";

    QSignalSpy chosen(&widget, &ChartWidget::baseTeamChosen);
    // C's row at position 2. A double-click on a heat-map cell asks for that row's team.
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, cell(2, 2));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().value<std::string>(), "C");
}

// A new chart kind leaves no text of the old one's point behind.
TEST(ChartWidget, TheHoverTextGoesWhenTheChartKindChanges)
{
    ShownChart shown;
    QSignalSpy told(&shown.widget, &ChartWidget::pointShown);
    QTest::mouseMove(&shown.widget, shown.pointOf(shown.loneSeries(3), 3));
    ASSERT_FALSE(told.back().front().toString().isEmpty());
    ChartOptions options;
    options.category = "J1";
    // Switching to a rank chart sends an empty pointShown text and clears the tooltip, so no hover
    // text from the points chart stays.
    shown.widget.setChart(makeChartData(shown.window.season, ChartKind::Rank, options));
    EXPECT_TRUE(told.back().front().toString().isEmpty());
    EXPECT_TRUE(shown.widget.toolTip().isEmpty());
}

TEST(ChartWidget, ThePictureFollowsTheWidgetsSize)
{
    ShownChart shown;
    shown.widget.resize(640, 400);
    const QImage picture = shown.widget.picture();
    // deviceIndependentSize divides out the device pixel ratio, so this comparison also holds on
    // HiDPI screens.
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(640, 400));
    // The layout follows too: the last matchday ends near the right edge.
    const QPoint end = shown.pointOf(0, 10);
    EXPECT_GT(end.x(), 400);
    EXPECT_LT(end.x(), 640);
}

} // namespace
} // namespace tabelix
