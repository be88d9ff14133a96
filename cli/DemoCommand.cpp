/*
 * Creates a demo folder under the folder's writer lock. It first checks that neither the year's
 * demo results file nor the settings file exists, then writes the generated table and a settings
 * file naming it, and prints the results file's path. The year comes from the local clock, so the
 * file name and the table follow the day the command runs.
 */
#include "cli/Commands.h"

#include "cli/CliSeason.h"
#include "cli/DemoSeason.h"
#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/FolderLock.h"
#include "season/Settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace tabelix::cli {

int runDemo(const Args& args)
{
    if (args.size() != 1 || args[0].empty()) {
        std::fprintf(stderr, "usage: tabelix demo DIR\n");
        return 2;
    }
    std::string folder = args[0];
    // Adds a trailing slash so that plain concatenation below forms paths; args[0] was checked
    // non-empty, so back() is valid.
    if (folder.back() != '/')
        folder += '/';
    FolderLock lock;
    if (!lockFolder(lock, folder))
        return 1;

    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    const int year = local.tm_year + 1900;

    const std::string name = demoFileName(year);
    // The demo replaces nothing: a season pasted or a settings file kept
    // there is the user's. Every file is checked before any is written.
    for (const std::string& file : { folder + name, folder + SettingsFileName }) {
        struct stat info { };
        // lstat, not stat: a symbolic link, even a dangling one, counts as an existing file and is
        // never written through.
        if (::lstat(file.c_str(), &info) == 0) {
            std::fprintf(stderr, "tabelix demo: '%s' exists; the demo replaces no file\n", file.c_str());
            return 1;
        }
        if (errno != ENOENT) {
            std::fprintf(stderr, "tabelix demo: cannot look at '%s': %s\n", file.c_str(), std::strerror(errno));
            return 1;
        }
    }
    // Cleared so that a writer failure which sets no errno is reported as an unknown reason, not
    // as a stale error.
    errno = 0;
    if (!defaultFileWriter().writeFile(folder + name, demoTable(year))) {
        const int error = errno;
        std::fprintf(stderr, "tabelix demo: %s: cannot write: %s (ファイルに書き込めません)\n", (folder + name).c_str(),
                     error != 0 ? std::strerror(error) : "unknown reason");
        return 1;
    }
    StderrNotifier notifier;
    Settings settings;
    settings.resultsFile = name;
    settings.baseTeam = "Non";
    if (writeSettingsFile(folder, settings, defaultFileWriter(), notifier) != 0)
        return 1;
    std::printf("%s%s\n", folder.c_str(), name.c_str());
    return 0;
}

} // namespace tabelix::cli
