/*
 * Entry point of the tabelix command-line tool. It looks the first argument up in a fixed table of
 * commands and runs the matching handler on the remaining words. Help is answered from that table,
 * for the whole tool or for one command, before any handler runs. In builds with a separate
 * picture helper, drawing commands are handed to that program through execv instead of running
 * here. Usage errors exit with 2 and help requests with 0.
 */
#include "cli/CliSeason.h"
#include "cli/Commands.h"

#ifdef TABELIX_WITH_PICTURES
#include "ui/RuntimeDirWarning.h"
#endif

#include <cstdio>
#include <cstring>
#include <string>

#ifdef TABELIX_PICTURES_HELPER
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <unistd.h>
#endif

namespace {

// One table entry. The usage text is printed after "tabelix " and may span several lines with its
// own indentation.
struct Command {
    const char* name;
    int (*run)(const tabelix::cli::Args&);
    const char* usage;
    const char* summary; // what the command does, for --help
};

// The order of this table is the order of the usage listing.
const Command commands[] = {
    { "standings", tabelix::cli::runStandings, "standings FILE [--category J1|J2|J3] [--group NAME]",
      "Prints the table after the last matchday of a results file." },
    { "paste", tabelix::cli::runPaste, "paste TEXTFILE --dir DIR [--category J1|J2|J3]",
      "Stores a pasted match list into the season file of the program folder DIR." },
    { "demo", tabelix::cli::runDemo, "demo DIR",
      "Writes an invented season and its settings into a folder without them." },
    { "view", tabelix::cli::runView,
      "view N FILE [--category J1|J2|J3] [--group NAME] [--base-team NAME] [--matchday M]\n"
      "       [--format text|csv|json|svg|png|jpg] [--out PATH] [--encoding utf-8|cp932] [--predictions FILE.jsm]\n"
      "       [--base-team-wins NAME]",
      "Writes grid 1 of view N as text, CSV, JSON or a picture." },
    { "chart", tabelix::cli::runChart,
      "chart rank|points|goal-difference|outlook FILE [--category J1|J2|J3] [--group NAME] [--base-team NAME]\n"
      "       [--after-matchday M] [--format png|svg] [--out PATH] [--width W] [--height H]\n"
      "       [--possible-points yes|no] [--predictions FILE.jsm] [--base-team-wins NAME]\n"
      "  tabelix chart calibration FOLDER [--category J1|J2|J3] [--stages 1/3,1/2,2/3] [--seasons N] [--seed S]\n"
      "       [--threads T] [--events positions|zones] [--format png|svg] [--out PATH] [--width W] [--height H]",
      "Draws a chart of the season, or the reliability diagram of a back-test of a folder, as PNG or SVG." },
    { "open-matches", tabelix::cli::runOpenMatches, "open-matches FILE [--category J1|J2|J3] [--group NAME]",
      "Prints every match without a result, as the prediction window copies them." },
    { "predict", tabelix::cli::runPredict,
      "predict FILE --dir DIR --base-team-wins NAME [--category J1|J2|J3] [--group NAME]",
      "Lets a team win all its open matches and saves the predictions into DIR." },
    { "outlook", tabelix::cli::runOutlook,
      "outlook FILE [--category J1|J2|J3] [--after-matchday M] [--seasons N] [--seed S] [--threads T]\n"
      "       [--predictions FILE.jsm] [--rules standard|2020] [--format text|json]",
      "Prints the official order, the best and worst final positions and their chances." },
    { "backtest", tabelix::cli::runBacktest,
      "backtest FOLDER [--category J1|J2|J3] [--stages 1/3,1/2,2/3] [--seasons N] [--seed S] [--threads T]\n"
      "       [--format text|json]",
      "Scores the outlook's chances on the finished seasons of a folder against simple baselines." },
};

void printUsage(std::FILE* out)
{
    std::fprintf(out, "usage:\n");
    for (const auto& c : commands)
        std::fprintf(out, "  tabelix %s\n", c.usage);
    std::fprintf(out, "Each command takes --help.\n");
}

// Whether the arguments ask for help: --help or -h where an option's name may
// stand (every other option takes a value, which may be any text).
bool asksForHelp(int argc, char** argv)
{
    // Starts at 2 so that only the command's own arguments are scanned, not its name.
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
        // Every "--name" word is taken to carry a value, which is skipped. In "view 3 f --out
        // --help" the --help is the output path, not a help request. A bare "--" skips nothing.
        if (std::strncmp(argv[i], "--", 2) == 0 && argv[i][2] != '\0')
            ++i;
    }
    return false;
}

#ifdef TABELIX_PICTURES_HELPER
// The commands that draw: every chart, and a view as SVG, PNG or JPEG. A view
// whose options the helper then refuses is refused there with the same
// message, so a wider test than the view's own reading does no harm.
bool drawsPicture(int argc, char** argv)
{
    if (std::strcmp(argv[1], "chart") == 0)
        return true;
    // Runs only for view. It checks each word that has a following word, so "view 1 f --format
    // png" goes to the helper while "--format csv" stays here.
    for (int i = 2; std::strcmp(argv[1], "view") == 0 && i + 1 < argc; ++i) {
        const std::string format = argv[i + 1];
        if (std::strcmp(argv[i], "--format") == 0 && (format == "png" || format == "jpg" || format == "svg"))
            return true;
    }
    return false;
}

// Runs the command in the picture helper, found beside this program (the
// build folder) or in the libexec folder of an installation; returns only
// when that fails.
int runInPicturesHelper(char** argv)
{
    const char* helper = TABELIX_PICTURES_HELPER;
    std::error_code error;
    // Reads this program's own path through the Linux /proc link. If that fails, error stays set
    // and no candidate is tried.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    // The helper beside the program is tried before the installed one.
    for (const std::filesystem::path& candidate : { folder / helper, folder / TABELIX_INSTALLED_HELPER_DIR / helper }) {
        if (!error && ::access(candidate.c_str(), X_OK) == 0) {
            ::execv(candidate.c_str(), argv);
            std::fprintf(stderr, "tabelix %s: cannot run %s: %s\n", argv[1], candidate.c_str(), std::strerror(errno));
            return 1;
        }
    }
    // Reached when no candidate is executable or the program's own path could not be read.
    std::fprintf(stderr, "tabelix %s: the picture program %s is not installed\n", argv[1], helper);
    return 1;
}
#endif

} // namespace

int main(int argc, char** argv)
{
#ifdef TABELIX_WITH_PICTURES
    tabelix::hideRuntimeDirWarning();
#endif
    if (argc < 2) {
        printUsage(stderr);
        return 2;
    }
    // "help" works only as the first word. A command's own help needs --help or -h among its
    // arguments.
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "help") == 0) {
        printUsage(stdout);
        return 0;
    }
    for (const auto& c : commands) {
        if (std::strcmp(argv[1], c.name) != 0)
            continue;
        // Help is answered before the picture hand-off, so a help request never starts the helper.
        if (asksForHelp(argc, argv)) {
            std::printf("usage: tabelix %s\n%s\n", c.usage, c.summary);
            return 0;
        }
#ifdef TABELIX_PICTURES_HELPER
        if (drawsPicture(argc, argv))
            return runInPicturesHelper(argv);
#endif
        const tabelix::cli::Args args(argv + 2, argv + argc);
        // The command name is registered before the handler runs, for code that names the command
        // in its messages.
        tabelix::cli::startCommand(c.name, args);
        return c.run(args);
    }
    // An unknown command exits with 2, like any other usage error, and is followed by the full
    // listing.
    std::fprintf(stderr, "tabelix: unknown command '%s'\n", argv[1]);
    printUsage(stderr);
    return 2;
}
