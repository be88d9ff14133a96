#pragma once

#include "season/Notifier.h"

#include <string>

namespace tabelix {
struct Season;
}

namespace tabelix::cli {

// Plays out the rest of a built season as the prediction window would: shows
// the window's grid, reads the prediction file into it ("前回予想FLを開く")
// when jsmPath is given, lets the base team win its open matches
// ("基準チームを勝にする") when baseTeamWins is given, then applies the grid
// ("元画面に反映"); the caller redisplays. Paths and names are
// UTF-8. 0 on success; -1 after telling on stderr what went wrong.
int playOutSeason(Season& season, Notifier& notifier, const std::string& jsmPath, const std::string& baseTeamWins);

// Whether the season has a team of that name (UTF-8); tells on stderr when not.
bool checkTeam(const Season& season, const std::string& nameUtf8, const char* command);

} // namespace tabelix::cli
