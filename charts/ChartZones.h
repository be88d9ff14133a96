#pragma once

#include <string>
#include <vector>

namespace tabelix {

// What a band of final positions means for a team.
enum class ZoneKind { Title, Continental, Promotion, PlayOff, Relegation };

// Positions first..last (1-based, inclusive) and what they lead to.
struct ZoneBand {
    ZoneKind kind;
    int first = 0;
    int last = 0;
};

// The bands of a category ("J1", "J2", "J3", code page 932 or ASCII) for a
// league of `teams` clubs, top to bottom. The league changes its rules every
// few seasons; these are the ones of a league of the usual size (J1 of 18 or
// 20, J2 of 22 or 20, J3 of 18 to 20). A league of another size gets the
// title band alone, and so does one too small to hold the others.
std::vector<ZoneBand> zonesFor(const std::string& category, int teams);

// The band's name as the chart's legend shows it (code page 932).
const std::string& zoneName(ZoneKind kind);

} // namespace tabelix
