#include "outlook/SeasonOutlook.h"

#include "season/Season.h"

#include <cstdlib>

namespace tabelix::outlook {

int seasonYear(const Season& season)
{
    return std::atoi(season.SeasonYear.c_str());
}

int shownAfterMatchday(const Season& season)
{
    return season.SelMatchday > 0 && season.SelMatchday < season.LatestMatchday ? season.SelMatchday : -1;
}

SeasonOutlook outlookOf(const Season& season, const std::string& category, const OutlookRequest& request,
                        const std::vector<Zone>& zones)
{
    SeasonOutlook o;
    o.year = seasonYear(season);
    o.category = category;
    o.afterMatchday = request.afterMatchday >= 0 ? request.afterMatchday : season.LatestMatchday;
    o.rules = request.rulesGiven ? request.rules : rulesForYear(o.year);
    o.table = leagueFromSeason(season, request.afterMatchday);
    o.order = officialOrder(o.table, o.rules);
    if (request.withRanges)
        addRanges(o, request.deadline);
    o.zones = zones.empty() ? defaultZones(category, o.year, o.table.teamCount()) : zones;
    o.simulation.teamCount = o.table.teamCount();
    return o;
}

void addRanges(SeasonOutlook& outlook, const SearchDeadline& deadline)
{
    outlook.ranges = positionRanges(outlook.table, deadline);
    outlook.rangesProven = true;
    for (const PositionRange& range : outlook.ranges)
        outlook.rangesProven = outlook.rangesProven && range.proven;
}

void simulate(SeasonOutlook& outlook, const SimulationOptions& options, const SimulationControl& control)
{
    SimulationOptions run = options;
    run.rules = outlook.rules;
    outlook.simulation = simulateSeasons(outlook.table, fitGoalModel(outlook.table), run, control);
}

} // namespace tabelix::outlook
