#pragma once

#include "charts/ChartData.h"
#include "charts/ChartLayout.h"
#include "views/Canvas.h"

namespace tabelix {

// Pen widths of the lines: teams in focus (the base team, a highlighted
// team), the others when some team is in focus, and all when none is.
constexpr int FocusedLineWidth = 4;
constexpr int MutedLineWidth = 1;
constexpr int PlainLineWidth = 2;

// Draws the chart on the canvas in the layout's picture: white ground, the
// zone bands, grid and axes, the predicted part, the lines (muted ones first,
// the teams in focus on top, thick in their full colour) and the names at
// both ends.
void drawChart(const ChartData& data, const ChartLayout& layout, Canvas& canvas);

// The colour of a team's line as drawn: its palette colour, faded when other
// teams are in focus.
Color seriesColor(const ChartData& data, int series);

// The light background of a zone band.
Color zoneColor(ZoneKind kind);

} // namespace tabelix
