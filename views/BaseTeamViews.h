#pragma once

#include "views/ViewContext.h"

#include <cstdint>
#include <string>

namespace tabelix {

// View 40: the season of the base team, one column per match in order of
// play, each result in the opponent's row.
void setupBaseTeamView(ViewContext& ctx);
void fillBaseTeamView(ViewContext& ctx);
void drawBaseTeamView(CellDrawContext& d);

// View 41: every team against every other, with counts of how the second
// meeting went compared with the first.
void setupCrossTable(ViewContext& ctx);
void fillCrossTable(ViewContext& ctx);
void drawCrossTable(CellDrawContext& d);

// Sets every column from 1 on to its widest text plus u, at least 8 + u.
void fitColumnWidths(ViewContext& ctx);

// View 40's result text for the base team's points and goals: "〇 2-1",
// "△ 0-0", "◆ 1-3", "PK〇 1-1(PK4-3)" after a shoot-out, or "未試合" without a
// result.
std::string baseTeamResultText(int32_t pts, int32_t gf, int32_t ga, int32_t penaltyFor = -1,
                               int32_t penaltyAgainst = -1);

} // namespace tabelix
