#include "cli/Commands.h"

#include "cli/CliSeason.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/Season.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace tabelix::cli {

namespace {

// The table after the last matchday, in its order: a line a team. A season
// in groups has no draws but penalty wins and losses.
std::string standingsTable(const Season& season)
{
    std::vector<const TeamRecord*> teams;
    for (const auto& team : season.teams)
        teams.push_back(team.get());
    const int m = std::max(0, season.matchdayCount);
    auto at = [m](const std::vector<int32_t>& values) { return values[std::min<size_t>(m, values.size() - 1)]; };
    std::sort(teams.begin(), teams.end(),
              [&](const TeamRecord* a, const TeamRecord* b) { return at(a->rank) < at(b->rank); });
    const bool grouped = !season.groups.empty();
    std::string table;
    for (const TeamRecord* t : teams) {
        table += std::to_string(at(t->rank)) + '\t' + toUtf8(t->name);
        for (const int value : { t->played, at(t->cumulativePoints), at(t->cumulativeGoalsFor),
                                 at(t->cumulativeGoalsAgainst), at(t->cumulativeGoalDifference), t->won })
            table += '\t' + std::to_string(value);
        const auto rest = grouped ? std::vector<int> { t->penaltyWins, t->penaltyLosses, t->lost }
                                  : std::vector<int> { t->drawn, t->lost };
        for (const int value : rest)
            table += '\t' + std::to_string(value);
        table += '\n';
    }
    return table;
}

} // namespace

int runStandings(const Args& args)
{
    const SeasonCommand command {
        "standings", "FILE [--category J1|J2|J3] [--group NAME]", "one results file and a category J1, J2 or J3", {}, {}
    };
    CliOptions options;
    Season season;
    if (const int status = openSeason(args, command, options, season); status != 0)
        return status;

    // With --group the season is that group alone, printed without a heading.
    const std::vector<std::string> groups = options.has("group") ? std::vector<std::string>() : season.groups;
    if (groups.empty())
        return writeStdout(standingsTable(season), command.name);

    // Each group is a league of its own: built alone, under its name.
    std::string out;
    const std::string category = toCp932(categoryOption(options));
    for (const std::string& group : groups) {
        StderrNotifier notifier;
        if (!buildSeason(season, category, notifier, group).built())
            return 1;
        out += toUtf8(group) + "グループ\n";
        out += standingsTable(season);
    }
    return writeStdout(out, command.name);
}

} // namespace tabelix::cli
