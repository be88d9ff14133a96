#include "charts/ShownCharts.h"

#include "outlook/SeasonOutlook.h"

namespace tabelix {

std::string shownBaseTeam(const ViewState& view)
{
    return view.BaseTeam == "Non" ? std::string() : view.BaseTeam;
}

ChartData shownChart(const Season& season, const std::string& category, const ViewState& view,
                     const std::vector<outlook::Zone>& zones, ChartKind kind, const ChartOptions& asked)
{
    ChartOptions options = asked;
    options.category = category;
    options.baseTeam = shownBaseTeam(view);
    options.lastMatchday = season.SelMatchday;
    options.zones = zones;
    return makeChartData(season, kind, options);
}

PositionOdds shownPositionOdds(const Season& season, const std::string& category, const ViewState& view,
                               const std::vector<outlook::Zone>& zones, OutlookRun run)
{
    run.afterMatchday = outlook::shownAfterMatchday(season);
    run.zones = zones;
    return outlookOdds(season, category, shownBaseTeam(view), run);
}

OddsWork shownOddsWork(const Season& season, const std::string& category, const ViewState& view,
                       const std::vector<outlook::Zone>& zones, OutlookRun run)
{
    run.afterMatchday = outlook::shownAfterMatchday(season);
    run.zones = zones;
    return outlookOddsWork(season, category, shownBaseTeam(view), run);
}

std::string shownOddsKey(const Season& season, const std::string& category, const std::vector<outlook::Zone>& zones)
{
    std::string key = category + '\t' + std::to_string(season.SelMatchday) + '\t' + season.SeasonYear + '\t'
        + outlook::zoneTableText(category, 0, zones);
    for (const auto& team : season.TeamL) {
        key += '\t' + team->Name + '\t';
        for (const std::vector<int32_t>* values : { &team->Pts, &team->GF, &team->GA })
            key.append(reinterpret_cast<const char*>(values->data()), values->size() * sizeof(int32_t));
    }
    return key;
}

} // namespace tabelix
