#include "charts/ShownCharts.h"

#include "outlook/SeasonOutlook.h"

namespace tabelix {

namespace {

std::string baseTeamOf(const ViewState& view)
{
    return view.BaseTeam == "Non" ? std::string() : view.BaseTeam;
}

} // namespace

ChartData shownChart(const Season& season, const std::string& category, const ViewState& view,
                     const std::vector<outlook::Zone>& zones, ChartKind kind, const ChartOptions& asked)
{
    ChartOptions options = asked;
    options.category = category;
    options.baseTeam = baseTeamOf(view);
    options.lastMatchday = season.SelMatchday;
    options.zones = zones;
    return makeChartData(season, kind, options);
}

PositionOdds shownPositionOdds(const Season& season, const std::string& category, const ViewState& view,
                               const std::vector<outlook::Zone>& zones, OutlookRun run)
{
    run.afterMatchday = outlook::shownAfterMatchday(season);
    run.zones = zones;
    return outlookOdds(season, category, baseTeamOf(view), run);
}

} // namespace tabelix
