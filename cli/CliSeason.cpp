#include "cli/CliSeason.h"

#include "outlook/SeasonOutlook.h"
#include "outlook/ZoneFile.h"
#include "season/AtomicFile.h"
#include "season/BuildSeason.h"
#include "season/CompetitionGroup.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/FolderLock.h"
#include "season/Season.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabelix::cli {

namespace {

// The captions the core gives messages about the table it builds: names of
// its own, which mean nothing to a user.
bool internalCaption(const std::string& caption)
{
    return caption.empty() || caption == "GameL->Count" || caption == "TeamL->Count" || caption == "ERR"
        || caption == "Non";
}

// The path a caption names, in the bytes the user gave it: the core passes
// paths through code page 932, which would turn other characters into "?".
// Empty when the caption names none of the command's arguments.
std::string argumentPath(const std::string& caption)
{
    std::string best;
    size_t bestLength = 0;
    for (const std::string& argument : toolContext().arguments) {
        if (argument.empty())
            continue;
        const std::string cp932 = toCp932(argument);
        if (caption == cp932)
            return argument;
        // A file inside a folder given as an argument: folder + name.
        const std::string folder = argument.back() == '/' ? argument : argument + '/';
        const std::string folderCp932 = toCp932(folder);
        if (caption.starts_with(folderCp932) && folderCp932.size() > bestLength) {
            bestLength = folderCp932.size();
            best = folder + toUtf8(std::string_view(caption).substr(folderCp932.size()));
        }
    }
    return best;
}

// One line for a message of the core: the command, the file, the reason,
// and the program's own text.
std::string toolMessage(const std::string& text, const std::string& caption, int error)
{
    const ToolContext& context = toolContext();
    std::string where;
    std::string after;
    if (internalCaption(caption))
        where = context.file;
    else if (where = argumentPath(caption); where.empty()) {
        if (caption.find('/') != std::string::npos)
            where = toUtf8(caption);
        else
            after = " (" + toUtf8(caption) + ")";
    }

    std::string reason;
    if (text == jp("INP-OPEN出来ません") || text == jp("DATA-FL  OPEN不可")) {
        const std::string problem = where.empty() ? std::string() : readProblem(where);
        reason = "cannot read" + (problem.empty() ? std::string() : ": " + problem);
    } else if (text == jp("ファイルに書き込めません") || text == jp("予想ファイル　OPEN不可")) {
        reason = "cannot write" + (error != 0 ? std::string(": ") + std::strerror(error) : std::string());
    } else if (text == jp("登録がゼロ件です。")) {
        reason = caption == "TeamL->Count" ? "the rows of " + context.category + " give no team"
                                           : "no row of " + context.category;
    }
    std::string line = toolName() + ": ";
    if (!where.empty())
        line += where + ": ";
    if (reason.empty())
        return line + toUtf8(text) + after;
    return line + reason + " (" + toUtf8(text) + ")" + after;
}

void writeStderr(const std::string& line)
{
    const std::string shown = ::isatty(STDERR_FILENO) ? escapedForTerminal(line) : line;
    std::fwrite(shown.data(), 1, shown.size(), stderr);
    std::fputc('\n', stderr);
}

// Why a group cannot be built: the season has no groups, or not this one.
void reportGroups(const Season& season, const std::string& asked)
{
    const std::string& file = toolContext().file;
    const std::string& category = toolContext().category;
    if (season.groups.empty()) {
        writeStderr(toolName() + ": " + file + ": " + category + " of " + toUtf8(season.seasonYear)
                    + " is not played in groups");
        return;
    }
    std::string known;
    for (const std::string& group : season.groups)
        known += (known.empty() ? "" : ", ") + toUtf8(group);
    writeStderr(toolName() + ": " + file + ": no group " + asked + " in " + category + " (groups: " + known + ")");
}

} // namespace

std::string readProblem(const std::string& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return std::strerror(errno);
    if (S_ISDIR(info.st_mode))
        return "is a folder";
    if (!S_ISREG(info.st_mode))
        return "not a regular file";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    return {};
}

ToolContext& toolContext()
{
    static ToolContext context;
    return context;
}

void startCommand(const char* command, const Args& args)
{
    ToolContext& context = toolContext();
    context.command = command;
    context.arguments = args;
    // Every option takes a value; the rest are the command's positional
    // arguments, of which view and chart read the second as their file.
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].size() > 2 && args[i].starts_with("--")) {
            if (args[i] == "--category" && i + 1 < args.size())
                context.category = args[i + 1];
            ++i;
            continue;
        }
        positional.push_back(args[i]);
    }
    const size_t fileAt = context.command == "view" || context.command == "chart" ? 1 : 0;
    if (context.command != "demo" && fileAt < positional.size())
        context.file = positional[fileAt];
}

std::string toolName()
{
    const std::string& command = toolContext().command;
    return command.empty() ? std::string("tabelix") : "tabelix " + command;
}

std::string escapedForTerminal(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    const auto escape = [&out](unsigned char c) {
        static const char digits[] = "0123456789abcdef";
        out += "\\x";
        out += digits[c >> 4];
        out += digits[c & 0xF];
    };
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const bool lineEnd = c == '\n' || (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n');
        if ((c < 0x20 && c != '\t' && !lineEnd) || c == 0x7F) {
            escape(c);
        } else if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80
                   && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // A C1 control (U+0080 to U+009F) is as live on a terminal.
            escape(c);
            escape(static_cast<unsigned char>(utf8[++i]));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void StderrNotifier::messageBox(const std::string& text, const std::string& caption)
{
    const int error = errno;
    ++count;
    writeStderr(toolMessage(text, caption, error));
}

void useZoneTableBeside(const std::string& resultsFile)
{
    const size_t slash = resultsFile.rfind('/');
    outlook::useZoneFolder(slash == std::string::npos ? std::string("./") : resultsFile.substr(0, slash + 1));
}

void reportRefusedZones(const Season& season)
{
    for (const std::string& line :
         outlook::refusedZoneLines(outlook::zoneFolder(), season.competition, outlook::seasonYear(season),
                                   static_cast<int>(season.teams.size())))
        writeStderr(toolName() + ": " + toUtf8(line));
}

int loadSeason(const std::string& path, const std::string& categoryUtf8, Season& season)
{
    StderrNotifier notifier;
    clearSeason(season);
    useZoneTableBeside(path);
    // Read as the program reads its results file.
    if (readTableFile(path, toCp932(path), notifier, season.tableText) != 0)
        return -1;
    const BuildResult built = buildSeason(season, toCp932(categoryUtf8), notifier);
    if (built.built() && season.teams.empty()) {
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
    writeStderr(toolName() + ": " + (lock.busy() ? folder : lock.path()) + ": " + toUtf8(lock.message()));
    return false;
}

void reportSkippedRows(const Season& season)
{
    if (season.skippedRows > 0)
        std::fprintf(stderr, "%s: %d rows skipped: matchday number outside 1..%d\n", toolName().c_str(),
                     season.skippedRows, Season::MaxMatchday);
}

int applyGroupOption(const CliOptions& options, Season& season, int32_t* latestMatchday)
{
    if (!options.has("group"))
        return 0;
    const std::string asked = groupName(toCp932(options.get("group")));
    const auto& groups = season.groups;
    if (asked.empty() || std::find(groups.begin(), groups.end(), asked) == groups.end()) {
        reportGroups(season, options.get("group"));
        return 1;
    }
    StderrNotifier notifier;
    const BuildResult built = buildSeason(season, toCp932(categoryOption(options)), notifier, asked);
    if (!built.built())
        return 1;
    if (latestMatchday)
        *latestMatchday = built.latestMatchday;
    return 0;
}

int openSeason(const Args& args, const SeasonCommand& command, CliOptions& options, Season& season)
{
    std::vector<std::string> known = command.options;
    known.push_back("category");
    known.push_back("group");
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
    if (built != 0)
        return 1;
    return applyGroupOption(options, season);
}

int writeStdout(const std::string& bytes, const char* command)
{
    // A team name may hold control characters; on a terminal they would
    // act instead of showing. A file or a pipe gets the bytes.
    const bool terminal = ::isatty(STDOUT_FILENO) != 0;
    const std::string escaped = terminal ? escapedForTerminal(bytes) : std::string();
    const std::string& shown = terminal ? escaped : bytes;
    if (std::fwrite(shown.data(), 1, shown.size(), stdout) != shown.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tabelix %s: cannot write the output: %s\n", command, std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace tabelix::cli
