#include "ui/ChartWidget.h"

#include "ui/ChartPicture.h"
#include "season/Cp932.h"
#include "SyntheticLeague.h"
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
        widget.resize(800, 560);
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // A point on the series' line at the matchday, as the widget lays it out.
    QPoint pointOf(int series, int matchday) const
    {
        const ChartLayout layout =
            layoutChart(widget.chart(), widget.width(), widget.height(), QtTextMeasurer(chartFont()));
        const Point p = layout.points[series][matchday - 1];
        return QPoint(p.X, p.Y);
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
        return 0;
    }
};

TEST(ChartWidget, AClickHighlightsATeamAndASecondClickClearsIt)
{
    ShownChart shown;
    const int series = shown.loneSeries(5);
    const std::string team = shown.widget.chart().series[series].team;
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
    EXPECT_EQ(told.back().front().toString().toStdString(),
              "第3節  " + toUtf8(s.team) + "  勝点" + std::to_string(s.values[2]));
}

TEST(ChartWidget, ThePictureFollowsTheWidgetsSize)
{
    ShownChart shown;
    shown.widget.resize(640, 400);
    const QImage picture = shown.widget.picture();
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(640, 400));
    // The layout follows too: the last matchday ends near the right edge.
    const QPoint end = shown.pointOf(0, 10);
    EXPECT_GT(end.x(), 400);
    EXPECT_LT(end.x(), 640);
}

} // namespace
} // namespace tabelix
