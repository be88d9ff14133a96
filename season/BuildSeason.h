#pragma once

#include "season/GameRow.h"
#include "season/Notifier.h"
#include "season/Season.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tabelix {

// What a build found. The caller decides what to redisplay and store.
struct BuildResult {
    int status = -1; // 0 built, -1 nothing built (the user has been told why)
    std::string year; // the season year, as its file is named: the accepted rows' year text
    int32_t latestMatchday = 0; // the latest matchday with a result
    int32_t skippedRows = 0; // rows of the category whose matchday lies outside 1..999
    int32_t rows = 0; // rows of the category
    int32_t teams = 0;
    int32_t played = 0; // matches with a result
    bool refused = false; // a paste refused before anything changed
    bool stored = false; // a paste stored in its season file

    bool built() const { return status == 0; }
};

// Builds the season of `category` ("J1", "J2", "J3", code page 932) from
// season.tableText: match rows into games, then the team records. Returns
// status 0 when rows were accepted and the records built; -1 when the text
// holds no row of the category, rows of the category with two different year
// texts, or too many rows or teams, after telling the user, with nothing else
// changed. The caller clears the season first.
//
// A season played in groups (its competitions name a group, see
// CompetitionGroup) lists the category's groups in season.groups and keeps
// its play-off legs in season.playOffRows, out of the records. With `group`
// ("EAST", any case or width) only that group's rows build, as a league of
// its own; without, every group's rows do. A score cell broken onto a line
// of its own before "(PK" is joined back to its row in the table text first.
BuildResult buildSeason(Season& season, std::string_view category, Notifier& notifier, std::string_view group = {});

// Joins every line that begins with "(PK" to the line before it: a site
// copy may break a score cell before its shoot-out. One pass; a blank line
// before such a line leaves another to join.
void joinShootOutLines(std::string& text);

// Releases the team records, the match rows and the table text.
void clearSeason(Season& season);

// Order of games: matchday, then row number; total.
bool rowOrder(const GameRow& a, const GameRow& b);

} // namespace tabelix
