#include "charts/OutlookOdds.h"

#include "charts/ChartZones.h"
#include "season/Cp932.h"
#include "outlook/GoalModel.h"
#include "outlook/LeagueTable.h"
#include "outlook/SeasonSimulation.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace tabelix {

OddsWork outlookOddsWork(const Season& season, const std::string& category, const std::string& baseTeam,
                         const OutlookRun& run)
{
    OddsWork work;
    work.table = outlook::leagueFromSeason(season, run.afterMatchday);
    work.model = outlook::fitGoalModel(work.table);
    work.options.seasons = run.seasons;
    work.options.seed = run.seed;
    work.options.rules = outlook::rulesForYear(std::atoi(season.SeasonYear.c_str()));
    const int teams = work.table.teamCount();
    PositionOdds& heading = work.heading;
    heading.title = jp("順位確率グラフ") + "  " + category + " " + season.SeasonYear;
    heading.positions = teams;
    heading.zones =
        chartZones(run.zones.empty() ? seasonZones(category, season.SeasonYear, teams) : run.zones, category, teams);
    heading.baseTeam = baseTeam;
    return work;
}

std::optional<PositionOdds> computeOutlookOdds(const OddsWork& work, const std::atomic<bool>* cancel)
{
    outlook::SimulationControl control;
    control.cancel = cancel;
    const outlook::SimulationResult result = outlook::simulateSeasons(work.table, work.model, work.options, control);
    if (result.cancelled)
        return std::nullopt;

    const int teams = work.table.teamCount();
    std::vector<double> expected(teams, 0.0);
    for (int t = 0; t < teams; ++t) {
        for (int pos = 1; pos <= teams; ++pos)
            expected[t] += pos * result.probability(t, pos);
    }
    std::vector<int> order(teams);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&expected](int a, int b) { return expected[a] < expected[b]; });

    PositionOdds odds = work.heading;
    for (int t : order) {
        odds.teams.push_back(work.table.names[t]);
        for (int pos = 1; pos <= teams; ++pos)
            odds.probability.push_back(result.probability(t, pos));
    }
    return odds;
}

PositionOdds outlookOdds(const Season& season, const std::string& category, const std::string& baseTeam,
                         const OutlookRun& run)
{
    return *computeOutlookOdds(outlookOddsWork(season, category, baseTeam, run));
}

} // namespace tabelix
