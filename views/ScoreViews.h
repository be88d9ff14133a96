#pragma once

#include "views/ViewContext.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tabelix {

// View 70: matches by goals scored and by goals conceded, 0 to 4 and more.
void setupScoreCounts(ViewContext& ctx);
void fillScoreCounts(ViewContext& ctx);
void drawScoreCounts(CellDrawContext& d);

// View 90: every team's record month by month.
void setupMonthlyRecord(ViewContext& ctx);
void fillMonthlyRecord(ViewContext& ctx);
void drawMonthlyRecord(CellDrawContext& d);

// Views 100 and 101: the attendance of every home match and the average;
// view 101 adds the opponent.
void setupAttendance(ViewContext& ctx);
void fillAttendance(ViewContext& ctx);
void drawAttendance(CellDrawContext& d);

// "#,##0": thousands grouped with ",".
std::string groupThousands(int64_t value);

} // namespace tabelix
