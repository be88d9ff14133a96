#include "cli/Commands.h"

#include "cli/CliSeason.h"
#include "season/Cp932.h"
#include "season/Season.h"

#include <algorithm>
#include <string>

namespace tabelix::cli {

int runStandings(const Args& args)
{
    const SeasonCommand command {
        "standings", "FILE [--category J1|J2|J3]", "one results file and a category J1, J2 or J3", {}, {}
    };
    CliOptions options;
    Season season;
    if (const int status = openSeason(args, command, options, season); status != 0)
        return status;

    // The table after the last matchday, in its order.
    std::vector<const TeamRec*> teams;
    for (const auto& team : season.TeamL)
        teams.push_back(team.get());
    const int m = std::max(0, season.MatchdayCount);
    auto at = [m](const std::vector<int32_t>& values) { return values[std::min<size_t>(m, values.size() - 1)]; };
    std::sort(teams.begin(), teams.end(),
              [&](const TeamRec* a, const TeamRec* b) { return at(a->Rank) < at(b->Rank); });
    std::string table;
    for (const TeamRec* t : teams) {
        table += std::to_string(at(t->Rank)) + '\t' + toUtf8(t->Name);
        for (const int value :
             { t->Played, at(t->CumPts), at(t->CumGF), at(t->CumGA), at(t->CumGD), t->Won, t->Drawn, t->Lost })
            table += '\t' + std::to_string(value);
        table += '\n';
    }
    return writeStdout(table, command.name);
}

} // namespace tabelix::cli
