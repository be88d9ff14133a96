#pragma once

#include "season/Season.h"
#include "season/TeamRec.h"

#include <cstdint>
#include <string_view>

namespace tabelix {

// Turns the sorted GameL into TeamL, sets LatestMatchday and SelMatchday, then
// accumulates and ranks.
void BuildTeamRecords(Season& season);

// The same with at most `maxTeams` teams: when the rows name more, returns
// false with the season unchanged.
bool BuildTeamRecords(Season& season, int32_t maxTeams);

// Makes the record named `name` (whole, byte-wise) the current team and returns
// its position. An unknown non-empty name gets a new record, which becomes
// current, and -1 is returned; an empty name adds nothing, leaves no current
// team and returns -1.
int FindOrAddTeam(Season& season, std::string_view name);

// Empties TeamL, keeping its records in SpareTeams for the next build.
void releaseTeamRecords(Season& season);

// Recomputes the running totals and Played/Won/Drawn/Lost of every team.
void Accumulate(Season& season);

// Ranks all teams after every matchday; leaves TeamL in the order of the last
// and the current slots at its values.
void RankMatchdays(Season& season);

// Standings order on the current slots: points, goal difference, goals scored
// (all larger first), then name bytes ascending. Negative when a comes first.
int StandingsOrder(const TeamRec& a, const TeamRec& b);

// Copies matchday m's rank and running totals into the current slot.
void CopyToCurrent(TeamRec& team, int m);

} // namespace tabelix
