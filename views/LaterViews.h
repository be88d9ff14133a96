#pragma once

#include "views/TeamMatchList.h"
#include "views/ViewContext.h"
#include "views/ViewFunctions.h"

namespace tabelix {

// The code of views 40 to 101: base-team, home/away, streak, score-count,
// monthly and attendance views.
std::span<const ViewFunctions> laterViewFunctions();

namespace later {

// The team match list of teams[teamIndex]: its matches in order of play,
// then those without a result by matchday. `positions`, taken once per fill
// from its rows, is needed only
// by a view that reads opponentPosition or ownPosition.
const TeamMatchList& teamMatchList(ViewContext& ctx, int teamIndex, const TeamPositions* positions = nullptr);

// The last matchday a view reads of the team: N, or less when the record's
// arrays are shorter, so nothing is read past them.
int lastMatchday(const TeamRecord& team, int matchdayCount);

} // namespace later

} // namespace tabelix
