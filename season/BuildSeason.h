#pragma once

#include "GameRec.h"
#include "Notifier.h"
#include "Season.h"
#include "SeasonHost.h"

#include <functional>
#include <string>

namespace tabelix {

// Builds the season of the host's category from season.TableText: match rows
// into GameL, then the team records. Returns 0 when rows were accepted (records
// built, the views redisplayed, the season label set and storeSeasonFile called
// with SeasonYear), -1 when the text holds no row of the category; then the
// user is told and nothing else changes. The caller clears the season first.
// storeSeasonFile may be empty.
int BuildSeason(Season& season, SeasonHost& host, Notifier& notifier,
                const std::function<void(const std::string& year)>& storeSeasonFile);

// Releases the team records, the match rows and the table text.
void ClearSeason(Season& season);

// Order of GameL: matchday, then row number; total.
bool RowOrder(const GameRec& a, const GameRec& b);

} // namespace tabelix
