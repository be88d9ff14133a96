/*
 * Lets one team win all its open matches and saves the resulting predictions into a folder. The
 * season is opened and the team checked before any window state or file is touched. A windowless
 * SimuForm is then filled from the season and the base team's wins are applied. Only after that is
 * the folder locked and the predictions saved with the current local time. On success it prints
 * the file name the form's output panel holds.
 */
#include "cli/Commands.h"

#include "cli/CliSeason.h"
#include "cli/PredictionOptions.h"
#include "prediction/PredictionEntry.h"
#include "prediction/PredictionFile.h"
#include "prediction/SimuForm.h"
#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/FolderLock.h"
#include "season/Season.h"

#include <cstdio>
#include <ctime>

namespace tabelix::cli {

int runPredict(const Args& args)
{
    const SeasonCommand command { "predict",
                                  "FILE --dir DIR --base-team-wins NAME [--category J1|J2|J3] [--group NAME]",
                                  "one results file, a folder, a base team and a category J1, J2 or J3",
                                  { "dir", "base-team-wins" },
                                  { "dir", "base-team-wins" } };
    CliOptions options;
    Season season;
    // A nonzero status from openSeason is passed on unchanged, so its usage errors keep their own
    // exit code.
    if (const int status = openSeason(args, command, options, season); status != 0)
        return status;
    const std::string team = options.get("base-team-wins");
    if (!checkTeam(season, team, "predict"))
        return 1;

    StderrNotifier notifier;
    SimuForm form;
    // The font unit 8 has no effect without a window.
    showPredictionWindow(form, season, "Non", 8);
    makeBaseTeamWin(form, notifier, toCp932(team));

    std::string folder = options.get("dir");
    if (folder.back() != '/')
        folder += '/';
    // The lock is taken only once the prediction is made, just before the folder is written.
    FolderLock lock;
    if (!lockFolder(lock, folder))
        return 1;
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    // localtime_r fills the caller's own tm rather than a buffer shared by every localtime call.
    localtime_r(&now, &local);
    DataFolder files { folder, defaultFileWriter(), notifier };
    // Any nonzero result from the save ends the command with status 1; its message has already
    // gone through the notifier.
    if (savePredictions(form, season, files, local) != 0)
        return 1;
    std::printf("%s\n", toUtf8(form.outputPanel.fileName).c_str());
    return 0;
}

} // namespace tabelix::cli
