/*
 * Prints the open-matches grid of the prediction window built for the chosen season or group. The
 * grid is converted to UTF-8 and copied as tab-separated text, as the window's copy command gives
 * it.
 */
#include "cli/Commands.h"

#include "cli/CliSeason.h"
#include "prediction/PredictionFile.h"
#include "prediction/SimuForm.h"
#include "season/Cp932.h"
#include "season/Season.h"

namespace tabelix::cli {

int runOpenMatches(const Args& args)
{
    const SeasonCommand command { "open-matches",
                                  "FILE [--category J1|J2|J3] [--group NAME]",
                                  "one results file and a category J1, J2 or J3",
                                  {},
                                  {} };
    CliOptions options;
    Season season;
    if (const int status = openSeason(args, command, options, season); status != 0)
        return status;

    // The prediction window's grid as "コピー(&C)" copies it with one cell selected.
    SimuForm form;
    showPredictionWindow(form, season, "Non", 8);
    // The grid's text is converted to UTF-8 and is escaped only when stdout is a terminal.
    return writeStdout(toUtf8(simuCopyText(form.grid)), command.name);
}

} // namespace tabelix::cli
