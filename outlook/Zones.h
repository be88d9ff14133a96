#pragma once

#include "outlook/LeagueTable.h"
#include "outlook/PositionBounds.h"

#include <string>
#include <string_view>
#include <vector>

namespace tabelix::outlook {

// A band of final positions that decides something for a club: the title, a
// continental place, promotion, a play-off, relegation. Names are code page 932.
struct Zone {
    std::string name;
    int first = 1; // positions, inclusive
    int last = 1;
    bool toAvoid = false; // relegation and its play-off: a club wants to stay out

    bool operator==(const Zone&) const = default;
};

// The zones of a category ("J1", "J2", "J3") in a season as the league's rules
// of that year set them; for a year the table does not know, those of the
// nearest year with the same number of clubs, else a shape from the count.
// A group of the special season 2026 (a table of 10 in 2026) has the
// play-off zones "優勝PO" (1st) and "上位PO" (the upper half), no promotion
// or relegation; the 20 clubs of 2026 are the season 2026/27.
std::vector<Zone> defaultZones(std::string_view category, int year, int teamCount);

// Whether a table of that category, year and size is one group of a season
// played in groups.
bool isGroupTable(std::string_view category, int year, int teamCount);

// The season field of the zone table: the year ("2026"), or for a group
// table the season as it is named ("2026特別", code page 932), so that its
// lines never mix with those of the league of the same year.
std::string zoneSeasonText(std::string_view category, int year, int teamCount);

// The editable form: one zone a line, "category<TAB>season<TAB>name<TAB>first<TAB>last<TAB>+|-"
// (season as zoneSeasonText gives it, '-' marks a zone to avoid), code page
// 932, CR LF ends; read back by readZoneLines (outlook/ZoneFile.h).
std::string zoneTableText(std::string_view category, int year, const std::vector<Zone>& zones, int teamCount = 0);

enum class ZoneStatus { Clinched, Possible, Eliminated };

// "確定", "可能性あり", "可能性なし" in code page 932.
const std::string& zoneStatusText(ZoneStatus status);

// Whether the team ends inside the zone for sure, possibly or not at all.
ZoneStatus zoneStatus(const Zone& zone, const PositionRange& range);

// The fewest further points that settle the zone for the team whatever the
// other results: inside it for a zone to reach, above it for a zone to avoid.
// 0 when already settled; -1 when even winning every match does not settle
// it. Exact for a team with up to ExactMagicMatches matches left (every
// outcome of its own matches is gone through); with more it is counted as if
// every team the team still meets won that match: points that are always
// enough, but perhaps more than needed.
inline constexpr int ExactMagicMatches = 7;
int magicNumber(const LeagueTable& table, int team, const Zone& zone);

// The magic number of each zone for the team, in the zones' order; the
// outcomes of the team's own matches are gone through once for all zones.
// Not proven when the deadline cut a search short: the numbers are then
// points that are always enough, perhaps more than needed, or -1.
struct MagicNumbers {
    std::vector<int> points;
    bool proven = true;
};
MagicNumbers magicNumbers(const LeagueTable& table, int team, const std::vector<Zone>& zones,
                          const SearchDeadline& deadline = {});

} // namespace tabelix::outlook
