#pragma once

#include "outlook/Zones.h"

#include <string>
#include <vector>

namespace tabelix {

// What a band of final positions means for a team; it chooses the band's colour.
enum class ZoneKind { Title, Continental, Promotion, PlayOff, Relegation };

// Positions first..last (1-based, inclusive), what they lead to and the name
// the chart writes on the band (code page 932).
struct ZoneBand {
    ZoneKind kind;
    int first = 0;
    int last = 0;
    std::string name;
};

// The bands a chart draws for the season's zones, top to bottom and apart:
// a zone that shares positions with one listed before it keeps only its own
// (the title 1 and continental places 1-3 give bands 1 and 2-3); one left
// without positions is dropped. The title is the first zone that starts at
// position 1; the next zone to reach is a continental place in J1 and
// promotion elsewhere, further ones are play-offs; a zone to avoid is
// relegation when it reaches the last position, else a play-off.
std::vector<ZoneBand> chartZones(const std::vector<outlook::Zone>& zones, const std::string& category, int teams);

// The zones a chart shows when it is given none: the league's zones for the
// category in the season's year (the year as the season names it, e.g. "2019").
std::vector<outlook::Zone> seasonZones(const std::string& category, const std::string& seasonYear, int teams);

} // namespace tabelix
