#include "Commands.h"

#include "CliOptions.h"
#include "CliSeason.h"
#include "Cp932.h"
#include "Season.h"

#include <algorithm>
#include <cstdio>

namespace tabelix::cli {

int runStandings(const Args& args)
{
    const CliOptions options = parseOptions(args, { "category" });
    const std::string category = categoryOption(options);
    if (!options.error.empty() || options.positional.size() != 1 || category.empty()) {
        std::fprintf(stderr, "tabelix standings: %s\nusage: tabelix standings FILE [--category J1|J2|J3]\n",
                     options.error.empty() ? "one results file and a category J1, J2 or J3" : options.error.c_str());
        return 2;
    }

    Season season;
    const int built = loadSeason(options.positional[0], category, season);
    reportSkippedRows(season);
    if (built != 0)
        return 1;

    // The table after the last matchday, in its order.
    std::vector<const TeamRec*> teams;
    for (const auto& team : season.TeamL)
        teams.push_back(team.get());
    const int m = std::max(0, season.MatchdayCount);
    auto at = [m](const std::vector<int32_t>& values) { return values[std::min<size_t>(m, values.size() - 1)]; };
    std::sort(teams.begin(), teams.end(), [&](const TeamRec* a, const TeamRec* b) { return at(a->Rank) < at(b->Rank); });
    for (const TeamRec* t : teams) {
        std::printf("%d\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\n", at(t->Rank), toUtf8(t->Name).c_str(), t->Played,
                    at(t->CumPts), at(t->CumGF), at(t->CumGA), at(t->CumGD), t->Won, t->Drawn, t->Lost);
    }
    return 0;
}

} // namespace tabelix::cli
