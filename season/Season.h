#pragma once

#include "season/GameRow.h"
#include "season/TeamRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tabelix {

// The season state the main window owns: the table text, the match rows, the
// team records and the values a build sets.
struct Season {
    std::string tableText; // code page 932 bytes as pasted or read
    GameList games;
    TeamList teams;
    // Records of the last clear or build, kept so that the next build reuses
    // their storage as games's is reused: a reload then allocates nothing
    // for its records.
    TeamList spareTeams;
    std::string seasonYear;
    std::string competition;
    // A season played in groups: the category's groups ("EAST", "WEST"),
    // sorted, and the one this build is for, empty for all of them. The
    // group rounds build the records; the play-off legs never count in them.
    std::vector<std::string> groups;
    std::string group;
    GameList playOffRows;
    int32_t matchdayCount = 0;
    int32_t latestMatchday = 0;
    int32_t selectedMatchday = 0;
    // Accepted rows whose matchday number lies outside 1..MaxMatchday.
    int32_t skippedRows = 0;
    // The record findOrAddTeam made current, or -1.
    int32_t currentTeam = -1;
    // Changes with every write of matches or results into the records (a
    // build, a clear, a team added, a prediction recorded or withdrawn, a
    // re-accumulation), so that what is derived from the records can be kept
    // until it changes.
    uint64_t resultsVersion = 0;

    static constexpr int32_t MaxMatchday = 999;

    bool empty() const { return teams.empty(); }
};

} // namespace tabelix
