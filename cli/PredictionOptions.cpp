/*
 * Holds helpers that commands share for prediction options. One checks that a team exists in a
 * season. The other plays out a season's open matches through a prediction form that has no
 * window. playOutSeason shows the form, optionally loads a prediction file and lets a base team
 * win, then applies the grid back to the season. Each failure is told on stderr and returns -1.
 */
#include "cli/PredictionOptions.h"

#include "cli/CliSeason.h"

#include "prediction/ApplyPredictions.h"
#include "prediction/PredictionEntry.h"
#include "prediction/PredictionFile.h"
#include "prediction/SimuForm.h"
#include "season/Cp932.h"
#include "season/Season.h"

#include <cstdio>

namespace tabelix::cli {

namespace {
// The grid's font unit does not matter without a window.
constexpr int FontUnit = 8;
} // namespace

bool checkTeam(const Season& season, const std::string& nameUtf8, const char* command)
{
    // Team names are held in CP932, so the UTF-8 name is converted for the comparison, while the
    // message keeps the UTF-8 text.
    const std::string name = toCp932(nameUtf8);
    for (const auto& team : season.teams)
        if (team->name == name)
            return true;
    std::fprintf(stderr, "tabelix %s: no team '%s' in the %s season\n", command, nameUtf8.c_str(),
                 toUtf8(season.competition).c_str());
    return false;
}

int playOutSeason(Season& season, Notifier& notifier, const std::string& jsmPath, const std::string& baseTeamWins)
{
    SimuForm form;
    showPredictionWindow(form, season, "Non", FontUnit);
    // An empty path skips loading. A failed load returns -1 before anything reaches the season.
    if (!jsmPath.empty() && openPredictionFile(form.grid, jsmPath, season, notifier) != 0)
        return -1;
    if (!baseTeamWins.empty()) {
        // The message names the command recorded in the tool context.
        if (!checkTeam(season, baseTeamWins, toolContext().command.c_str()))
            return -1;
        makeBaseTeamWin(form, notifier, toCp932(baseTeamWins));
    }
    // Runs last, so the loaded predictions and the base team's wins reach the season together.
    applyPredictions(form.grid, season, notifier);
    return 0;
}

} // namespace tabelix::cli
