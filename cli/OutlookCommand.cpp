/*
 * Runs the outlook command. It loads one category's season (or one group of it), checks the
 * numeric and choice options and optionally plays in predicted results. It then computes the
 * standings with each team's proven or bounded rank range and, unless --seasons is 0, simulates
 * the rest for position and zone chances. Ctrl+C sets one shared flag that both the exact search's
 * deadline and the simulation watch; once it is set, nothing is printed and the exit code is 130.
 * The result goes to stdout as tab-separated text or as one JSON object.
 */
#include "cli/Commands.h"

#include "cli/CliSeason.h"
#include "cli/PredictionOptions.h"
#include "outlook/SeasonOutlook.h"
#include "outlook/SimulationStore.h"
#include "outlook/ZoneChances.h"
#include "outlook/ZoneFile.h"
#include "output/JsonExport.h"
#include "season/BuildSeason.h"
#include "season/CompetitionGroup.h"
#include "season/Cp932.h"
#include "season/Season.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace tabelix::cli {

namespace {

using namespace outlook;

// The most seasons one run simulates: a few minutes on a common machine.
constexpr long long MaxSeasons = 100000000;

// Set by Ctrl+C: the simulation's workers and the exact searches stop.
std::atomic<bool> g_interrupted { false };
// A signal handler may only touch lock-free atomics, so the build fails where this one is not
// lock-free.
static_assert(std::atomic<bool>::is_always_lock_free);

// C linkage so that sigaction can use it as a handler. It only sets the flag and leaves all work
// to the code that polls it.
extern "C" void onInterrupt(int)
{
    g_interrupted.store(true);
}

// Progress on stderr when it is a terminal, in whole percent.
void showProgress(int64_t done, int64_t total)
{
    // Kept between calls so that the line is redrawn only when the whole percent changes. It is
    // never reset, so it serves a single run.
    static int shown = -1;
    // total must be positive. For example, 2500000 of 10000000 gives 25; the carriage return
    // rewrites the same line.
    const int percent = static_cast<int>(100 * done / total);
    if (percent == shown)
        return;
    shown = percent;
    std::fprintf(stderr, "\rtabelix outlook: %3d%% of %lld seasons", percent, static_cast<long long>(total));
    // The final call ends the line, so later messages start on a fresh one.
    if (done == total)
        std::fputc('\n', stderr);
    std::fflush(stderr);
}

// A range the exact search could not finish in its time carries a mark.
std::string rankCell(int position, bool proven)
{
    // For example, a best rank of 3 that is not proven gives "3*".
    return std::to_string(position) + (proven ? "" : "*");
}

constexpr const char* Usage =
    "FILE [--category J1|J2|J3] [--group NAME] [--after-matchday M] [--seasons N] [--seed S] [--threads T]\n"
    "                   [--predictions FILE.jsm] [--rules standard|2020] [--format text|json]";

std::string number(double value)
{
    char text[32];
    // Six fixed decimals: 0.25 gives "0.250000".
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

// Builds the JSON by hand, one object per team in official order, with names converted to UTF-8.
// Without a simulation both probability arrays stay empty, and expectedPoints is the current
// points as an integer.
std::string json(const SeasonOutlook& o, int64_t seasons, uint64_t seed)
{
    const int n = o.table.teamCount();
    // priorFrom is null when the outlook has no prior source; otherwise it is that source in
    // UTF-8.
    std::string out = "{\"year\":" + std::to_string(o.year) + ",\"category\":" + jsonString(o.category)
        + ",\"afterMatchday\":" + std::to_string(o.afterMatchday) + ",\"seasons\":" + std::to_string(seasons)
        + ",\"seed\":" + std::to_string(seed) + ",\"rules\":" + jsonString(rulesName(o.rules)) + ",\"priorFrom\":"
        + (o.priorSource.empty() ? std::string("null") : jsonString(toUtf8(o.priorSource))) + ",\"teams\":[";
    for (size_t i = 0; i < o.order.size(); ++i) {
        const OrderRow& row = o.order[i];
        const TeamTotals& t = o.table.totals[row.team];
        out += i ? ",{" : "{";
        out += "\"name\":" + jsonString(toUtf8(o.table.names[row.team])) + ",\"rank\":" + std::to_string(row.rank)
            + ",\"points\":" + std::to_string(t.points) + ",\"played\":" + std::to_string(t.played)
            + ",\"goalDifference\":" + std::to_string(t.goalDifference())
            + ",\"goalsFor\":" + std::to_string(t.goalsFor) + ",\"wins\":" + std::to_string(t.wins)
            + ",\"decidedBy\":" + jsonString(toUtf8(criterionText(row.decidedBy)))
            + ",\"remaining\":" + std::to_string(o.table.remaining(row.team)) + ",\"maxPoints\":"
            + std::to_string(o.table.maxPoints(row.team)) + ",\"bestRank\":" + std::to_string(o.ranges[row.team].best)
            + ",\"worstRank\":" + std::to_string(o.ranges[row.team].worst) + ",\"positionProbabilities\":[";
        if (o.simulation.seasons > 0)
            for (int p = 1; p <= n; ++p)
                out += (p > 1 ? "," : "") + number(o.simulation.probability(row.team, p));
        out += "],\"zoneProbabilities\":[";
        if (o.simulation.seasons > 0)
            for (size_t z = 0; z < o.zones.size(); ++z)
                out += std::string(z ? "," : "") + "{\"zone\":" + jsonString(toUtf8(o.zones[z].name))
                    + ",\"probability\":" + number(zoneProbability(o.simulation, row.team, o.zones[z])) + "}";
        out += "],\"expectedPoints\":"
            + (o.simulation.seasons > 0 ? number(o.simulation.expectedPoints(row.team)) : std::to_string(t.points))
            + ",\"rankRangeProven\":" + (o.ranges[row.team].proven ? "true" : "false") + "}";
    }
    return out + "],\"rankRangesProven\":" + (o.rangesProven ? "true" : "false") + "}\n";
}

// One team a line, tab-separated, in official order; the position
// probabilities and then the zones' in percent follow when the rest was
// simulated.
std::string text(const SeasonOutlook& o)
{
    const int n = o.table.teamCount();
    std::string out = "順位\tチーム\t決定\t勝点\t試合\t得失点差\t総得点\t勝利数\t残り\t最大勝点\t最高\t最低";
    if (o.simulation.seasons > 0) {
        // The chances carry the number of seasons they were counted over.
        out += "\t期待勝点(" + std::to_string(o.simulation.seasons) + "シーズン)";
        for (int p = 1; p <= n; ++p)
            out += "\t" + std::to_string(p) + "位%";
        for (const Zone& zone : o.zones)
            out += "\t" + toUtf8(zone.name) + " %";
    }
    out += "\n";
    for (const OrderRow& row : o.order) {
        const TeamTotals& t = o.table.totals[row.team];
        out += std::to_string(row.rank) + "\t" + toUtf8(o.table.names[row.team]) + "\t"
            + toUtf8(criterionText(row.decidedBy)) + "\t" + std::to_string(t.points) + "\t" + std::to_string(t.played)
            + "\t" + std::to_string(t.goalDifference()) + "\t" + std::to_string(t.goalsFor) + "\t"
            + std::to_string(t.wins) + "\t" + std::to_string(o.table.remaining(row.team)) + "\t"
            + std::to_string(o.table.maxPoints(row.team)) + "\t"
            + rankCell(o.ranges[row.team].best, o.ranges[row.team].proven) + "\t"
            + rankCell(o.ranges[row.team].worst, o.ranges[row.team].proven);
        // Expected points with two decimals, then each position's and each zone's chance as a
        // percent with one decimal, so 0.1234 gives 12.3.
        if (o.simulation.seasons > 0) {
            char cell[32];
            std::snprintf(cell, sizeof cell, "\t%.2f", o.simulation.expectedPoints(row.team));
            out += cell;
            for (int p = 1; p <= n; ++p) {
                std::snprintf(cell, sizeof cell, "\t%.1f", 100.0 * o.simulation.probability(row.team, p));
                out += cell;
            }
            for (const Zone& zone : o.zones) {
                std::snprintf(cell, sizeof cell, "\t%.1f", 100.0 * zoneProbability(o.simulation, row.team, zone));
                out += cell;
            }
        }
        out += "\n";
    }
    return out;
}

} // namespace

int runOutlook(const Args& args)
{
    const SeasonCommand command { "outlook",
                                  Usage,
                                  "one results file and a category J1, J2 or J3",
                                  { "group", "after-matchday", "seasons", "seed", "threads", "predictions", "rules",
                                    "format" },
                                  {} };
    CliOptions options;
    Season season;
    if (const int status = openSeason(args, command, options, season); status != 0)
        return status;

    OutlookRequest request;
    // Stays -1 when --after-matchday is absent and is passed to the request as it is.
    long long after = -1;
    // The seasons and seed of the window's view 111 and heat map: the same
    // state gives the same chances.
    long long seasons = ShownSeasons;
    long long seed = static_cast<long long>(ShownSeed);
    // hardware_concurrency may return 0, so at least one thread is used.
    long long threads = std::max(1u, std::thread::hardware_concurrency());
    // An absent option passes and keeps its default; a given one must be a whole number in
    // low..high. Only the first failing option is reported.
    const auto numberOption = [&](const char* name, long long low, long long high, long long& value) {
        return !options.has(name) || readWholeNumber(options.get(name), low, high, value);
    };
    std::string wrong;
    if (!numberOption("after-matchday", 0, Season::MaxMatchday, after))
        wrong = "--after-matchday must be a matchday number";
    else if (!numberOption("seasons", 0, MaxSeasons, seasons))
        wrong = "--seasons must be 0 to 100000000";
    else if (!numberOption("seed", 0, LLONG_MAX, seed))
        wrong = "--seed must be a whole number of 0 or more";
    else if (!numberOption("threads", 1, 64, threads))
        wrong = "--threads must be 1 to 64";
    const std::string rules = options.get("rules");
    const std::string format = options.get("format", "text");
    // Empty means not given: the request then has rulesGiven false and carries Standard.
    if (wrong.empty() && !rules.empty() && rules != "standard" && rules != "2020")
        wrong = "--rules must be standard or 2020";
    if (wrong.empty() && format != "text" && format != "json")
        wrong = "--format must be text or json";
    if (!wrong.empty()) {
        std::fprintf(stderr, "tabelix outlook: %s\nusage: tabelix outlook %s\n", wrong.c_str(), Usage);
        return 2;
    }
    // A season played in groups has its outlook within one group; the
    // season loader has built the one asked for.
    if (!options.has("group") && !season.groups.empty()) {
        std::string known;
        for (const std::string& group : season.groups)
            known += (known.empty() ? "" : ", ") + group;
        // Exit code 2, as for other argument errors, with the season's groups listed and
        // comma-separated.
        std::fprintf(stderr, "tabelix outlook: %s: %s is played in groups: choose one with --group (%s)\n",
                     toolContext().file.c_str(), categoryOption(options).c_str(), known.c_str());
        return 2;
    }
    if (options.has("predictions")) {
        StderrNotifier notifier;
        // Predicted results from the file are played into the season before the outlook is
        // computed; failures go through the stderr notifier.
        if (playOutSeason(season, notifier, options.get("predictions"), {}) != 0)
            return 1;
    }

    // Ctrl+C stops the search and the workers; nothing is printed then, as
    // counts of part of the seasons would pass for the whole.
    // An interrupt the caller ignores (a job started in the background)
    // stays ignored.
    struct sigaction before { };
    // Reads the current disposition first, so that an ignored SIGINT is not replaced by this
    // handler.
    sigaction(SIGINT, nullptr, &before);
    if (before.sa_handler != SIG_IGN) {
        struct sigaction interrupt { };
        interrupt.sa_handler = onInterrupt;
        // No extra signals are blocked while the handler runs.
        sigemptyset(&interrupt.sa_mask);
        sigaction(SIGINT, &interrupt, nullptr);
    }
    const auto interrupted = [] {
        std::fprintf(stderr, "\ntabelix outlook: interrupted; nothing was printed\n");
        // 130 is 128 plus SIGINT's number 2, as shells report a process that Ctrl+C stopped.
        return 130;
    };

    request.afterMatchday = static_cast<int>(after);
    request.rulesGiven = !rules.empty();
    request.rules = rules == "2020" ? TieRules::Season2020 : TieRules::Standard;
    // The exact search ends at its time budget, or earlier once the interrupt flag is set.
    request.deadline = SearchDeadline::in(ExactSearchBudget, &g_interrupted);
    SeasonOutlook o = outlookOf(season, categoryOption(options), request);
    // The zones of the table beside the results file, as `view` and `chart` take them.
    o.zones = zonesFor(zoneFolder(), o.category, o.year, o.table.teamCount());
    reportRefusedZones(season);
    // Checked after the search and before simulating, so an interrupt during the search skips the
    // simulation.
    if (g_interrupted)
        return interrupted();
    if (seasons > 0) {
        SimulationControl control;
        control.cancel = &g_interrupted;
        // Progress is shown only on a terminal, so a redirected stderr gets no carriage-return
        // lines.
        if (isatty(STDERR_FILENO))
            control.progress = showProgress;
        simulate(o, { seasons, static_cast<uint64_t>(seed), static_cast<int>(threads), o.rules }, control);
        // Either mark means some seasons went uncounted, so nothing is printed.
        if (o.simulation.cancelled || g_interrupted)
            return interrupted();
    }
    if (!o.rangesProven)
        std::fprintf(stderr,
                     "tabelix outlook: positions marked * are bounds: the exact search ran out of time, "
                     "the true range lies within them\n");
    // The seed is printed as the unsigned value the simulation used.
    return writeStdout(format == "json" ? json(o, seasons, static_cast<uint64_t>(seed)) : text(o), "outlook");
}

} // namespace tabelix::cli
