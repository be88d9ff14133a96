#pragma once

#include "prediction/PredictionRow.h"
#include "views/Canvas.h"
#include "views/GridModel.h"

#include <string>
#include <vector>

namespace tabelix {

// Columns of the prediction grid. Columns 7 to 10 stay in every row's data but
// are not shown: the grid's column count is 7 after filling.
namespace SimuCol {
constexpr int Matchday = 0; // "%02d節"
constexpr int Date = 1;
constexpr int Home = 2;
constexpr int Away = 3;
constexpr int Winner = 4; // "-", a team name or "引分け"
constexpr int HomeGoals = 5; // editable
constexpr int AwayGoals = 6; // editable
constexpr int HomeRank = 7;
constexpr int AwayRank = 8;
constexpr int Md = 9; // matchday, decimal
constexpr int Seq = 10;
constexpr int Stored = 11;
constexpr int Shown = 7;
constexpr int Fixed = 5;
} // namespace SimuCol

// Widths, row height and headers from the font unit w (the width of "0" in the
// grid font). Returns the window's outer width.
int setupPredictionGrid(GridModel& grid, int w);

// One row per match of the sorted list, the header row only when nothing is
// open; then the column count 7. Every row is written whole, so no cell of an
// earlier filling survives in a listed row.
void fillPredictionGrid(GridModel& grid, const PredictionRows& sorted);

// "Simulation  <J1>  2026年".
std::string simuCaption(const std::string& competition, const std::string& seasonYear);

// The help text, 14 lines, code page 932.
const std::vector<std::string>& simuHelpLines();

// Paints one cell of the prediction grid: the grid's own default drawing
// (fixed, normal or selected colours, text at (2, 2)), then the window's rules:
// header colour, matchday separator, the higher-placed team's colour, the lime
// lines, the blue winner column and the centred scores. Resets the font first.
void drawPredictionCell(const GridModel& grid, int c, int r, const Rect& rect, Canvas& canvas);

} // namespace tabelix
