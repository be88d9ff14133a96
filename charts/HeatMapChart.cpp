/*
 * Sizes, lays out and paints the position heat map. naturalHeatMapSize proposes a size,
 * layoutHeatMap turns a given size into cell geometry, and drawHeatMap paints from that layout
 * alone, so the layout has to come from the same PositionOdds it draws. Painting goes ground and
 * title, position headers on their zone colours, team rows with names and shaded cells, grid
 * lines, and last the base team's frame, so the frame lies over the grid.
 */
#include "charts/HeatMapChart.h"

#include "charts/ChartDrawing.h"
#include "charts/ChartPalette.h"
#include "season/Cp932.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tabelix {

namespace {

constexpr int Gap = 8;
constexpr Color CellLineColor = 0xE0E0E0;
constexpr Color BaseFrameColor = 0x000000;

// Each name is clipped to the measurer's name width limit, so one long name cannot widen the map
// without bound.
int widestName(const PositionOdds& odds, const TextMeasurer& measurer)
{
    const int limit = nameWidthLimit(measurer);
    int widest = 0;
    for (const std::string& team : odds.teams)
        widest = std::max(widest, std::min(measurer.textWidth(team), limit));
    return widest;
}

} // namespace

Color heatColor(double probability)
{
    const double p = std::clamp(probability, 0.0, 1.0);
    // From white to a dark blue along one hue; a square root lifts the small
    // chances that matter to a fan out of the white.
    const double t = std::sqrt(p);
    // Blends each channel from white to the dark blue: p = 0.25 gives t = 0.5, and red becomes 255
    // + (8 - 255) * 0.5 = 131.5, rounded to 132.
    const auto mix = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
    // Red in the low byte, then green and blue, the same packing as the palette's colours.
    return static_cast<Color>(mix(255, 8)) | (static_cast<Color>(mix(255, 48)) << 8)
        | (static_cast<Color>(mix(255, 107)) << 16);
}

std::string percentText(double probability)
{
    // Zero and negative chances print nothing, so cells a team never reaches stay blank.
    if (probability <= 0)
        return {};
    const long percent = std::lround(probability * 100);
    // A chance that rounds to zero, such as 0.004, shows "<1" so it is not read as impossible.
    return percent < 1 ? "<1" : std::to_string(percent);
}

ChartSize naturalHeatMapSize(const PositionOdds& odds, const TextMeasurer& measurer)
{
    const int lh = measurer.textHeight("0");
    // A cell is as wide as the widest percentage, "100", with 6 pixels of margin.
    const int cellWidth = measurer.textWidth("100") + 6;
    const int cellHeight = lh + 4;
    // Wide enough for the cells and for the title above them, which is drawn
    // bold: the measurer knows the regular face only, and bold takes at most
    // an eighth more.
    const long long names = 4LL * Gap + widestName(odds, measurer);
    const long long title = measurer.textWidth(odds.title) * 9LL / 8;
    // Sums in 64 bits so many teams or very wide names cannot overflow before the clamp to
    // INT_MAX.
    const long long width = names + std::max(static_cast<long long>(std::max(odds.positions, 1)) * cellWidth, title);
    // Four gaps and two text lines for the title and the position headers, then one row per team.
    const long long height = 4LL * Gap + 2LL * lh + static_cast<long long>(odds.teams.size()) * cellHeight;
    // Never below 480 by 320, so a small league still gets a readable chart.
    return { static_cast<int>(std::min<long long>(std::max(width, 480LL), INT_MAX)),
             static_cast<int>(std::min<long long>(std::max(height, 320LL), INT_MAX)) };
}

HeatMapLayout layoutHeatMap(const PositionOdds& odds, int width, int height, const TextMeasurer& measurer)
{
    HeatMapLayout layout;
    layout.width = width;
    layout.height = height;
    layout.lineHeight = std::max(measurer.textHeight("0"), 1);
    // The names take at most a third of the width, leaving room for the cells in a narrow window.
    const int names = std::min(widestName(odds, measurer), width / 3);
    layout.nameRight = Gap + names;
    const int columns = std::max(odds.positions, 1);
    const int rows = std::max(static_cast<int>(odds.teams.size()), 1);
    layout.cells.left = layout.nameRight + Gap;
    // Cells start below the title line and the header line, each after a Gap, plus 2 pixels;
    // drawHeatMap puts the headers at cells.top - lh - 2 to match.
    layout.cells.top = Gap + layout.lineHeight + Gap + layout.lineHeight + 2;
    // Integer division leaves the remainder unused at the right and bottom; each size is at least
    // 1 pixel even when the window is too small.
    layout.cellWidth = std::max((width - Gap - layout.cells.left) / columns, 1);
    layout.cellHeight = std::max((height - Gap - layout.cells.top) / rows, 1);
    layout.cells.right = layout.cells.left + layout.cellWidth * columns;
    layout.cells.bottom = layout.cells.top + layout.cellHeight * rows;
    // Percentages show only when a cell fits "100" with 2 pixels to spare and a whole text line.
    layout.percents = layout.cellWidth >= measurer.textWidth("100") + 2 && layout.cellHeight >= layout.lineHeight;
    return layout;
}

void drawHeatMap(const PositionOdds& odds, const HeatMapLayout& layout, Canvas& canvas)
{
    canvas.setBrushColor(Colors::WindowColor);
    canvas.fillRect({ 0, 0, layout.width, layout.height });
    canvas.setFontColor(Colors::WindowTextColor);
    canvas.setFontBold(true);
    canvas.drawText(layout.cells.left, Gap, odds.title);
    canvas.setFontBold(false);

    const int lh = layout.lineHeight;
    const int headerTop = layout.cells.top - lh - 2;
    for (int pos = 1; pos <= odds.positions; ++pos) {
        const int left = layout.cells.left + (pos - 1) * layout.cellWidth;
        Color ground = Colors::WindowColor;
        // Where bands overlap the later one wins; bands from chartZones do not overlap.
        for (const ZoneBand& zone : odds.zones) {
            if (pos >= zone.first && pos <= zone.last)
                ground = zoneColor(zone.kind);
        }
        const std::string text = std::to_string(pos);
        canvas.setBrushColor(ground);
        canvas.textRect({ left, headerTop, left + layout.cellWidth, layout.cells.top },
                        left + (layout.cellWidth - canvas.textWidth(text)) / 2, headerTop + 1, text);
    }

    // Rows that are too low for text show the shades alone.
    const bool names = layout.cellHeight >= lh - 2;
    for (size_t t = 0; t < odds.teams.size(); ++t) {
        const int top = layout.cells.top + static_cast<int>(t) * layout.cellHeight;
        const int textTop = top + (layout.cellHeight - lh) / 2;
        // An empty base team matches no row, not even a team with an empty name.
        const bool base = !odds.baseTeam.empty() && odds.teams[t] == odds.baseTeam;
        if (names) {
            canvas.setBrushColor(Colors::WindowColor);
            canvas.setFontColor(Colors::WindowTextColor);
            canvas.setFontBold(base);
            const std::string name = fittedName(odds.teams[t], layout.nameRight - Gap, canvas);
            const int w = canvas.textWidth(name);
            // Right-aligned against the cells, but never left of Gap when the fitted name is still
            // too wide.
            canvas.textRect({ Gap, top, layout.nameRight, top + layout.cellHeight },
                            std::max(Gap, layout.nameRight - w), textTop, name);
            canvas.setFontBold(false);
        }
        for (int pos = 1; pos <= odds.positions; ++pos) {
            const double p = odds.at(static_cast<int>(t), pos);
            const int left = layout.cells.left + (pos - 1) * layout.cellWidth;
            const Rect cell { left, top, left + layout.cellWidth, top + layout.cellHeight };
            const Color shade = heatColor(p);
            canvas.setBrushColor(shade);
            const std::string text = layout.percents ? percentText(p) : std::string();
            // White text on shades darker than middle grey, so the numbers stay readable as the
            // blue deepens.
            canvas.setFontColor(greyLevel(shade) < 128 ? Colors::WindowColor : Colors::WindowTextColor);
            canvas.textRect(cell, left + (layout.cellWidth - canvas.textWidth(text)) / 2, textTop, text);
        }
    }

    canvas.setPenWidth(1);
    canvas.setPenColor(CellLineColor);
    // Grid lines are left out on cells under 4 pixels, where they would cover the shades.
    if (layout.cellWidth >= 4) {
        for (int pos = 0; pos <= odds.positions; ++pos) {
            const int x = layout.cells.left + pos * layout.cellWidth;
            canvas.line(x, layout.cells.top, x, layout.cells.bottom);
        }
    }
    if (layout.cellHeight >= 4) {
        for (size_t t = 0; t <= odds.teams.size(); ++t) {
            const int y = layout.cells.top + static_cast<int>(t) * layout.cellHeight;
            canvas.line(layout.cells.left, y, layout.cells.right, y);
        }
    }
    // Every row carrying the base team's name is framed; the pen goes back to width 1 after each
    // frame.
    for (size_t t = 0; t < odds.teams.size(); ++t) {
        if (odds.baseTeam.empty() || odds.teams[t] != odds.baseTeam)
            continue;
        const int top = layout.cells.top + static_cast<int>(t) * layout.cellHeight;
        canvas.setPenColor(BaseFrameColor);
        canvas.setPenWidth(2);
        const Point frame[] = { { layout.cells.left, top },
                                { layout.cells.right, top },
                                { layout.cells.right, top + layout.cellHeight },
                                { layout.cells.left, top + layout.cellHeight },
                                { layout.cells.left, top } };
        canvas.polyline(frame);
        canvas.setPenWidth(1);
    }
}

} // namespace tabelix
