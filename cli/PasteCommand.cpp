#include "cli/Commands.h"

#include "season/AtomicFile.h"
#include "cli/CliOptions.h"
#include "cli/CliSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/FolderLock.h"
#include "season/InputLimits.h"
#include "season/Season.h"
#include "season/SeasonSession.h"
#include "season/Settings.h"

#include <cstdio>
#include <filesystem>

namespace tabelix::cli {

int runPaste(const Args& args)
{
    const CliOptions options = parseOptions(args, { "dir", "category" });
    const std::string category = categoryOption(options);
    if (!options.error.empty() || options.positional.size() != 1 || options.get("dir").empty() || category.empty()) {
        std::fprintf(stderr, "tabelix paste: %s\nusage: tabelix paste TEXTFILE --dir DIR [--category J1|J2|J3]\n",
                     options.error.empty() ? "one text file, a folder and a category J1, J2 or J3"
                                           : options.error.c_str());
        return 2;
    }

    // The limit applies to the table text stored, not to the UTF-8 text: a
    // UTF-8 text takes up to three bytes for each byte it gives.
    std::string utf8;
    if (!readWholeFile(options.positional[0], utf8, 3 * MaxTableBytes + 3)) {
        std::error_code error;
        if (std::filesystem::file_size(options.positional[0], error) > 3 * MaxTableBytes + 3 && !error)
            std::fprintf(stderr, "tabelix paste: %s: 表が大きすぎます（64MBまで）\n", options.positional[0].c_str());
        else
            std::fprintf(stderr, "tabelix paste: %s: cannot read: %s\n", options.positional[0].c_str(),
                         readProblem(options.positional[0]).c_str());
        return 1;
    }
    std::string folder = options.get("dir");
    if (folder.back() != '/')
        folder += '/';
    FolderLock lock;
    if (!lockFolder(lock, folder))
        return 1;

    StderrNotifier notifier;
    SeasonSession session(folder, defaultFileWriter(), notifier);
    session.category = toCp932(category);
    const BuildResult built = session.pasteConverted(pasteTextFromUtf8(utf8));
    reportSkippedRows(session.season);
    if (!built.stored)
        return 1;
    std::printf("%s\n", toUtf8(session.settings.ResultsFile).c_str());
    return 0;
}

} // namespace tabelix::cli
