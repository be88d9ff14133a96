#pragma once

#include "outlook/Zones.h"

#include <string>
#include <string_view>
#include <vector>

namespace tabelix {
struct DataFolder;
}

namespace tabelix::outlook {

// The user's zone table in the program's folder, beside the settings: the
// lines of zoneTableText for every category and season the user changed.
inline constexpr const char* ZoneFileName = "TabelixZONES.txt";

// What the user's table holds for one category and season.
struct ZoneLines {
    std::vector<Zone> zones; // the lines that were read, in order
    bool found = false; // whether any line of them could be read
    // One message per line of the category and season that was refused (code
    // page 932): a number that is no whole number from 1 to the team count,
    // a band upside down, an empty name, a wrong number of fields.
    std::vector<std::string> refused;
};

// Reads the zones of the category and season (year and team count, as
// zoneSeasonText names it) from the table's text. Numbers are
// read whole and checked, never wrapped: "4294967297" is refused, not 1.
ZoneLines readZoneLines(std::string_view text, std::string_view category, int year, int teamCount);

// The zones of a category and season: the user's table when it holds a
// usable line of that category and year, else the defaults of the season. `folder` is the
// program's folder in the system's bytes with its trailing separator (as
// SeasonSession::folder() gives it); a missing or unreadable file means the
// defaults.
std::vector<Zone> zonesFor(const std::string& folder, std::string_view category, int year, int teamCount);

// The program's folder whose table the window's outlook reads, set once by
// the window; empty (the defaults) until then.
void useZoneFolder(const std::string& folder);
const std::string& zoneFolder();

// The messages for the refused lines of the user's table for that category and
// season, as zonesFor skips them.
std::vector<std::string> refusedZoneLines(const std::string& folder, std::string_view category, int year,
                                          int teamCount);

// Whether the user's table holds zones of that category and season (a group
// table's season told apart by its size, as zoneSeasonText says).
bool userZonesExist(const std::string& folder, std::string_view category, int year, int teamCount = 0);

// Stores the zones of one category and season in the user's table, keeping
// the lines of every other category and season; an empty list removes them,
// so the defaults apply again. The team count tells a group of the special
// season from the league of the same year; without it the zones are the
// league's. Written atomically; a failure is reported through the folder's
// notifier. 0 or -1.
int saveZones(const DataFolder& files, std::string_view category, int year, int teamCount,
              const std::vector<Zone>& zones);
int saveZones(const DataFolder& files, std::string_view category, int year, const std::vector<Zone>& zones);

} // namespace tabelix::outlook
