#pragma once

#include "cli/CliOptions.h"
#include "season/Notifier.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tabelix {
class FolderLock;
struct Season;
} // namespace tabelix

namespace tabelix::cli {

// What the running command works on, for its messages: set from the
// arguments before the command runs.
struct ToolContext {
    std::string command; // "view"; empty until a command is chosen
    std::vector<std::string> arguments; // as given, in the system's bytes
    std::string file; // the file the command reads, as given
    std::string category = "J1";
};
ToolContext& toolContext();

// Fills the context for a command and its arguments.
void startCommand(const char* command, const Args& args);

// Why a file cannot be read, as the system says it ("No such file or
// directory", "is a folder"); empty when it can be opened.
std::string readProblem(const std::string& path);

// "tabelix view", or "tabelix" before a command is chosen.
std::string toolName();

// The text as a terminal should show it: control characters (C0 but TAB
// and line ends, DEL, C1) written as "\x1b"; other texts stay as they are.
std::string escapedForTerminal(const std::string& utf8);

// Messages go to stderr as UTF-8, one a line: "tabelix COMMAND: FILE:
// reason (the program's own message)". Paths are printed in the system's
// bytes as the user gave them; the program's internal captions never show.
class StderrNotifier : public Notifier {
public:
    void messageBox(const std::string& text, const std::string& caption) override;
    int count = 0;
};

// The outlook views and the charts take the user's zone table that lies
// beside the results file, as the window takes the one in its folder.
void useZoneTableBeside(const std::string& resultsFile);

// Tells on stderr, a line each, which lines of the user's zone table for the
// season's category and year were refused.
void reportRefusedZones(const Season& season);

// Reads a results file (a UTF-8 path) as the program loads its results file
// and builds the category's season, storing nothing. Messages go to stderr.
// 0 when a season was built, -1 otherwise.
int loadSeason(const std::string& path, const std::string& categoryUtf8, Season& season);

// Tells on stderr how many accepted rows had a matchday outside 1..999.
void reportSkippedRows(const Season& season);

// The --group option of every command that loads a season: without it the
// season stays as built; with it ("east", "WEST-A", any case or width) only
// that group's rows build, as a league of its own. 0 when the season is
// ready, with `latestMatchday` (when given) set to the build's; 1 after
// telling on stderr that the season is not played in groups or has no such
// group, naming the groups it has.
int applyGroupOption(const CliOptions& options, Season& season, int32_t* latestMatchday = nullptr);

// A command that reads one results file and a category.
struct SeasonCommand {
    const char* name; // "standings"
    const char* usage; // what follows the name in the usage line
    const char* needs; // said when the arguments are off
    std::vector<std::string> options; // known options besides --category
    std::vector<std::string> required; // options that must be given
};

// Reads the command's arguments and builds its season (one group with
// --group, which every such command takes), telling on stderr how many rows
// were skipped. 0 when built; 2 after printing the usage when the arguments
// are off; 1 when the season or the group could not be built.
int openSeason(const Args& args, const SeasonCommand& command, CliOptions& options, Season& season);

// Takes the program folder's writer lock for a command that writes into
// `folder`, waiting a few seconds for another copy of the program to finish.
// False after telling on stderr that the folder is in use or that its lock
// file cannot be used, and why.
bool lockFolder(FolderLock& lock, const std::string& folder);

// Writes bytes to stdout, escaped for a terminal when stdout is one; 1 after
// telling on stderr when that fails, else 0.
int writeStdout(const std::string& bytes, const char* command);

} // namespace tabelix::cli
