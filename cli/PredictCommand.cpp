#include "Commands.h"

#include "AtomicFile.h"
#include "CliOptions.h"
#include "CliSeason.h"
#include "Cp932.h"
#include "DataFiles.h"
#include "PredictionEntry.h"
#include "PredictionFile.h"
#include "PredictionOptions.h"
#include "Season.h"
#include "SimuForm.h"

#include <cstdio>
#include <ctime>

namespace tabelix::cli {

int runPredict(const Args& args)
{
    const CliOptions options = parseOptions(args, { "category", "dir", "base-team-wins" });
    const std::string category = categoryOption(options);
    if (!options.error.empty() || options.positional.size() != 1 || category.empty() || options.get("dir").empty()
        || options.get("base-team-wins").empty()) {
        std::fprintf(stderr,
                     "tabelix predict: %s\n"
                     "usage: tabelix predict FILE --dir DIR --base-team-wins NAME [--category J1|J2|J3]\n",
                     options.error.empty() ? "one results file, a folder, a base team and a category J1, J2 or J3"
                                           : options.error.c_str());
        return 2;
    }

    Season season;
    const int built = loadSeason(options.positional[0], category, season);
    reportSkippedRows(season);
    if (built != 0)
        return 1;
    const std::string team = options.get("base-team-wins");
    if (!checkTeam(season, team, "predict"))
        return 1;

    StderrNotifier notifier;
    SimuForm form;
    FormShow(form, season, "Non", 8);
    N9Click(form, notifier, toCp932(team));

    std::string folder = options.get("dir");
    if (folder.back() != '/')
        folder += '/';
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    DataFolder files { toCp932(folder), defaultFileWriter(), notifier };
    if (N6Click(form, season, files, local) != 0)
        return 1;
    std::printf("%s\n", toUtf8(form.Panel2.FileName).c_str());
    return 0;
}

} // namespace tabelix::cli
