#include "cli/Commands.h"

#include <cstdio>
#include <cstring>
#include <string>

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
};

void printUsage()
{
    std::fprintf(stderr, "usage:\n");
    for (const auto& c : commands)
        std::fprintf(stderr, "  tabelix %s\n", c.usage);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        printUsage();
        return 2;
    }
    for (const auto& c : commands) {
        if (std::strcmp(argv[1], c.name) == 0)
            return c.run(tabelix::cli::Args(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "tabelix: unknown command '%s'\n", argv[1]);
    printUsage();
    return 2;
}
