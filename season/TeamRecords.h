#pragma once

#include "season/Season.h"
#include "season/TeamRecord.h"

#include <cstdint>
#include <string_view>

namespace tabelix {

// Turns the sorted games into teams, sets latestMatchday and selectedMatchday, then
// accumulates and ranks.
void buildTeamRecords(Season& season);

// The same with at most `maxTeams` teams: when the rows name more, returns
// false with the season unchanged.
bool buildTeamRecords(Season& season, int32_t maxTeams);

// Makes the record named `name` (whole, byte-wise) the current team and returns
// its position. An unknown non-empty name gets a new record, which becomes
// current, and -1 is returned; an empty name adds nothing, leaves no current
// team and returns -1.
int findOrAddTeam(Season& season, std::string_view name);

// Empties teams, keeping its records in spareTeams for the next build.
void releaseTeamRecords(Season& season);

// Recomputes the running totals and Played/Won/Drawn/Lost of every team.
void accumulate(Season& season);

// Ranks all teams after every matchday; leaves teams in the order of the last
// and the current slots at its values.
void rankMatchdays(Season& season);

// Standings order on the current slots: points, goal difference, goals scored
// (all larger first), then name bytes ascending. Negative when a comes first.
int standingsOrder(const TeamRecord& a, const TeamRecord& b);

// Copies matchday m's rank and running totals into the current slot.
void copyToCurrent(TeamRecord& team, int m);

} // namespace tabelix
