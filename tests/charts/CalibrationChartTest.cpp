/*
 * Tests the calibration chart from backtest cases to a drawn picture. calibrationDiagram turns the
 * cases into a title, a subtitle and one series per model. naturalCalibrationSize and
 * layoutCalibration place the square plot, the legend and the count table, and drawCalibration
 * records its calls on a RecordingCanvas, where the tests search for texts and polylines. Every
 * test builds its cases with threeCases, so each count they check can be traced back to that one
 * set of events.
 */
#include "charts/CalibrationChart.h"

#include "season/Cp932.h"
#include "views/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabelix::test {
namespace {

using outlook::BacktestCase;
using outlook::BacktestModel;
using outlook::ForecastEvent;

// Fills only the position events of the program and equal-strength models, and gives the
// equal-strength model one zone event that happened at 0.5. The program model has no zone events,
// so in a zones diagram its series counts none and the other counts one per case.
BacktestCase makeCase(int year, const char* category, const char* stage, std::vector<ForecastEvent> program,
                      std::vector<ForecastEvent> equal)
{
    BacktestCase c;
    c.year = year;
    c.category = category;
    c.stage = stage;
    c.models[static_cast<int>(BacktestModel::Program)].positionEvents = std::move(program);
    c.models[static_cast<int>(BacktestModel::EqualStrength)].positionEvents = std::move(equal);
    c.models[static_cast<int>(BacktestModel::EqualStrength)].zoneEvents = { { 0.5, true } };
    return c;
}

// Three cases of three seasons; the program's model says 30 % 1,234 times.
std::vector<BacktestCase> threeCases()
{
    // 1,234 events at 0.3, of which the first 370 happened. That is an observed frequency of
    // 370/1234, about 30 %, which the drawing test expects as the second point of the program's
    // line.
    std::vector<ForecastEvent> many(1234, { 0.3, false });
    for (size_t i = 0; i < 370; ++i)
        many[i].happened = true;
    // The years 2012, 2013 and 2015 give the title's range "2012-2013, 2015". Stage 1/3 occurs
    // twice but is named once in the subtitle, followed by 1/2.
    return {
        makeCase(2012, "J1", "1/3", many, { { 0.5, true } }),
        makeCase(2013, "J2", "1/2", { { 0.0, false }, { 0.95, true } }, { { 0.5, false } }),
        makeCase(2015, "J1", "1/3", { { 1.0, true } }, {}),
    };
}

double luminance(Color color)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colorRed(color)) + 0.7152 * linear(colorGreen(color)) + 0.0722 * linear(colorBlue(color));
}

TEST(CalibrationChart, theTitleNamesWhatTheBacktestWasMadeOf)
{
    // Position events: the program's series counts 1,234 + 2 + 1 events over the three cases, with
    // all 1,234 at 0.3 in bins[4]. The equal-strength series counts 2, because the third case
    // gives it no position events.
    const CalibrationDiagram diagram = calibrationDiagram(threeCases(), outlook::CalibrationEvents::Positions, 500);
    EXPECT_EQ(toUtf8(diagram.title), "較正図（最終順位の確率）  J1・J2  2012-2013, 2015");
    EXPECT_EQ(toUtf8(diagram.subtitle), "3件（3シーズン × 時点 1/3, 1/2）  各500シーズンを試行");
    ASSERT_EQ(diagram.series.size(), 2u);
    EXPECT_EQ(diagram.series[0].calibration.events, 1234 + 3);
    EXPECT_EQ(diagram.series[0].calibration.bins[4].count, 1234);
    EXPECT_EQ(diagram.series[1].calibration.events, 2);

    // Zone events come only from the equal-strength model's one event per case, so it counts 3 and
    // the program counts 0. The 2,000 trials appear digit-grouped in the subtitle.
    const CalibrationDiagram zones = calibrationDiagram(threeCases(), outlook::CalibrationEvents::Zones, 2000);
    EXPECT_EQ(toUtf8(zones.title).rfind("較正図（ゾーンの確率）", 0), 0u);
    EXPECT_NE(toUtf8(zones.subtitle).find("各2,000シーズン"), std::string::npos);
    EXPECT_EQ(zones.series[0].calibration.events, 0);
    EXPECT_EQ(zones.series[1].calibration.events, 3);
}

TEST(CalibrationChart, eachModelsFrequenciesStandAtTheirChancesWithTheirCounts)
{
    // The natural size must give at least 800 pixels of width. In the layout the plot is square,
    // the legend stands right of it and the count table below it.
    const CalibrationDiagram diagram = calibrationDiagram(threeCases(), outlook::CalibrationEvents::Positions, 500);
    RecordingCanvas canvas;
    const ChartSize size = naturalCalibrationSize(diagram, canvas);
    EXPECT_GE(size.width, 800);
    const CalibrationLayout layout = layoutCalibration(diagram, size.width, size.height, canvas);
    EXPECT_EQ(layout.plot.width(), layout.plot.height());
    EXPECT_GE(layout.plot.width(), 300);
    EXPECT_GT(layout.legendLeft, layout.plot.right);
    EXPECT_GT(layout.tableTop, layout.plot.bottom);
    drawCalibration(diagram, layout, canvas);

    // Every text within the picture, the counts grouped in the model's colour.
    bool grouped = false;
    // Every text must fit inside the picture. The count 1,234 must appear in the colour of series
    // 0, so each model's counts are drawn in the colour of its line.
    for (const RecordingCanvas::Call& c : canvas.calls) {
        if (c.op != RecordingCanvas::Op::Text)
            continue;
        EXPECT_GE(c.x, 0) << toUtf8(c.text);
        EXPECT_LE(c.x + canvas.textWidth(c.text), size.width) << toUtf8(c.text);
        EXPECT_LE(c.y + canvas.textHeight(c.text), size.height) << toUtf8(c.text);
        grouped = grouped || (c.text == "1,234" && c.font == calibrationColor(0));
    }
    EXPECT_TRUE(grouped);

    // The program's line joins its four non-empty bins in order of chance:
    // exactly 0, 30 %, 95 % and exactly 1.
    const std::vector<Point> expected { { layout.xOf(0), layout.yOf(0) },
                                        { layout.xOf(0.3), layout.yOf(370.0 / 1234) },
                                        { layout.xOf(0.95), layout.yOf(1) },
                                        { layout.xOf(1), layout.yOf(1) } };
    // The program's line is found by its pen colour and its four points. The diagonal is any
    // two-point polyline from the plot's bottom-left corner to its top-right corner.
    bool program = false;
    bool diagonal = false;
    for (const RecordingCanvas::Call& c : canvas.calls) {
        if (c.op != RecordingCanvas::Op::Polyline)
            continue;
        if (c.pen == calibrationColor(0) && c.points.size() == expected.size()) {
            program = true;
            for (size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(c.points[i].x, expected[i].x) << i;
                EXPECT_EQ(c.points[i].y, expected[i].y) << i;
            }
        }
        diagonal = diagonal
            || (c.points.size() == 2 && c.points[0].x == layout.plot.left && c.points[0].y == layout.plot.bottom
                && c.points[1].x == layout.plot.right && c.points[1].y == layout.plot.top);
    }
    EXPECT_TRUE(program);
    EXPECT_TRUE(diagonal);

    // Too narrow for the counts: no table rather than texts over each other.
    const CalibrationLayout narrow = layoutCalibration(diagram, 400, 300, canvas);
    EXPECT_FALSE(narrow.table);
    EXPECT_GT(narrow.tickStep, 10);
    canvas.clear();
    drawCalibration(diagram, narrow, canvas);
    for (const RecordingCanvas::Call& c : canvas.calls)
        EXPECT_NE(c.text, "1,234");
}

TEST(CalibrationChart, theModelsColoursStandOutOnWhiteAndFromEachOther)
{
    // Each model's colour needs a contrast of at least 3:1 on the window colour, taken as (lighter
    // + 0.05) / (darker + 0.05) with the window colour as the lighter. The two colours must also
    // differ from each other.
    const double white = luminance(Colors::WindowColor);
    for (int s = 0; s < 2; ++s)
        EXPECT_GE((white + 0.05) / (luminance(calibrationColor(s)) + 0.05), 3.0) << s;
    EXPECT_NE(calibrationColor(0), calibrationColor(1));
}

} // namespace
} // namespace tabelix::test
