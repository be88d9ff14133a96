#pragma once

#include "charts/ChartLayout.h"
#include "charts/ChartZones.h"
#include "views/Canvas.h"

#include <string>
#include <vector>

namespace tabelix {

// How likely each team ends in each final position, as the season outlook
// counts it over its simulated seasons. Texts are code page 932.
struct PositionOdds {
    std::string title;
    std::vector<std::string> teams; // top to bottom as the picture lists them
    int positions = 0;
    std::vector<double> probability; // [team * positions + position - 1], 0 to 1
    std::vector<ZoneBand> zones; // coloured over the position headers
    std::string baseTeam; // its row is framed and its name bold

    double at(int team, int position) const { return probability[team * positions + position - 1]; }
};

// Where the parts of the heat map go: a row per team, a column per position.
struct HeatMapLayout {
    int width = 0;
    int height = 0;
    int lineHeight = 0;
    int nameRight = 0; // the names end here
    Rect cells; // the area of all cells
    int cellWidth = 0;
    int cellHeight = 0;
    bool percents = false; // whether the cells are wide enough for their numbers
};

// The size at which every cell holds its percentage and every name fits.
ChartSize naturalHeatMapSize(const PositionOdds& odds, const TextMeasurer& measurer);
HeatMapLayout layoutHeatMap(const PositionOdds& odds, int width, int height, const TextMeasurer& measurer);

// Draws the heat map: the title, the positions over the columns on their zone
// colours, the names, then every cell in a shade of one hue from white (never)
// to dark blue (certain), which reads the same in greyscale, with its
// percentage where there is room.
void drawHeatMap(const PositionOdds& odds, const HeatMapLayout& layout, Canvas& canvas);

// The cell's shade for a probability from 0 to 1.
Color heatColor(double probability);
// The cell's text: the percentage rounded, "<1" above zero, empty at zero.
std::string percentText(double probability);

} // namespace tabelix
