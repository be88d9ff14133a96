#pragma once

#include "outlook/ForecastModel.h"
#include "outlook/LastSeason.h"
#include "outlook/LeagueTable.h"
#include "outlook/OfficialOrder.h"
#include "outlook/PositionBounds.h"
#include "outlook/SearchDeadline.h"
#include "outlook/SeasonSimulation.h"
#include "outlook/Zones.h"

#include <string>
#include <vector>

namespace tabelix {
struct Season;
}

namespace tabelix::outlook {

// What the outlook of a season asks for.
struct OutlookRequest {
    int afterMatchday = -1; // results after it count as not played; negative keeps all
    bool rulesGiven = false; // else the season's year chooses the chain
    TieRules rules = TieRules::Standard;
    SimulationOptions simulation; // seasons 0: no simulation
    bool withRanges = true; // false leaves `ranges` empty for `addRanges` to fill later
    SearchDeadline deadline; // when the exact searches answer with proven bounds
    ForecastParameters parameters;
    // Last season's clubs for the forecast's prior; none: the season file of
    // the year before in the outlook's folder, when there is one.
    std::shared_ptr<const LastSeason> lastSeason;
};

// The three answers for one season: the official order, the range of
// positions still possible, the zones, and the simulation's counts.
struct SeasonOutlook {
    int year = 0;
    std::string category; // "J1", "J2", "J3"
    int afterMatchday = 0; // the matchday the table stands after
    TieRules rules = TieRules::Standard;
    LeagueTable table;
    std::vector<OrderRow> order; // official order
    std::vector<PositionRange> ranges; // by team index
    bool rangesProven = true; // every range exact
    std::vector<Zone> zones;
    // What the forecast starts from, by team index, and where that came from
    // (last season's file name; empty: the league mean).
    std::vector<TeamPrior> prior;
    std::string priorSource;
    ForecastParameters parameters;
    SimulationResult simulation;
};

// The year of a built season ("2019" → 2019), 0 when it has none.
int seasonYear(const Season& season);

// The matchday the window shows the outlook after: the one chosen in the
// standings view when it is before the latest, else -1 (every result counts).
int shownAfterMatchday(const Season& season);

// Computes everything but the simulation, which `simulate` adds. The zones
// are the defaults of the season unless `zones` holds some.
SeasonOutlook outlookOf(const Season& season, const std::string& category, const OutlookRequest& request,
                        const std::vector<Zone>& zones = {});
void addRanges(SeasonOutlook& outlook, const SearchDeadline& deadline);
// The forecast the simulation plays with; its scenarios come from `seed`.
ForecastModel forecastModel(const SeasonOutlook& outlook, uint64_t seed);
void simulate(SeasonOutlook& outlook, const SimulationOptions& options, const SimulationControl& control = {});

} // namespace tabelix::outlook
