/*
 * Builds the heat map's PositionOdds from a season outlook. oddsOutlook asks for the table after
 * the run's matchday without exact ranges; positionOdds writes the heading and zones and, once
 * simulation counts exist, orders the teams and copies their chances; outlookOdds chains both with
 * a simulation run here.
 */
#include "charts/OutlookOdds.h"

#include "charts/ChartData.h"
#include "charts/ChartZones.h"
#include "outlook/SimulationStore.h"
#include "season/Cp932.h"
#include "season/Format.h"
#include "season/PredictedMatches.h"
#include "views/OutlookViews.h"

#include <algorithm>
#include <numeric>

namespace tabelix {

outlook::SeasonOutlook oddsOutlook(const Season& season, const std::string& category, const OutlookRun& run)
{
    outlook::OutlookRequest request;
    request.afterMatchday = run.afterMatchday;
    request.withRanges = false;
    return outlook::outlookOf(season, category, request, run.zones);
}

PositionOdds positionOdds(const Season& season, const outlook::SeasonOutlook& outlook,
                          const std::optional<outlook::SimulationResult>& counts, const std::string& baseTeam)
{
    const int teams = outlook.table.teamCount();
    PositionOdds odds;
    // While the counts are computed the title names the run asked for.
    const int64_t seasons = counts ? counts->seasons : outlook::ShownSeasons;
    odds.title = jp("順位確率グラフ") + "  " + chartSeasonText(outlook.category, season)
        + format(jp("  第%d節終了時点").c_str(), outlook.afterMatchday)
        + format(jp("  %lld シーズンの試行").c_str(), static_cast<long long>(seasons));
    if (const int predicted = predictedMatchCount(season); predicted > 0)
        odds.title += "  " + predictedMark(predicted);
    // One column per team, since each team ends in one of the teams' positions.
    odds.positions = teams;
    odds.zones = chartZones(outlook.zones, outlook.category, teams);
    odds.baseTeam = baseTeam;
    if (!counts)
        return odds;

    // Expected final position is the sum of position times chance: 0.6 at first and 0.4 at second
    // give 1.4.
    std::vector<double> expected(teams, 0.0);
    for (int t = 0; t < teams; ++t) {
        for (int pos = 1; pos <= teams; ++pos)
            expected[t] += pos * counts->probability(t, pos);
    }
    std::vector<int> order(teams);
    std::iota(order.begin(), order.end(), 0);
    // A stable sort, so teams with equal expectations keep the table's order.
    std::stable_sort(order.begin(), order.end(), [&expected](int a, int b) { return expected[a] < expected[b]; });
    for (int t : order) {
        // Names and chances are appended in the same order, so row r of probability belongs to
        // teams[r], as PositionOdds::at reads it.
        odds.teams.push_back(outlook.table.names[t]);
        for (int pos = 1; pos <= teams; ++pos)
            odds.probability.push_back(counts->probability(t, pos));
    }
    return odds;
}

PositionOdds outlookOdds(const Season& season, const std::string& category, const std::string& baseTeam,
                         const OutlookRun& run)
{
    const outlook::SeasonOutlook o = oddsOutlook(season, category, run);
    const OutlookJob job { OutlookJob::Kind::Simulation, 0, o };
    return positionOdds(season, o, computeOutlookSimulation(job, nullptr), baseTeam);
}

} // namespace tabelix
