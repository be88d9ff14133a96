#pragma once

#include "outlook/Zones.h"
#include "window/WindowCore.h"

#include <string>
#include <vector>

namespace tabelix {

// The zones of the shown category and season as the window last drew its
// grids with them.
struct ShownZones {
    bool known = false;
    std::string category;
    int year = 0;
    std::vector<outlook::Zone> zones;
};

// The zones the outlook views and charts use for the shown season: the user's
// table in the program's folder, else the season's defaults.
std::vector<outlook::Zone> shownSeasonZones(WindowCore& w);

// After "ゾーン設定…" or a change in the program's folder: when the zones of
// the shown season differ from those last compared (or none were compared for
// this season), refills the grids and remembers the zones. Returns whether it
// refilled.
bool redisplayOnZoneChange(WindowCore& w, ShownZones& shown);

} // namespace tabelix
