#pragma once

#include "views/ViewContext.h"

#include <string>

namespace tabelix {

// View 50: win-draw-loss at home, away and in total, with the result marks
// of the home and of the away matches in order of play.
void setupHomeAwayMarks(ViewContext& ctx);
void fillHomeAwayMarks(ViewContext& ctx);
void drawHomeAwayMarks(CellDrawContext& d);

// View 51: goals scored and conceded in every home and away match, one
// character a match, with their sums.
void setupHomeAwayGoals(ViewContext& ctx);
void fillHomeAwayGoals(ViewContext& ctx);
void drawHomeAwayGoals(CellDrawContext& d);

// One character for a goal count: 0-9 as the digit, 10-19 from "ABCDEFGHiJ",
// 20 and more "*".
char goalCharacter(int goals);

} // namespace tabelix
