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

PositionOdds outlookOdds(const Season& season, const std::string& category, const std::string& baseTeam,
                         const OutlookRun& run)
{
    const outlook::LeagueTable table = outlook::leagueFromSeason(season, run.afterMatchday);
    const outlook::GoalModel model = outlook::fitGoalModel(table);
    outlook::SimulationOptions options;
    options.seasons = run.seasons;
    options.seed = run.seed;
    options.rules = outlook::rulesForYear(std::atoi(season.SeasonYear.c_str()));
    const outlook::SimulationResult result = outlook::simulateSeasons(table, model, options);

    const int teams = table.teamCount();
    std::vector<double> expected(teams, 0.0);
    for (int t = 0; t < teams; ++t) {
        for (int pos = 1; pos <= teams; ++pos)
            expected[t] += pos * result.probability(t, pos);
    }
    std::vector<int> order(teams);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&expected](int a, int b) { return expected[a] < expected[b]; });

    PositionOdds odds;
    odds.title = jp("順位確率グラフ") + "  " + category + " " + season.SeasonYear;
    odds.positions = teams;
    odds.zones =
        chartZones(run.zones.empty() ? seasonZones(category, season.SeasonYear, teams) : run.zones, category, teams);
    odds.baseTeam = baseTeam;
    for (int t : order) {
        odds.teams.push_back(table.names[t]);
        for (int pos = 1; pos <= teams; ++pos)
            odds.probability.push_back(result.probability(t, pos));
    }
    return odds;
}

} // namespace tabelix
