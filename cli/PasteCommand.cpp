#include "Commands.h"

#include "AtomicFile.h"
#include "CliOptions.h"
#include "CliSeason.h"
#include "Cp932.h"
#include "DataFiles.h"
#include "Season.h"
#include "SeasonSession.h"
#include "Settings.h"

#include <cstdio>

namespace tabelix::cli {

int runPaste(const Args& args)
{
    const CliOptions options = parseOptions(args, { "dir", "category" });
    const std::string category = categoryOption(options);
    if (!options.error.empty() || options.positional.size() != 1 || !options.has("dir") || category.empty()) {
        std::fprintf(stderr,
                     "tabelix paste: %s\nusage: tabelix paste TEXTFILE --dir DIR [--category J1|J2|J3]\n",
                     options.error.empty() ? "one text file, a folder and a category J1, J2 or J3"
                                           : options.error.c_str());
        return 2;
    }

    std::string utf8;
    if (!readWholeFile(options.positional[0], utf8)) {
        std::fprintf(stderr, "tabelix: cannot read '%s'\n", options.positional[0].c_str());
        return 1;
    }
    std::string folder = options.get("dir");
    if (folder.empty() || folder.back() != '/')
        folder += '/';

    StderrNotifier notifier;
    SeasonSession session(toCp932(folder), defaultFileWriter(), notifier);
    session.category = toCp932(category);
    const BuildResult built = session.pasteConverted(pasteTextFromUtf8(utf8));
    reportSkippedRows(session.season);
    // Any message means the text did not reach its season file.
    if (!built.built() || notifier.count > 0 || session.settings.ResultsFile.empty())
        return 1;
    std::printf("%s\n", toUtf8(session.settings.ResultsFile).c_str());
    return 0;
}

} // namespace tabelix::cli
