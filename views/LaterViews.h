#pragma once

#include "views/TeamMatchList.h"
#include "views/ViewContext.h"
#include "views/ViewEntry.h"

namespace tabelix {

// Base-team, home/away, streak, score-count, monthly and attendance views.
// laterViewEntries() (ViewEntry.h) lists them.

namespace later {

// The team match list of TeamL[teamIndex]: its matches in order of play,
// then those without a result by matchday. `positions`, taken once per fill
// from its rows, is needed only
// by a view that reads OppPos or OwnPos.
const TeamMatchList& teamMatchList(ViewContext& ctx, int teamIndex, const TeamPositions* positions = nullptr);

// The last matchday a view reads of the team: N, or less when the record's
// arrays are shorter, so nothing is read past them.
int lastMatchday(const TeamRec& team, int matchdayCount);

} // namespace later

} // namespace tabelix
