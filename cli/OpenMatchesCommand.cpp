#include "Commands.h"

#include "CliOptions.h"
#include "CliSeason.h"
#include "Cp932.h"
#include "PredictionFile.h"
#include "Season.h"
#include "SimuForm.h"

#include <cstdio>

namespace tabelix::cli {

int runOpenMatches(const Args& args)
{
    const CliOptions options = parseOptions(args, { "category" });
    const std::string category = categoryOption(options);
    if (!options.error.empty() || options.positional.size() != 1 || category.empty()) {
        std::fprintf(stderr, "tabelix open-matches: %s\nusage: tabelix open-matches FILE [--category J1|J2|J3]\n",
                     options.error.empty() ? "one results file and a category J1, J2 or J3" : options.error.c_str());
        return 2;
    }

    Season season;
    const int built = loadSeason(options.positional[0], category, season);
    reportSkippedRows(season);
    if (built != 0)
        return 1;

    // The prediction window's grid as "コピー(&C)" copies it with one cell selected.
    SimuForm form;
    FormShow(form, season, "Non", 8);
    const std::string text = toUtf8(simuCopyText(form.Grid));
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tabelix open-matches: cannot write the output\n");
        return 1;
    }
    return 0;
}

} // namespace tabelix::cli
