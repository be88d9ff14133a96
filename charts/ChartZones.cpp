/*
 * Turns a season's outlook zones into position bands that do not overlap, and fetches the league's
 * zones when a chart is given none. chartZones walks the zones in their listed order, so an
 * earlier zone claims shared positions first and also decides which zone becomes the title and
 * which the first place to reach.
 */
#include "charts/ChartZones.h"

#include <algorithm>
#include <cstdlib>

namespace tabelix {

std::vector<ZoneBand> chartZones(const std::vector<outlook::Zone>& zones, const std::string& category, int teams)
{
    std::vector<ZoneBand> bands;
    // Indexed by position, so it has teams + 1 slots with slot 0 unused; with no teams, last stays
    // below first and no slot is read.
    std::vector<bool> taken(static_cast<size_t>(std::max(teams, 0)) + 1, false);
    bool title = false;
    bool reach = false;
    for (const outlook::Zone& zone : zones) {
        int first = std::max(zone.first, 1);
        int last = std::min(zone.last, teams);
        // Trims positions taken by earlier zones off both ends: a title 1-1 and then a zone 1-3
        // leave 2-3. Taken positions in the middle of a zone stay inside its band.
        while (first <= last && taken[first])
            ++first;
        while (last >= first && taken[last])
            --last;
        if (first > last)
            continue;
        ZoneKind kind = ZoneKind::PlayOff;
        if (zone.toAvoid) {
            // Decided on the trimmed last, so a zone to avoid that reaches the last position is
            // relegation even after trimming.
            kind = last == teams ? ZoneKind::Relegation : ZoneKind::PlayOff;
        } else if (!title && zone.first <= 1) {
            kind = ZoneKind::Title;
            title = true;
        } else if (!reach) {
            kind = category == "J1" ? ZoneKind::Continental : ZoneKind::Promotion;
            reach = true;
        }
        for (int p = first; p <= last; ++p)
            taken[p] = true;
        bands.push_back({ kind, first, last, zone.name });
    }
    std::stable_sort(bands.begin(), bands.end(),
                     [](const ZoneBand& a, const ZoneBand& b) { return a.first < b.first; });
    return bands;
}

std::vector<outlook::Zone> seasonZones(const std::string& category, const std::string& seasonYear, int teams)
{
    return outlook::defaultZones(category, std::atoi(seasonYear.c_str()), teams);
}

} // namespace tabelix
