#include "cli/Commands.h"

#include "cli/CliSeason.h"
#include "season/BuildSeason.h"
#include "season/CompetitionGroup.h"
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

void reportGroups(const Season& season, const std::string& asked)
{
    const std::string& file = toolContext().file;
    const std::string& category = toolContext().category;
    if (season.groups.empty()) {
        std::fprintf(stderr, "%s: %s: %s of %s is not played in groups\n", toolName().c_str(), file.c_str(),
                     category.c_str(), toUtf8(season.seasonYear).c_str());
        return;
    }
    std::string known;
    for (const std::string& group : season.groups)
        known += (known.empty() ? "" : ", ") + group;
    std::fprintf(stderr, "%s: %s: no group %s in %s (groups: %s)\n", toolName().c_str(), file.c_str(), asked.c_str(),
                 category.c_str(), known.c_str());
}

} // namespace

int runStandings(const Args& args)
{
    const SeasonCommand command { "standings",
                                  "FILE [--category J1|J2|J3] [--group NAME]",
                                  "one results file and a category J1, J2 or J3",
                                  { "group" },
                                  {} };
    CliOptions options;
    Season season;
    if (const int status = openSeason(args, command, options, season); status != 0)
        return status;

    const bool oneGroup = options.has("group");
    std::vector<std::string> groups = season.groups;
    if (oneGroup) {
        const std::string asked = groupName(toCp932(options.get("group")));
        if (std::find(groups.begin(), groups.end(), asked) == groups.end() || asked.empty()) {
            reportGroups(season, options.get("group"));
            return 1;
        }
        groups = { asked };
    }
    if (groups.empty())
        return writeStdout(standingsTable(season), command.name);

    // Each group is a league of its own: built alone, under its name.
    std::string out;
    const std::string category = toCp932(categoryOption(options));
    for (const std::string& group : groups) {
        StderrNotifier notifier;
        if (!buildSeason(season, category, notifier, group).built())
            return 1;
        if (!oneGroup)
            out += toUtf8(group) + "グループ\n";
        out += standingsTable(season);
    }
    return writeStdout(out, command.name);
}

} // namespace tabelix::cli
