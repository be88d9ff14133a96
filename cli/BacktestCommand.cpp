/*
 * Runs the backtest command. It reads the options and a folder of season files, scores each case
 * for the four models in Models, summarises the cases all together and, with --held-out years, the
 * fitted and held-out cases apart, then writes tab-separated text or JSON to standard output. text
 * and json walk the same cases and groups in the same model order. Wrong options print the usage
 * and return 2.
 */
#include "cli/Commands.h"

#include "cli/BacktestRun.h"
#include "cli/CliOptions.h"
#include "cli/CliSeason.h"
#include "outlook/Backtest.h"
#include "output/JsonExport.h"
#include "season/Cp932.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace tabelix::cli {

namespace {

using namespace outlook;

constexpr const char* Usage = "FOLDER [--category J1|J2|J3] [--stages 1/3,1/2,2/3] [--seasons N] [--seed S]\n"
                              "                   [--threads T] [--format text|json] [--held-out YEAR,...]\n"
                              "                   [--prior last|none] [--prior-matches M] [--carry-over C]\n"
                              "                   [--uncertainty U] [--scenarios K]";

// Scores with four decimals, the form both outputs use.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// The column order of every table and object; each model's scores are read at its enum's integer
// value.
const BacktestModel Models[] = { BacktestModel::Program, BacktestModel::Previous, BacktestModel::EqualStrength,
                                 BacktestModel::Uniform };

// Years separated by commas.
bool readYears(const std::string& text, std::vector<int>& years)
{
    // Reads piece by piece up to the next comma; the first piece that is not a year from 1900 to
    // 9999 fails the whole list, with the years read so far left in the vector.
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        long long year = 0;
        // For the last piece, npos takes the rest of the text.
        if (!readWholeNumber(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), 1900,
                             9999, year))
            return false;
        years.push_back(static_cast<int>(year));
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

// The summaries of a back-test: every case, and with held-out years the
// cases the parameters were chosen on and the held-out ones apart.
struct SummaryGroup {
    std::string name; // "all", "fitted", "held-out"
    std::vector<BacktestSummary> summary;
};

std::string text(const std::vector<BacktestCase>& cases, const std::vector<SummaryGroup>& groups, int64_t seasons,
                 uint64_t seed)
{
    // The floor 1/(20 x seasons) named here: 10000 seasons give 0.000005.
    std::string out = "# RPS: ranked probability score of the final position, divided by teams - 1; log loss of "
                      "the true position, chances below 1/(20 x "
        + std::to_string(seasons) + ") taken as that; Brier: mean over the zones and teams. Seed "
        + std::to_string(seed) + ".\n";
    out += "year\tcategory\tstage\tafter\tteams";
    // One column for each score and model, score by score; the row loops below have to follow the
    // same order.
    for (const char* score : { "rps", "logloss", "brier", "match" })
        for (BacktestModel m : Models)
            out += std::string("\t") + score + "." + backtestModelName(m);
    out += "\n";
    for (const BacktestCase& c : cases) {
        out += std::to_string(c.year) + "\t" + c.category + "\t" + c.stage + "\t" + std::to_string(c.afterMatchday)
            + "/" + std::to_string(c.matchdays) + "\t" + std::to_string(c.teams);
        for (BacktestModel m : Models)
            out += "\t" + number(c.models[static_cast<int>(m)].rankedProbability);
        for (BacktestModel m : Models)
            out += "\t" + number(c.models[static_cast<int>(m)].logLoss);
        for (BacktestModel m : Models)
            out += "\t" + number(c.models[static_cast<int>(m)].brier);
        for (BacktestModel m : Models)
            out += "\t" + number(c.models[static_cast<int>(m)].matchBrier);
        out += "\n";
    }
    out += "\nseasons\tstage\tcases\tmodel\trps\trps 95%\tlogloss\tlogloss 95%\tbrier\tbrier 95%\tmatch\tmatch 95%\n";
    // The mean, then the 95% interval as low..high.
    const auto interval = [](const MeanInterval& m) {
        return number(m.mean) + "\t" + number(m.low) + ".." + number(m.high);
    };
    for (const SummaryGroup& group : groups)
        for (const BacktestSummary& s : group.summary) {
            for (BacktestModel m : Models) {
                const int k = static_cast<int>(m);
                out += group.name + "\t" + s.stage + "\t" + std::to_string(s.cases) + "\t" + backtestModelName(m) + "\t"
                    + interval(s.rankedProbability[k]) + "\t" + interval(s.logLoss[k]) + "\t" + interval(s.brier[k])
                    + "\t" + interval(s.matchBrier[k]) + "\n";
            }
        }
    return out;
}

std::string json(const std::vector<BacktestCase>& cases, const std::vector<SummaryGroup>& groups, int64_t seasons,
                 uint64_t seed)
{
    std::string out = "{\"seasons\":" + std::to_string(seasons) + ",\"seed\":" + std::to_string(seed)
        + ",\"logLossFloor\":" + std::to_string(1.0 / (20.0 * static_cast<double>(seasons))) + ",\"cases\":[";
    for (size_t i = 0; i < cases.size(); ++i) {
        const BacktestCase& c = cases[i];
        out += (i ? ",{" : "{");
        out += "\"year\":" + std::to_string(c.year) + ",\"category\":" + jsonString(c.category) + ",\"stage\":"
            + jsonString(c.stage) + ",\"afterMatchday\":" + std::to_string(c.afterMatchday) + ",\"matchdays\":"
            + std::to_string(c.matchdays) + ",\"teams\":" + std::to_string(c.teams) + ",\"models\":{";
        for (BacktestModel m : Models) {
            const ModelScores& s = c.models[static_cast<int>(m)];
            // Program is first in Models, so it alone goes without a leading comma.
            out += std::string(m == BacktestModel::Program ? "" : ",") + "\"" + backtestModelName(m)
                + "\":{\"rps\":" + number(s.rankedProbability) + ",\"logLoss\":" + number(s.logLoss)
                + ",\"brier\":" + number(s.brier) + ",\"matchBrier\":" + number(s.matchBrier) + ",\"zones\":[";
            for (size_t z = 0; z < s.zoneBrier.size(); ++z)
                out += (z ? ",{\"name\":" : "{\"name\":") + jsonString(toUtf8(c.zoneNames[z]))
                    + ",\"brier\":" + number(s.zoneBrier[z]) + "}";
            out += "]}";
        }
        out += "}}";
    }
    out += "]";
    const auto interval = [](const MeanInterval& m) {
        return "{\"mean\":" + number(m.mean) + ",\"low\":" + number(m.low) + ",\"high\":" + number(m.high) + "}";
    };
    for (const SummaryGroup& group : groups) {
        const std::vector<BacktestSummary>& summary = group.summary;
        // Groups named "all" and "fitted" map to their own keys; any other name gives
        // summaryHeldOut.
        out += ",\""
            + std::string(group.name == "all"          ? "summary"
                              : group.name == "fitted" ? "summaryFitted"
                                                       : "summaryHeldOut")
            + "\":[";
        for (size_t i = 0; i < summary.size(); ++i) {
            const BacktestSummary& s = summary[i];
            out += (i ? ",{" : "{");
            out += "\"stage\":" + jsonString(s.stage) + ",\"cases\":" + std::to_string(s.cases) + ",\"models\":{";
            for (BacktestModel m : Models) {
                const int k = static_cast<int>(m);
                out += std::string(m == BacktestModel::Program ? "" : ",") + "\"" + backtestModelName(m)
                    + "\":{\"rps\":" + interval(s.rankedProbability[k]) + ",\"logLoss\":" + interval(s.logLoss[k])
                    + ",\"brier\":" + interval(s.brier[k]) + ",\"matchBrier\":" + interval(s.matchBrier[k]) + "}";
            }
            out += "}}";
        }
        out += "]";
    }
    return out + "}\n";
}

} // namespace

int runBacktest(const Args& args)
{
    // The shared backtest options plus this command's --format and --held-out.
    std::vector<std::string> known = BacktestOptionNames;
    known.insert(known.end(), { "format", "held-out" });
    const CliOptions options = parseOptions(args, known);
    const auto usage = [](const std::string& wrong) {
        std::fprintf(stderr, "tabelix backtest: %s\nusage: tabelix backtest %s\n", wrong.c_str(), Usage);
        return 2;
    };
    if (!options.error.empty())
        return usage(options.error);
    // Exactly one positional argument, the folder.
    if (options.positional.size() != 1)
        return usage("one folder of season files");

    BacktestOptions run;
    std::vector<std::string> categories;
    if (const std::string wrong = readBacktestOptions(options, categories, run); !wrong.empty())
        return usage(wrong);
    const std::string format = options.get("format", "text");
    if (format != "text" && format != "json")
        return usage("--format must be text or json");
    std::vector<int> heldOut;
    if (options.has("held-out") && !readYears(options.get("held-out"), heldOut))
        return usage("--held-out must be years separated by commas, such as 2014,2019");

    std::vector<BacktestCase> cases;
    // A nonzero result from backtestFolder becomes the exit code, with no output written.
    if (const int failed = backtestFolder(options.positional[0], categories, run, {}, "backtest", cases))
        return failed;
    // The "all" group comes first; every summary takes the run's stages and seed.
    std::vector<SummaryGroup> groups { { "all", summarise(cases, run.stages, run.simulation.seed) } };
    if (!heldOut.empty()) {
        std::vector<BacktestCase> fitted;
        std::vector<BacktestCase> held;
        for (const BacktestCase& c : cases)
            (std::find(heldOut.begin(), heldOut.end(), c.year) != heldOut.end() ? held : fitted).push_back(c);
        groups.push_back({ "fitted", summarise(fitted, run.stages, run.simulation.seed) });
        groups.push_back({ "held-out", summarise(held, run.stages, run.simulation.seed) });
    }
    const int64_t seasons = run.simulation.seasons;
    // writeStdout's result is the command's exit code.
    return writeStdout(format == "json" ? json(cases, groups, seasons, run.simulation.seed)
                                        : text(cases, groups, seasons, run.simulation.seed),
                       "backtest");
}

} // namespace tabelix::cli
