#pragma once

#include "cli/CliOptions.h"
#include "season/Notifier.h"

#include <string>
#include <vector>

namespace tabelix {
class FolderLock;
struct Season;
} // namespace tabelix

namespace tabelix::cli {

// Messages go to stderr as UTF-8: "tabelix: text (caption)".
class StderrNotifier : public Notifier {
public:
    void messageBox(const std::string& text, const std::string& caption) override;
    int count = 0;
};

// The outlook views and the charts take the user's zone table that lies
// beside the results file, as the window takes the one in its folder.
void useZoneTableBeside(const std::string& resultsFile);

// Reads a results file (a UTF-8 path) as the program loads its results file
// and builds the category's season, storing nothing. Messages go to stderr.
// 0 when a season was built, -1 otherwise.
int loadSeason(const std::string& path, const std::string& categoryUtf8, Season& season);

// Tells on stderr how many accepted rows had a matchday outside 1..999.
void reportSkippedRows(const Season& season);

// A command that reads one results file and a category.
struct SeasonCommand {
    const char* name; // "standings"
    const char* usage; // what follows the name in the usage line
    const char* needs; // said when the arguments are off
    std::vector<std::string> options; // known options besides --category
    std::vector<std::string> required; // options that must be given
};

// Reads the command's arguments and builds its season, telling on stderr how
// many rows were skipped. 0 when built; 2 after printing the usage when the
// arguments are off; 1 when the season could not be built.
int openSeason(const Args& args, const SeasonCommand& command, CliOptions& options, Season& season);

// Takes the program folder's writer lock for a command that writes into
// `folder`, waiting a few seconds for another copy of the program to finish.
// False after telling on stderr that the folder is in use or that its lock
// file cannot be used, and why.
bool lockFolder(FolderLock& lock, const std::string& folder);

// Writes bytes to stdout; 1 after telling on stderr when that fails, else 0.
int writeStdout(const std::string& bytes, const char* command);

} // namespace tabelix::cli
