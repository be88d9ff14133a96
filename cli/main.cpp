#include "cli/Commands.h"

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

struct Command {
    const char* name;
    int (*run)(const tabelix::cli::Args&);
    const char* usage;
};

const Command commands[] = {
    { "standings", tabelix::cli::runStandings, "standings FILE [--category J1|J2|J3]" },
    { "paste", tabelix::cli::runPaste, "paste TEXTFILE --dir DIR [--category J1|J2|J3]" },
    { "demo", tabelix::cli::runDemo, "demo DIR" },
    { "view", tabelix::cli::runView,
      "view N FILE [--category J1|J2|J3] [--base-team NAME] [--matchday M] [--format text|csv|json|svg|png|jpg]\n"
      "       [--out PATH] [--encoding utf-8|cp932] [--predictions FILE.jsm] [--base-team-wins NAME]" },
    { "chart", tabelix::cli::runChart,
      "chart rank|points|goal-difference|outlook FILE [--category J1|J2|J3] [--base-team NAME]\n"
      "       [--after-matchday M] [--format png|svg] [--out PATH] [--width W] [--height H]\n"
      "       [--possible-points yes|no] [--predictions FILE.jsm] [--base-team-wins NAME]" },
    { "open-matches", tabelix::cli::runOpenMatches, "open-matches FILE [--category J1|J2|J3]" },
    { "predict", tabelix::cli::runPredict, "predict FILE --dir DIR --base-team-wins NAME [--category J1|J2|J3]" },
    { "outlook", tabelix::cli::runOutlook,
      "outlook FILE [--category J1|J2|J3] [--after-matchday M] [--seasons N] [--seed S] [--threads T]\n"
      "       [--predictions FILE.jsm] [--rules standard|2020] [--format text|json]" },
    { "backtest", tabelix::cli::runBacktest,
      "backtest FOLDER [--category J1|J2|J3] [--stages 1/3,1/2,2/3] [--seasons N] [--seed S] [--threads T]\n"
      "       [--format text|json]" },
};

void printUsage()
{
    std::fprintf(stderr, "usage:\n");
    for (const auto& c : commands)
        std::fprintf(stderr, "  tabelix %s\n", c.usage);
}

#ifdef TABELIX_PICTURES_HELPER
// The commands that draw: every chart, and a view as SVG, PNG or JPEG. A view
// whose options the helper then refuses is refused there with the same
// message, so a wider test than the view's own reading does no harm.
bool drawsPicture(int argc, char** argv)
{
    if (std::strcmp(argv[1], "chart") == 0)
        return true;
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
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const std::filesystem::path& candidate : { folder / helper, folder / TABELIX_INSTALLED_HELPER_DIR / helper }) {
        if (!error && ::access(candidate.c_str(), X_OK) == 0) {
            ::execv(candidate.c_str(), argv);
            std::fprintf(stderr, "tabelix %s: cannot run %s: %s\n", argv[1], candidate.c_str(), std::strerror(errno));
            return 1;
        }
    }
    std::fprintf(stderr, "tabelix %s: the picture program %s is not installed\n", argv[1], helper);
    return 1;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        printUsage();
        return 2;
    }
#ifdef TABELIX_PICTURES_HELPER
    if (drawsPicture(argc, argv))
        return runInPicturesHelper(argv);
#endif
    for (const auto& c : commands) {
        if (std::strcmp(argv[1], c.name) == 0)
            return c.run(tabelix::cli::Args(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "tabelix: unknown command '%s'\n", argv[1]);
    printUsage();
    return 2;
}
