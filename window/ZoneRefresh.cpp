#include "window/ZoneRefresh.h"

#include "outlook/SeasonOutlook.h"
#include "outlook/ZoneFile.h"

namespace tabelix {

std::vector<outlook::Zone> shownSeasonZones(WindowCore& w)
{
    const Season& season = w.season();
    return outlook::zonesFor(w.folder(), w.session.category, outlook::seasonYear(season),
                             static_cast<int>(season.teams.size()));
}

bool redisplayOnZoneChange(WindowCore& w, ShownZones& shown)
{
    std::vector<outlook::Zone> zones = shownSeasonZones(w);
    const int year = outlook::seasonYear(w.season());
    // Zones never compared, or compared for another season, may be older than
    // the grids' own: refilling is the safe answer.
    const bool sameSeason = shown.known && shown.category == w.session.category && shown.year == year;
    const bool changed = !sameSeason || shown.zones != zones;
    shown = { true, w.session.category, year, std::move(zones) };
    if (changed)
        w.redisplay();
    return changed;
}

} // namespace tabelix
