#include "cli/CliSeason.h"

#include "outlook/ZoneFile.h"
#include "season/AtomicFile.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/FolderLock.h"
#include "season/Season.h"

#include <cstdio>

namespace tabelix::cli {

void StderrNotifier::messageBox(const std::string& text, const std::string& caption)
{
    ++count;
    std::fprintf(stderr, "tabelix: %s (%s)\n", toUtf8(text).c_str(), toUtf8(caption).c_str());
}

void useZoneTableBeside(const std::string& resultsFile)
{
    const size_t slash = resultsFile.rfind('/');
    outlook::useZoneFolder(slash == std::string::npos ? std::string("./") : resultsFile.substr(0, slash + 1));
}

int loadSeason(const std::string& path, const std::string& categoryUtf8, Season& season)
{
    StderrNotifier notifier;
    ClearSeason(season);
    useZoneTableBeside(path);
    // Read as the program reads its results file.
    if (ReadTableFile(path, toCp932(path), notifier, season.TableText) != 0)
        return -1;
    const BuildResult built = BuildSeason(season, toCp932(categoryUtf8), notifier);
    if (built.built() && season.TeamL.empty()) {
        // Rows without team data (years before 2000) give no table to show.
        notifier.messageBox(jp("登録がゼロ件です。"), "TeamL->Count");
        return -1;
    }
    return built.status;
}

bool lockFolder(FolderLock& lock, const std::string& folder)
{
    constexpr int WaitMilliseconds = 5000;
    if (lock.acquire(folder, WaitMilliseconds))
        return true;
    // A lock file that cannot be used is named itself; a busy folder is the folder.
    std::fprintf(stderr, "tabelix: %s (%s)\n", toUtf8(lock.message()).c_str(),
                 lock.busy() ? folder.c_str() : lock.path().c_str());
    return false;
}

void reportSkippedRows(const Season& season)
{
    if (season.SkippedRows > 0)
        std::fprintf(stderr, "tabelix: %d rows skipped: matchday number outside 1..%d\n", season.SkippedRows,
                     Season::MaxMatchday);
}

int openSeason(const Args& args, const SeasonCommand& command, CliOptions& options, Season& season)
{
    std::vector<std::string> known = command.options;
    known.push_back("category");
    options = parseOptions(args, known);
    const std::string category = categoryOption(options);
    bool usable = options.error.empty() && options.positional.size() == 1 && !category.empty();
    for (const std::string& name : command.required)
        usable = usable && !options.get(name).empty();
    if (!usable) {
        std::fprintf(stderr, "tabelix %s: %s\nusage: tabelix %s %s\n", command.name,
                     options.error.empty() ? command.needs : options.error.c_str(), command.name, command.usage);
        return 2;
    }
    const int built = loadSeason(options.positional[0], category, season);
    reportSkippedRows(season);
    return built == 0 ? 0 : 1;
}

int writeStdout(const std::string& bytes, const char* command)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tabelix %s: cannot write the output\n", command);
        return 1;
    }
    return 0;
}

} // namespace tabelix::cli
