/*
 * Paints a finished chart onto a Canvas from ChartData and a ChartLayout computed beforehand, with
 * layout.points and layout.zoneKeys indexed in step with data.series and data.zones. drawChart
 * clears the picture and writes the title. It then paints its layers in order, so later ones cover
 * earlier ones: predicted and zone bands, possible-points bands, grid and ticks, and the zone key.
 * With no matchday of results a centred message ends the drawing. Otherwise the team lines follow
 * in two passes, then the names at both ends. Focus, from isFocused, decides which lines are
 * faded, their pen widths and what lies on top.
 */
#include "charts/ChartDrawing.h"

#include "charts/ChartPalette.h"
#include "season/Cp932.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

namespace tabelix {

namespace {

constexpr Color GridLineColor = 0xE0E0E0;
constexpr Color AxisColor = 0x606060;
constexpr Color TickTextColor = 0x404040;
constexpr Color PredictedColor = 0xF4F4F4;
constexpr int PossibleFade = 85; // how far the possible-points band fades to white
// How far seriesColor fades a line that is not in focus while some other team is.
constexpr int MutedFade = 60;
// The dash pattern repeats every DashLength + DashGap = 10 pixels: 6 drawn, 4 left blank.
constexpr int DashLength = 6;
constexpr int DashGap = 4;

// True at the first series isFocused accepts; false for a chart with no series.
bool anyFocused(const ChartData& data)
{
    for (size_t i = 0; i < data.series.size(); ++i) {
        if (isFocused(data, static_cast<int>(i)))
            return true;
    }
    return false;
}

void drawBands(const ChartData& data, const ChartLayout& layout, Canvas& canvas)
{
    const Rect& plot = layout.plot;
    // The predicted band needs both a first predicted matchday and some matchday of results.
    if (data.predictedFrom > 0 && data.lastMatchday > 0) {
        // Half a step before the first predicted matchday: its line segments lie beyond.
        const int left = std::max(plot.left, (layout.xOf(data.predictedFrom - 1) + layout.xOf(data.predictedFrom)) / 2);
        canvas.setBrushColor(PredictedColor);
        canvas.fillRect({ left, plot.top, plot.right, plot.bottom });
        canvas.setFontColor(TickTextColor);
        canvas.drawText(left + 4, plot.top - layout.lineHeight - 2, jp("予想"));
    }
    // Half a value step in pixels, so a band reaches halfway to the neighbouring rows. With yOf(1)
    // = 40, yOf(2) = 60 and yOf(3) = 80, half is 10 and a zone from 1 to 3 fills 30 up to 91,
    // clamped to the plot.
    const int half = (layout.yOf(2) - layout.yOf(1)) / 2;
    for (const ZoneBand& zone : data.zones) {
        const int top = std::max(plot.top, layout.yOf(zone.first) - half);
        const int bottom = std::min(plot.bottom, layout.yOf(zone.last) + half + 1);
        canvas.setBrushColor(zoneColor(zone.kind));
        canvas.fillRect({ plot.left, top, plot.right, bottom });
    }
}

void drawZoneKey(const ChartData& data, const ChartLayout& layout, Canvas& canvas)
{
    const int lh = layout.lineHeight;
    canvas.setFontColor(TickTextColor);
    canvas.setPenColor(AxisColor);
    canvas.setPenWidth(1);
    // Both bounds are checked, so a zone without a key box is skipped rather than read past the
    // end.
    for (size_t i = 0; i < data.zones.size() && i < layout.zoneKeys.size(); ++i) {
        const Rect& key = layout.zoneKeys[i];
        // layoutChart leaves an empty box for a zone whose key no longer fits in the row.
        if (key.width() <= 0)
            continue;
        // A swatch of the band's colour, framed: the light colours alone fade into white.
        const Rect swatch { key.left + 2, key.top + 2, key.left + lh - 2, key.bottom - 2 };
        canvas.setBrushColor(zoneColor(data.zones[i].kind));
        canvas.fillRect(swatch);
        // The frame runs on the swatch's last pixels inside, right - 1 and bottom - 1.
        canvas.line(swatch.left, swatch.top, swatch.right - 1, swatch.top);
        canvas.line(swatch.right - 1, swatch.top, swatch.right - 1, swatch.bottom - 1);
        canvas.line(swatch.right - 1, swatch.bottom - 1, swatch.left, swatch.bottom - 1);
        canvas.line(swatch.left, swatch.bottom - 1, swatch.left, swatch.top);
        canvas.drawText(key.left + lh + 4, key.top, data.zones[i].name);
    }
}

void drawGrid(const ChartData& data, const ChartLayout& layout, Canvas& canvas)
{
    const Rect& plot = layout.plot;
    const int lh = layout.lineHeight;
    canvas.setPenWidth(1);
    canvas.setFontColor(TickTextColor);
    // Value ticks from a multiple of the step; the rank race also marks position 1.
    int first = data.minValue - ((data.minValue % layout.valueStep) + layout.valueStep) % layout.valueStep;
    if (first < data.minValue)
        first += layout.valueStep;
    std::vector<int> values;
    // With step 5 and minValue 1, first is 5, so position 1 is added by hand.
    if (data.kind == ChartKind::Rank && first != 1)
        values.push_back(1);
    for (int v = first; v <= data.maxValue; v += layout.valueStep)
        values.push_back(v);
    for (int v : values) {
        const int y = layout.yOf(v);
        // For charts other than the rank race, the zero line is drawn in the axis colour.
        canvas.setPenColor(v == 0 && data.kind != ChartKind::Rank ? AxisColor : GridLineColor);
        canvas.line(plot.left, y, plot.right, y);
        const std::string text = std::to_string(v);
        // Right-aligned at valueLabelRight and centred on its grid line.
        canvas.drawText(layout.valueLabelRight - canvas.textWidth(text), y - lh / 2, text);
    }
    for (int m = data.firstMatchday; m <= layout.lastMatchday; ++m) {
        // Ticks every matchdayStep from the first matchday; with first 1 and step 5 they fall on
        // 1, 6, 11 and so on.
        if ((m - data.firstMatchday) % layout.matchdayStep != 0 && m != data.firstMatchday)
            continue;
        const int x = layout.xOf(m);
        canvas.setPenColor(GridLineColor);
        canvas.line(x, plot.top, x, plot.bottom);
        const std::string text = std::to_string(m);
        canvas.drawText(x - canvas.textWidth(text) / 2, plot.bottom + 4, text);
    }
    canvas.drawText(layout.captionX, layout.captionY, jp("節"));
    canvas.setPenColor(AxisColor);
    canvas.line(plot.left, plot.top, plot.left, plot.bottom);
    canvas.line(plot.left, plot.bottom, plot.right, plot.bottom);
}

// One rectangle per matchday, between the value and the possible value, reaching halfway to each
// neighbour. The first column starts at its point and the last ends one pixel past it. With x at
// 100, 110 and 120 the columns are 100–105, 105–115 and 115–121. When focusedOnly is set, only the
// focused teams get a band.
void drawPossible(const ChartData& data, const ChartLayout& layout, Canvas& canvas, bool focusedOnly)
{
    for (size_t i = 0; i < data.series.size(); ++i) {
        const ChartSeries& s = data.series[i];
        if (s.possible.empty() || (focusedOnly && !isFocused(data, static_cast<int>(i))))
            continue;
        canvas.setBrushColor(fadeColor(paletteColor(s.colorIndex), PossibleFade));
        for (size_t k = 0; k < s.possible.size() && k < s.values.size(); ++k) {
            const int m = data.firstMatchday + static_cast<int>(k);
            const int left = k == 0 ? layout.xOf(m) : (layout.xOf(m - 1) + layout.xOf(m)) / 2;
            const int right = k + 1 < s.values.size() ? (layout.xOf(m) + layout.xOf(m + 1)) / 2 : layout.xOf(m) + 1;
            canvas.fillRect({ left, layout.yOf(s.possible[k]), right, layout.yOf(s.values[k]) + 1 });
        }
    }
}

// Dashes along a to b: drawn so, a segment does not read as a result.
void drawDashes(const Point& a, const Point& b, Canvas& canvas)
{
    // Each dash starts 10 pixels after the last and stops at the segment's end. A length of 25
    // gives dashes over 0–6, 10–16 and 20–25; a segment under a pixel long draws nothing.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < 1)
        return;
    for (double at = 0; at < length; at += DashLength + DashGap) {
        const double end = std::min(at + DashLength, length);
        canvas.line(a.x + static_cast<int>(std::lround(dx * at / length)),
                    a.y + static_cast<int>(std::lround(dy * at / length)),
                    a.x + static_cast<int>(std::lround(dx * end / length)),
                    a.y + static_cast<int>(std::lround(dy * end / length)));
    }
}

// A team's line: solid where it joins results, dashed into a value that
// rests on none or on a predicted one.
void drawLine(const std::vector<Point>& points, const std::vector<bool>& uncertain, Canvas& canvas)
{
    // start opens the current run of solid segments. A point marked uncertain closes the run
    // before it, gets a dash from the previous point, and opens the next run. The loop runs to
    // points.size() to flush the last run. With five points and only uncertain[3] set, this draws
    // a polyline over 0–2, a dash 2→3 and a polyline over 3–4. uncertain[0] is never read.
    size_t start = 0;
    for (size_t k = 1; k <= points.size(); ++k) {
        const bool dashed = k < points.size() && k < uncertain.size() && uncertain[k];
        if (k < points.size() && !dashed)
            continue;
        // A run of one point is drawn only when the whole line is that point, so a single matchday
        // still shows.
        if (k - start >= 2 || (k - start == 1 && points.size() == 1))
            canvas.polyline(std::span(points).subspan(start, k - start));
        if (dashed)
            drawDashes(points[k - 1], points[k], canvas);
        start = k;
    }
}

void drawLabels(const ChartData& data, const ChartLayout& layout, const std::vector<ChartLabel>& labels, Canvas& canvas)
{
    canvas.setBrushColor(Colors::WindowColor);
    for (const ChartLabel& label : labels) {
        const bool focused = isFocused(data, label.series);
        const Color color = paletteColor(data.series[label.series].colorIndex);
        const int middle = label.y + layout.lineHeight / 2;
        // A leader is drawn only when the label was moved off its line's end.
        if (middle != label.anchorY) {
            // A leader from the line's end to the moved name.
            const int nameEdge = label.x > label.anchorX ? label.x - 1 : label.x + label.width + 1;
            canvas.setPenColor(fadeColor(color, 40));
            canvas.setPenWidth(1);
            const Point leader[] = { { label.anchorX, label.anchorY }, { nameEdge, middle } };
            canvas.polyline(leader);
        }
        canvas.setFontBold(focused);
        canvas.setFontColor(color);
        canvas.textRect({ label.x, label.y, label.x + label.width, label.y + layout.lineHeight }, label.x, label.y,
                        label.text);
    }
    // Bold is reset so later text on the canvas is not drawn bold.
    canvas.setFontBold(false);
}

} // namespace

Color seriesColor(const ChartData& data, int series)
{
    const Color color = paletteColor(data.series[series].colorIndex);
    // With no team in focus, every line keeps its full palette colour.
    return anyFocused(data) && !isFocused(data, series) ? fadeColor(color, MutedFade) : color;
}

Color zoneColor(ZoneKind kind)
{
    switch (kind) {
    case ZoneKind::Title: return 0xB8F0FF; // light gold
    case ZoneKind::Continental: return 0xFAE8D8; // light blue
    case ZoneKind::Promotion: return 0xD8F4DC; // light green
    case ZoneKind::PlayOff: return 0xD8F4F8; // light sand
    case ZoneKind::Relegation: return 0xE0E0FA; // light red
    }
    // Reached only by a kind outside the listed cases.
    return Colors::WindowColor;
}

void drawChart(const ChartData& data, const ChartLayout& layout, Canvas& canvas)
{
    canvas.setBrushColor(Colors::WindowColor);
    canvas.fillRect({ 0, 0, layout.width, layout.height });
    canvas.setFontColor(Colors::WindowTextColor);
    canvas.setFontBold(true);
    canvas.drawText(layout.plot.left, layout.titleY, data.title);
    canvas.setFontBold(false);

    drawBands(data, layout, canvas);
    // Computed once and used for the possible bands and for the pen widths of the lines.
    const bool focus = anyFocused(data);
    drawPossible(data, layout, canvas, focus);
    drawGrid(data, layout, canvas);
    drawZoneKey(data, layout, canvas);

    // Without results the message replaces the lines and labels, and the function returns early.
    if (data.lastMatchday <= 0) {
        canvas.setFontColor(TickTextColor);
        const std::string& text = jp("結果のある節がありません");
        canvas.drawText((layout.plot.left + layout.plot.right - canvas.textWidth(text)) / 2,
                        (layout.plot.top + layout.plot.bottom - layout.lineHeight) / 2, text);
        return;
    }

    // Muted lines below, the teams in focus on top.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < data.series.size(); ++i) {
            const bool focused = isFocused(data, static_cast<int>(i));
            // Pass 0 draws the lines not in focus and pass 1 the focused ones, so the focused
            // lines lie on top.
            if (focused != (pass == 1))
                continue;
            canvas.setPenColor(seriesColor(data, static_cast<int>(i)));
            canvas.setPenWidth(focused ? FocusedLineWidth : (focus ? MutedLineWidth : PlainLineWidth));
            drawLine(layout.points[i], data.series[i].uncertain, canvas);
        }
    }
    canvas.setPenWidth(1);
    // Start names first, then end names; each call sets its own colours.
    drawLabels(data, layout, layout.startLabels, canvas);
    drawLabels(data, layout, layout.endLabels, canvas);
}

} // namespace tabelix
