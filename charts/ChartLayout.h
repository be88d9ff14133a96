#pragma once

#include "charts/ChartData.h"
#include "views/Canvas.h"

#include <string>
#include <vector>

namespace tabelix {

// Pictures stay within what a picture file and the memory can hold: no side
// over 32,767 pixels and no more than 256 MB of 4-byte pixels.
constexpr int MaxPictureSide = 32767;
constexpr long long MaxPicturePixels = 256LL * 1024 * 1024 / 4;

struct ChartSize {
    int width = 0;
    int height = 0;
};

// A team name placed beside one end of the plot. `anchorY` is where the
// team's line ends; the label moves off it only to keep labels apart or above
// the x axis, and then a short leader joins the two.
struct ChartLabel {
    int series = 0;
    std::string text; // the name as drawn, cut to fit (code page 932)
    int x = 0; // left edge of the text
    int y = 0; // top of the text box
    int width = 0;
    int anchorX = 0;
    int anchorY = 0;
};

// Where everything of a chart goes in a picture of a given size.
struct ChartLayout {
    int width = 0;
    int height = 0;
    int lineHeight = 0;
    Rect plot; // the area of the lines
    int titleY = 0;
    int valueLabelRight = 0; // the value ticks' texts end here
    std::vector<std::vector<Point>> points; // per series, one point per matchday
    std::vector<ChartLabel> startLabels;
    std::vector<ChartLabel> endLabels;
    // The zone key on the row below the matchday numbers, one box per zone of
    // the data (swatch and name), left to right; a zone whose box no longer
    // fits in the row has an empty one. Inside the plot a name would lie under
    // the lines.
    std::vector<Rect> zoneKeys;
    int captionX = 0; // the matchday axis's caption, right of the last number
    int captionY = 0;
    int valueStep = 1; // between value ticks
    int matchdayStep = 1; // between matchday ticks

    // The scales, copied from the data.
    bool topDown = false; // the rank race: the smallest value at the top
    int minValue = 0;
    int maxValue = 1;
    int firstMatchday = 1;
    int lastMatchday = 1;

    int xOf(int matchday) const;
    // The value's height; the rank race counts positions from the top.
    int yOf(int value) const;
};

// Where labels `height` pixels high go that want their tops at `wanted` (in
// this order, top to bottom): in the same order, apart, within top..bottom,
// moved the least total distance. With more labels than fit they overflow
// below `bottom`; the chart leaves such labels out before.
std::vector<int> spreadLabels(const std::vector<int>& wanted, int height, int top, int bottom);

// The widest a team's name is drawn in a chart: the room the smallest
// picture leaves beside its plot, about ten full-width characters. A longer
// name is cut with "…", so no name makes a picture larger.
int nameWidthLimit(const TextMeasurer& measurer);

// The name as drawn in at most `width` pixels: whole when it fits, else its
// longest start that fits with "…" after it, never cutting a double-byte
// character (code page 932).
std::string fittedName(const std::string& name, int width, const TextMeasurer& measurer);

// The size at which every team's name, cut to nameWidthLimit, fits beside both
// ends of the lines and matchdays stay apart: at least 800 × 560.
ChartSize naturalChartSize(const ChartData& data, const TextMeasurer& measurer);

// Empty when a picture of this size may be made; otherwise the message saying
// why not (code page 932).
std::string checkPictureSize(int width, int height);

// Lays the chart out in a picture of width × height. Labels that do not fit
// are left out, those of the emphasised teams last.
ChartLayout layoutChart(const ChartData& data, int width, int height, const TextMeasurer& measurer);

// The line nearest to (x, y), within `tolerance` pixels, or a label holding
// the point: which team and which matchday. series -1 for none.
struct ChartHit {
    int series = -1;
    int matchday = 0;
    int value = 0;
};
ChartHit hitTest(const ChartData& data, const ChartLayout& layout, int x, int y, int tolerance = 6);

// What the window shows for a hit: "第12節  チーム  3位" (code page 932).
std::string hitText(const ChartData& data, const ChartHit& hit);

// Whether the team of a series is drawn with emphasis.
bool isFocused(const ChartData& data, int series);

} // namespace tabelix
