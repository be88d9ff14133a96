/*
 * Ties the charts to the main window's state: each function fills the chart inputs from the view's
 * base team, the season's chosen matchday and the given zones, then hands off to the chart
 * builders.
 */
#include "charts/ShownCharts.h"

#include "outlook/SeasonOutlook.h"
#include "views/OutlookViews.h"

namespace tabelix {

std::string shownBaseTeam(const WindowModel& view)
{
    // "Non" in the view means no base team and becomes empty, which the heat map matches to no
    // row.
    return view.baseTeam == "Non" ? std::string() : view.baseTeam;
}

ChartData shownChart(const Season& season, const std::string& category, const WindowModel& view,
                     const std::vector<outlook::Zone>& zones, ChartKind kind, const ChartOptions& asked)
{
    ChartOptions options = asked;
    options.category = category;
    options.baseTeam = shownBaseTeam(view);
    // The chart runs up to the matchday the season has selected.
    options.lastMatchday = season.selectedMatchday;
    options.zones = zones;
    return makeChartData(season, kind, options);
}

namespace {

OutlookRun shownRun(const Season& season, const std::vector<outlook::Zone>& zones)
{
    return { outlook::shownAfterMatchday(season), zones };
}

} // namespace

PositionOdds shownPositionOdds(const Season& season, const std::string& category, const WindowModel& view,
                               const std::vector<outlook::Zone>& zones)
{
    return outlookOdds(season, category, shownBaseTeam(view), shownRun(season, zones));
}

ShownOdds shownOdds(const Season& season, const std::string& category, const WindowModel& view,
                    const std::vector<outlook::Zone>& zones)
{
    // The same run as shownPositionOdds, but the counts come only from shownSimulation and are not
    // computed here.
    const outlook::SeasonOutlook o = oddsOutlook(season, category, shownRun(season, zones));
    const std::optional<outlook::SimulationResult> counts = shownSimulation(o);
    // computing is true exactly when no counts came back, so the odds then hold the heading alone.
    return { positionOdds(season, o, counts, shownBaseTeam(view)), !counts };
}

} // namespace tabelix
