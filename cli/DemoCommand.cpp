#include "cli/Commands.h"

#include "season/AtomicFile.h"
#include "cli/CliSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "cli/DemoSeason.h"
#include "season/FolderLock.h"
#include "season/Settings.h"

#include <cstdio>
#include <ctime>

namespace tabelix::cli {

int runDemo(const Args& args)
{
    if (args.size() != 1 || args[0].empty()) {
        std::fprintf(stderr, "usage: tabelix demo DIR\n");
        return 2;
    }
    std::string folder = args[0];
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
    if (!defaultFileWriter().writeFile(folder + name, demoTable(year))) {
        std::fprintf(stderr, "tabelix: %s (%s)\n", "ファイルに書き込めません", (folder + name).c_str());
        return 1;
    }
    StderrNotifier notifier;
    Settings settings;
    settings.ResultsFile = name;
    settings.BaseTeam = "Non";
    if (WriteSettings(folder, settings, defaultFileWriter(), notifier) != 0)
        return 1;
    std::printf("%s%s\n", folder.c_str(), name.c_str());
    return 0;
}

} // namespace tabelix::cli
