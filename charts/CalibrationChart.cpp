/*
 * Builds and draws a reliability diagram from back-test cases. calibrationDiagram gathers the
 * cases' years, categories, seasons and stages into the title and subtitle, and adds one series
 * per model from outlook::calibrate. naturalCalibrationSize suggests a picture size. For a given
 * width and height, layoutCalibration places a square plot, the legend to its right and a table of
 * counts below it. drawCalibration then paints the diagram using that layout, so the layout has to
 * be made for the same diagram before drawing.
 */
#include "charts/CalibrationChart.h"

#include "season/Cp932.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

namespace tabelix {

namespace {

using outlook::BacktestModel;
using outlook::CalibrationBinCount;

constexpr int Gap = 8;
constexpr Color GridLineColor = 0xE0E0E0;
constexpr Color AxisColor = 0x606060;
constexpr Color TickTextColor = 0x404040;
constexpr Color DiagonalColor = 0x767676; // 4.5:1 on white
constexpr int MarkSize = 4; // half the side of a mark

// "12,345"; counts are never negative.
std::string grouped(int64_t value)
{
    // Puts a comma before each digit whose count of following digits is a multiple of three: for
    // 12345, at i = 2 three digits remain, which gives "12,345".
    const std::string digits = std::to_string(value);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

std::string percent(double value)
{
    char text[32];
    // Takes a fraction and prints per cent with one decimal: 0.0423 gives "4.2%". The doubled %%
    // prints the sign.
    std::snprintf(text, sizeof text, "%.1f%%", value * 100);
    return text;
}

// "2012-2019, 2021": runs of years as ranges.
std::string yearsText(const std::set<int>& years)
{
    std::string text;
    // The set is sorted, so the inner loop extends a run while each next year is one more than the
    // last: {2012, 2013, 2014, 2021} gives "2012-2014, 2021". An empty set gives an empty string.
    for (auto it = years.begin(); it != years.end();) {
        const int first = *it;
        int last = first;
        for (++it; it != years.end() && *it == last + 1; ++it)
            last = *it;
        text += (text.empty() ? "" : ", ") + std::to_string(first);
        if (last != first)
            text += "-" + std::to_string(last);
    }
    return text;
}

std::string legendError(const CalibrationSeries& s)
{
    // The second legend line of a series: its expected calibration error as a per cent, and its
    // number of forecasts.
    return jp("期待較正誤差 ") + percent(s.calibration.expectedError) + jp("  予測 ") + grouped(s.calibration.events)
        + jp("件");
}

int legendWidth(const CalibrationDiagram& diagram, const TextMeasurer& measurer)
{
    // Reserves 3 * MarkSize + 24 px before the widest legend text, including the diagonal's entry.
    // That is a little more than the sample line plus Gap (32 px) that drawCalibration puts before
    // its texts.
    int widest = measurer.textWidth(jp("対角線：予測どおりの頻度"));
    for (const CalibrationSeries& s : diagram.series)
        widest = std::max({ widest, measurer.textWidth(s.name), measurer.textWidth(legendError(s)) });
    return 3 * MarkSize + 24 + widest;
}

int tableNameWidth(const CalibrationDiagram& diagram, const TextMeasurer& measurer)
{
    // The row-name column must hold both the heading row's label and every series' short name.
    int widest = measurer.textWidth(jp("予測確率(%)"));
    for (const CalibrationSeries& s : diagram.series)
        widest = std::max(widest, measurer.textWidth(s.shortName));
    return widest;
}

// Series 0 gets a filled square of side 2 * MarkSize + 1 centred on the point. Every other series
// gets an open diamond of radius MarkSize + 1, drawn with a 2 px pen over a small window-coloured
// square that blanks the line under its centre.
void drawMark(Canvas& canvas, int series, int x, int y)
{
    const Color color = calibrationColor(series);
    if (series == 0) {
        canvas.setBrushColor(color);
        canvas.fillRect({ x - MarkSize, y - MarkSize, x + MarkSize + 1, y + MarkSize + 1 });
        return;
    }
    const int r = MarkSize + 1;
    canvas.setBrushColor(Colors::WindowColor);
    canvas.fillRect({ x - r / 2, y - r / 2, x + r / 2 + 1, y + r / 2 + 1 });
    canvas.setPenColor(color);
    canvas.setPenWidth(2);
    // Five points, with the first one repeated, so the polyline closes the outline.
    const Point diamond[] = { { x, y - r }, { x + r, y }, { x, y + r }, { x - r, y }, { x, y - r } };
    canvas.polyline(diamond);
}

int lineWidth(int series)
{
    // The program's series is drawn one pixel thicker than the baseline.
    return series == 0 ? 3 : 2;
}

} // namespace

// Only series 0 gets the first colour; every other index gets the second one.
Color calibrationColor(int series)
{
    // Blue and vermilion of the colour-blind safe set: 5.2:1 and 3.9:1 on white.
    return series == 0 ? Color { 0xB27200 } : Color { 0x005ED5 };
}

std::string calibrationBinText(const outlook::CalibrationBin& bin)
{
    // The bounds are rounded to whole per cents. A bin whose bounds round to the same value shows
    // one number: low = high = 1.0 gives "100", while 0.9 to 1.0 gives "90-100".
    const long low = std::lround(bin.low * 100);
    const long high = std::lround(bin.high * 100);
    return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
}

CalibrationDiagram calibrationDiagram(const std::vector<outlook::BacktestCase>& cases,
                                      outlook::CalibrationEvents events, int64_t seasons)
{
    CalibrationDiagram diagram;
    std::set<int> years;
    std::set<std::string> categories;
    // A season is a year and category pair, so J1 2019 and J2 2019 count as two seasons in the
    // subtitle.
    std::set<std::pair<int, std::string>> seasonsSeen;
    std::vector<std::string> stages;
    for (const outlook::BacktestCase& c : cases) {
        years.insert(c.year);
        categories.insert(c.category);
        seasonsSeen.insert({ c.year, c.category });
        // Stages keep the order in which they first appear, unlike the sorted sets; the find keeps
        // each stage only once.
        if (std::find(stages.begin(), stages.end(), c.stage) == stages.end())
            stages.push_back(c.stage);
    }
    std::string categoryText;
    for (const std::string& category : categories)
        categoryText += (categoryText.empty() ? "" : jp("・")) + category;
    std::string stageText;
    for (const std::string& stage : stages)
        stageText += (stageText.empty() ? "" : ", ") + stage;
    diagram.title = (events == outlook::CalibrationEvents::Positions ? jp("較正図（最終順位の確率）")
                                                                     : jp("較正図（ゾーンの確率）"))
        + "  " + categoryText + "  " + yearsText(years);
    diagram.subtitle = grouped(static_cast<int64_t>(cases.size())) + jp("件（") + std::to_string(seasonsSeen.size())
        + jp("シーズン × 時点 ") + stageText + jp("）  各") + grouped(seasons) + jp("シーズンを試行");
    const struct {
        BacktestModel model;
        const char* name;
        const char* shortName;
    } models[] = {
        { BacktestModel::Program, "本プログラムのモデル", "本プログラム" },
        { BacktestModel::EqualStrength, "全チーム同じ強さ（基準）", "同じ強さ" },
    };
    // One series per model, in table order with the program first. Series 0 therefore gets the
    // program's colour, the filled squares and the thicker line.
    for (const auto& m : models)
        diagram.series.push_back(
            { jp(m.name), jp(m.shortName), outlook::calibrate(outlook::forecastEvents(cases, m.model, events)) });
    return diagram;
}

int CalibrationLayout::xOf(double chance) const
{
    // Clamps to 0..1 so that out-of-range chances stay on the plot's edges. With plot.left 60 and
    // a width of 400, 0.25 maps to 160.
    return plot.left + static_cast<int>(std::lround(std::clamp(chance, 0.0, 1.0) * plot.width()));
}

int CalibrationLayout::yOf(double frequency) const
{
    // Screen y grows downward, so the scaled frequency is subtracted from the bottom, and 1.0
    // lands on plot.top.
    return plot.bottom - static_cast<int>(std::lround(std::clamp(frequency, 0.0, 1.0) * plot.height()));
}

ChartSize naturalCalibrationSize(const CalibrationDiagram& diagram, const TextMeasurer& measurer)
{
    // Each bin's column must hold the widest head "90-100" plus 8 px. The plot-and-legend width
    // allows the value labels, a 400 px plot and the legend. The width is the largest of these and
    // 800; the height is always 640.
    const int columns = CalibrationBinCount * (measurer.textWidth("90-100") + 8);
    const int table = 3 * Gap + tableNameWidth(diagram, measurer) + columns;
    const int title = 2 * Gap + std::max(measurer.textWidth(diagram.title), measurer.textWidth(diagram.subtitle));
    const int plotAndLegend = 3 * Gap + measurer.textWidth("100%") + 6 + 400 + legendWidth(diagram, measurer);
    return { std::max({ 800, table, title, plotAndLegend }), 640 };
}

CalibrationLayout layoutCalibration(const CalibrationDiagram& diagram, int width, int height,
                                    const TextMeasurer& measurer)
{
    CalibrationLayout layout;
    layout.width = width;
    layout.height = height;
    // At least 1, so that row heights and the half-line offsets stay positive even when the
    // measurer reports zero.
    const int lh = std::max(measurer.textHeight("0"), 1);
    layout.lineHeight = lh;
    layout.rowHeight = lh + 4;
    // Title, subtitle and the frequency axis's name above the plot; below it
    // the chances, their axis's name and the table of counts.
    const int top = Gap + 2 * (lh + 2) + Gap + lh + 4 + lh / 2;
    // 4 px and a line for the chance labels, 2 px and a line for the axis name, a Gap, four table
    // rows (caption, bin heads, two models) and a closing Gap. tableTop below repeats the first
    // part of this sum.
    const int below = 4 + lh + 2 + lh + Gap + 4 * layout.rowHeight + Gap;
    const int left = Gap + measurer.textWidth("100%") + 6;
    // The square takes whatever both directions allow, and never less than 20 px. Height 640 with
    // top 70 and below 140 leaves 430 px, which is used unless the width minus the labels, gaps
    // and legend is smaller.
    const int side =
        std::max(std::min(height - top - below, width - left - 2 * Gap - legendWidth(diagram, measurer)), 20);
    layout.plot = { left, top, left + side, top + side };
    // Labelled ticks as close as their texts allow.
    for (const int step : { 10, 20, 50, 100 }) {
        layout.tickStep = step;
        if (side >= (100 / step + 1) * (measurer.textWidth("100%") + 4))
            break;
    }
    layout.legendLeft = layout.plot.right + 2 * Gap;
    layout.tableTop = layout.plot.bottom + 4 + lh + 2 + lh + Gap;
    layout.tableNameRight = Gap + tableNameWidth(diagram, measurer);
    // The bins share the width to the right of the row names evenly, at least 1 px each. The table
    // needs only 4 px of margin beside "90-100", where the natural size allows 8.
    layout.columnWidth = std::max((width - Gap - layout.tableNameRight - Gap) / CalibrationBinCount, 1);
    layout.table = layout.columnWidth >= measurer.textWidth("90-100") + 4;
    return layout;
}

void drawCalibration(const CalibrationDiagram& diagram, const CalibrationLayout& layout, Canvas& canvas)
{
    const Rect& plot = layout.plot;
    const int lh = layout.lineHeight;
    canvas.setBrushColor(Colors::WindowColor);
    canvas.fillRect({ 0, 0, layout.width, layout.height });
    canvas.setFontColor(Colors::WindowTextColor);
    canvas.setFontBold(true);
    canvas.drawText(Gap, Gap, diagram.title);
    canvas.setFontBold(false);
    canvas.drawText(Gap, Gap + lh + 2, diagram.subtitle);

    canvas.setFontColor(TickTextColor);
    // The frequency axis name sits a line above the top of the highest tick label, which starts at
    // plot.top - lh / 2.
    canvas.drawText(Gap, plot.top - lh / 2 - lh - 4, jp("実際の頻度"));
    canvas.setPenWidth(1);
    // Grid lines are drawn every 10 points in both directions, but labels only at multiples of
    // tickStep. One p serves both axes because both run from 0 to 100 %.
    for (int p = 0; p <= 100; p += 10) {
        const int x = layout.xOf(p / 100.0);
        const int y = layout.yOf(p / 100.0);
        canvas.setPenColor(GridLineColor);
        canvas.line(x, plot.top, x, plot.bottom);
        canvas.line(plot.left, y, plot.right, y);
        if (p % layout.tickStep != 0)
            continue;
        const std::string text = std::to_string(p) + "%";
        // The corner's 0 % is told once, on the frequency axis.
        if (p > 0)
            canvas.drawText(x - canvas.textWidth(text) / 2, plot.bottom + 4, text);
        // Frequency labels end 6 px left of the plot, the same 6 px that layoutCalibration adds to
        // the "100%" width when it computes left.
        canvas.drawText(plot.left - 6 - canvas.textWidth(text), y - lh / 2, text);
    }
    canvas.drawText((plot.left + plot.right - canvas.textWidth(jp("予測確率"))) / 2, plot.bottom + 4 + lh + 2,
                    jp("予測確率"));
    canvas.setPenColor(AxisColor);
    canvas.line(plot.left, plot.top, plot.left, plot.bottom);
    canvas.line(plot.left, plot.bottom, plot.right, plot.bottom);

    canvas.setPenColor(DiagonalColor);
    canvas.setPenWidth(2);
    // Runs from chance 0, frequency 0 to chance 1, frequency 1, where a model's forecasts would
    // come true exactly as often as they say.
    const Point diagonal[] = { { layout.xOf(0), layout.yOf(0) }, { layout.xOf(1), layout.yOf(1) } };
    canvas.polyline(diagonal);

    bool any = false;
    for (size_t s = 0; s < diagram.series.size(); ++s) {
        std::vector<Point> points;
        for (const outlook::CalibrationBin& bin : diagram.series[s].calibration.bins) {
            // Empty bins have no observed frequency and are skipped, so the line joins only the
            // filled bins. Each point sits at its bin's mean chance rather than at the bin's
            // centre.
            if (bin.count > 0)
                points.push_back({ layout.xOf(bin.meanChance), layout.yOf(bin.observed) });
        }
        any = any || !points.empty();
        canvas.setPenColor(calibrationColor(static_cast<int>(s)));
        canvas.setPenWidth(lineWidth(static_cast<int>(s)));
        // A single point gets its mark but no line.
        if (points.size() > 1)
            canvas.polyline(points);
        for (const Point& p : points)
            drawMark(canvas, static_cast<int>(s), p.x, p.y);
    }
    canvas.setPenWidth(1);
    // The notice appears only when no series has a single filled bin.
    if (!any) {
        const std::string& text = jp("予測がありません");
        canvas.setFontColor(TickTextColor);
        canvas.drawText((plot.left + plot.right - canvas.textWidth(text)) / 2, (plot.top + plot.bottom - lh) / 2, text);
    }

    // The legend: a sample of each line with its mark, the name and the error.
    const int sample = 3 * MarkSize + 12;
    int y = plot.top;
    for (size_t s = 0; s < diagram.series.size(); ++s) {
        // Each entry takes two lines (name, then error) and a Gap. The sample line and its mark
        // sit on the middle of the first line.
        const int middle = y + lh / 2;
        canvas.setPenColor(calibrationColor(static_cast<int>(s)));
        canvas.setPenWidth(lineWidth(static_cast<int>(s)));
        const Point line[] = { { layout.legendLeft, middle }, { layout.legendLeft + sample, middle } };
        canvas.polyline(line);
        drawMark(canvas, static_cast<int>(s), layout.legendLeft + sample / 2, middle);
        canvas.setFontColor(Colors::WindowTextColor);
        canvas.drawText(layout.legendLeft + sample + Gap, y, diagram.series[s].name);
        canvas.setFontColor(TickTextColor);
        canvas.drawText(layout.legendLeft + sample + Gap, y + lh + 2, legendError(diagram.series[s]));
        y += 2 * (lh + 2) + Gap;
    }
    canvas.setPenColor(DiagonalColor);
    canvas.setPenWidth(2);
    // The diagonal's entry follows the series entries, in the diagonal's colour and pen and
    // without a mark.
    const Point line[] = { { layout.legendLeft, y + lh / 2 }, { layout.legendLeft + sample, y + lh / 2 } };
    canvas.polyline(line);
    canvas.setFontColor(Colors::WindowTextColor);
    canvas.drawText(layout.legendLeft + sample + Gap, y, jp("対角線：予測どおりの頻度"));
    canvas.setPenWidth(1);

    // The counts: a column per bin, a row per model, under a heading; a
    // picture too narrow for them shows none rather than a jumble.
    if (!layout.table)
        return;
    canvas.setFontColor(Colors::WindowTextColor);
    canvas.drawText(Gap, layout.tableTop + 2, jp("予測確率の区間ごとの予測件数"));
    // Row r sits at tableTop + (r + 1) * rowHeight, so the caption occupies the band above row 0,
    // the bin heads. Column -1 is the left-aligned row name; every other column centres its text
    // in its bin's column.
    const auto cell = [&](int row, int column, const std::string& text, Color color) {
        const int top = layout.tableTop + (row + 1) * layout.rowHeight;
        canvas.setFontColor(color);
        if (column < 0) {
            canvas.drawText(Gap, top + 2, text);
            return;
        }
        const int left = layout.tableNameRight + Gap + column * layout.columnWidth;
        canvas.drawText(left + (layout.columnWidth - canvas.textWidth(text)) / 2, top + 2, text);
    };
    cell(0, -1, jp("予測確率(%)"), Colors::WindowTextColor);
    // The heading takes the bins' bounds from the first series; the rows below index each series'
    // bins by the same b.
    if (!diagram.series.empty()) {
        const auto& bins = diagram.series.front().calibration.bins;
        for (int b = 0; b < CalibrationBinCount; ++b)
            cell(0, b, calibrationBinText(bins[b]), Colors::WindowTextColor);
    }
    for (size_t s = 0; s < diagram.series.size(); ++s) {
        const int row = static_cast<int>(s) + 1;
        cell(row, -1, diagram.series[s].shortName, calibrationColor(static_cast<int>(s)));
        for (int b = 0; b < CalibrationBinCount; ++b)
            cell(row, b, grouped(diagram.series[s].calibration.bins[b].count), calibrationColor(static_cast<int>(s)));
    }
    canvas.setPenColor(GridLineColor);
    const int tableRight = layout.tableNameRight + Gap + CalibrationBinCount * layout.columnWidth;
    // Draws a rule at the top of each model's row, which separates it from the row above.
    for (int row = 1; row <= static_cast<int>(diagram.series.size()); ++row) {
        const int lineY = layout.tableTop + (row + 1) * layout.rowHeight;
        canvas.line(Gap, lineY, tableRight, lineY);
    }
}

} // namespace tabelix
