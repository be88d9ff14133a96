/*
 * Stores a text file of pasted matches into the season data of a program folder. It checks the
 * options, locks the folder, then has a SeasonSession over that folder parse and store the file,
 * with messages going to stderr. Skipped rows are reported whether or not the store succeeds. On
 * success it prints the results file name from the session's settings.
 */
#include "cli/Commands.h"

#include "cli/CliOptions.h"
#include "cli/CliSeason.h"
#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/FolderLock.h"
#include "season/Season.h"
#include "season/SeasonSession.h"
#include "season/Settings.h"

#include <cstdio>

namespace tabelix::cli {

int runPaste(const Args& args)
{
    const CliOptions options = parseOptions(args, { "dir", "category" });
    const std::string category = categoryOption(options);
    // Exit status 2 marks a usage error, apart from 1 for a failing run. The parser's own error is
    // shown in place of the generic message when there is one.
    if (!options.error.empty() || options.positional.size() != 1 || options.get("dir").empty() || category.empty()) {
        std::fprintf(stderr, "tabelix paste: %s\nusage: tabelix paste TEXTFILE --dir DIR [--category J1|J2|J3]\n",
                     options.error.empty() ? "one text file, a folder and a category J1, J2 or J3"
                                           : options.error.c_str());
        return 2;
    }

    std::string folder = options.get("dir");
    // The check above ensures --dir is not empty before back() reads its last character. The
    // trailing slash lets file names be appended to the folder.
    if (folder.back() != '/')
        folder += '/';
    FolderLock lock;
    if (!lockFolder(lock, folder))
        return 1;

    StderrNotifier notifier;
    SeasonSession session(folder, defaultFileWriter(), notifier);
    // The session holds texts in CP932, so the UTF-8 category is converted first.
    session.category = toCp932(category);
    const BuildResult built = session.pasteFile(options.positional[0]);
    // This runs before the stored check, so skipped rows are shown even when nothing was stored.
    reportSkippedRows(session.season);
    if (!built.stored)
        return 1;
    std::printf("%s\n", toUtf8(session.settings.resultsFile).c_str());
    return 0;
}

} // namespace tabelix::cli
