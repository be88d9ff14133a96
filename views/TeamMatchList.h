#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabelix {

// One match of a team as the team match list holds it. Texts are code page 932.
struct TeamMatchEntry {
    std::string Date;                 // the team's Date of that matchday
    std::string SortKey;              // "9999999999" without a result, else Date
    int32_t Matchday = -1;
    std::string Opp;
    char HA = '0';                    // 'H' home, 'A' away
    int32_t Pts = -1;                 // 3, 1, 0; -1 without a result
    int32_t GF = -1;
    int32_t GA = -1;
    int32_t OppPos = -1;              // opponent's current position, -1 when not found
    int32_t OwnPos = -1;              // the team's own current position, -1 when not found
};

// The main window keeps one list; BuildTeamMatchList refills it for the current
// team, and view 90 uses it as a container for the entries of all teams.
using TeamMatchList = std::vector<TeamMatchEntry>;

} // namespace tabelix
