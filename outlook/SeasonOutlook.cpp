/*
 * Builds a season's outlook: the table after the requested matchday, its official order, optional
 * position ranges, zones and last season's priors; simulate later adds seasons played with a
 * forecast fitted to that table.
 */
#include "outlook/SeasonOutlook.h"

#include "outlook/ZoneFile.h"
#include "season/Season.h"

#include <cstdlib>

namespace tabelix::outlook {

int seasonYear(const Season& season)
{
    // atoi yields 0 when the string has no leading digits.
    return std::atoi(season.seasonYear.c_str());
}

int shownAfterMatchday(const Season& season)
{
    // Selected 10 of latest 34 gives 10; selected 34, or 0, gives -1.
    return season.selectedMatchday > 0 && season.selectedMatchday < season.latestMatchday ? season.selectedMatchday
                                                                                          : -1;
}

SeasonOutlook outlookOf(const Season& season, const std::string& category, const OutlookRequest& request,
                        const std::vector<Zone>& zones)
{
    SeasonOutlook o;
    o.year = seasonYear(season);
    o.category = category;
    // Negative means the latest matchday is reported, while the table below gets the raw value,
    // which keeps every result.
    o.afterMatchday = request.afterMatchday >= 0 ? request.afterMatchday : season.latestMatchday;
    o.rules = request.rulesGiven ? request.rules : rulesForYear(o.year);
    o.table = leagueFromSeason(season, request.afterMatchday);
    o.order = officialOrder(o.table, o.rules);
    if (request.withRanges)
        addRanges(o, request.deadline);
    o.zones = zones.empty() ? defaultZones(category, o.year, o.table.teamCount()) : zones;
    o.simulation.teamCount = o.table.teamCount();
    o.parameters = request.parameters;
    const std::shared_ptr<const LastSeason> last =
        request.lastSeason ? request.lastSeason : lastSeasonInFolder(zoneFolder(), o.year);
    if (!last->empty()) {
        o.prior = teamPriors(o.table, category, *last, o.parameters);
        // Stays empty when no team got a prior, which means the league mean.
        if (!o.prior.empty())
            o.priorSource = last->file;
    }
    return o;
}

void addRanges(SeasonOutlook& outlook, const SearchDeadline& deadline)
{
    outlook.ranges = positionRanges(outlook.table, deadline);
    // Starts true and ANDs each range's flag, so an empty table counts as proven.
    outlook.rangesProven = true;
    for (const PositionRange& range : outlook.ranges)
        outlook.rangesProven = outlook.rangesProven && range.proven;
}

ForecastModel forecastModel(const SeasonOutlook& outlook, uint64_t seed)
{
    return fitForecastModel(outlook.table, outlook.prior, outlook.parameters, seed);
}

void simulate(SeasonOutlook& outlook, const SimulationOptions& options, const SimulationControl& control)
{
    SimulationOptions run = options;
    // The outlook's rules override the caller's, so simulated ties break as the official order
    // does.
    run.rules = outlook.rules;
    outlook.simulation = simulateSeasons(outlook.table, forecastModel(outlook, options.seed), run, control);
}

} // namespace tabelix::outlook
