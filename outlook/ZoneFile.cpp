#include "outlook/ZoneFile.h"

#include "season/AtomicFile.h"
#include "season/DataFiles.h"

#include <algorithm>
#include <cstdlib>

namespace tabelix::outlook {

namespace {

std::string readZoneFile(const std::string& folder)
{
    std::string bytes;
    if (!readWholeFile(nativePath(folder, ZoneFileName), bytes))
        return {};
    return bytes;
}

// Whether a line of the table belongs to the category and year.
bool lineOf(std::string_view line, std::string_view category, int year)
{
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos || line.substr(0, tab) != category)
        return false;
    const std::string rest(line.substr(tab + 1));
    return std::atoi(rest.c_str()) == year;
}

std::string g_folder;

} // namespace

void useZoneFolder(const std::string& folder)
{
    g_folder = folder;
}

const std::string& zoneFolder()
{
    return g_folder;
}

std::vector<Zone> zonesFor(const std::string& folder, std::string_view category, int year, int teamCount)
{
    bool found = false;
    std::vector<Zone> zones = zonesFromText(readZoneFile(folder), category, year, found);
    if (!found)
        return defaultZones(category, year, teamCount);
    // Positions past the league's end mean its last place.
    for (Zone& z : zones) {
        z.first = std::min(z.first, teamCount);
        z.last = std::min(z.last, teamCount);
    }
    return zones;
}

bool userZonesExist(const std::string& folder, std::string_view category, int year)
{
    bool found = false;
    zonesFromText(readZoneFile(folder), category, year, found);
    return found;
}

int saveZones(const DataFolder& files, std::string_view category, int year, const std::vector<Zone>& zones)
{
    const std::string old = readZoneFile(files.folder);
    std::string text;
    size_t at = 0;
    while (at < old.size()) {
        size_t end = old.find('\n', at);
        end = end == std::string::npos ? old.size() : end + 1;
        std::string_view line(old.data() + at, end - at);
        at = end;
        if (lineOf(line, category, year))
            continue;
        text.append(line);
        if (text.back() != '\n')
            text += "\r\n";
    }
    text += zoneTableText(category, year, zones);
    return WriteDataFile(files, ZoneFileName, text);
}

} // namespace tabelix::outlook
