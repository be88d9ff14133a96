#include "cli/Commands.h"

#include "cli/CliOptions.h"
#include "output/JsonExport.h"
#include "cli/CliSeason.h"
#include "outlook/Backtest.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/Season.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

namespace tabelix::cli {

namespace {

using namespace outlook;

constexpr const char* Usage = "FOLDER [--category J1|J2|J3] [--stages 1/3,1/2,2/3] [--seasons N] [--seed S]\n"
                              "                   [--threads T] [--format text|json] [--held-out YEAR,...]\n"
                              "                   [--prior last|none] [--prior-matches M] [--carry-over C]\n"
                              "                   [--uncertainty U] [--scenarios K]";

// Messages of the builds go nowhere: a file without rows of a category is
// no case, not an error.
class QuietNotifier : public Notifier {
public:
    void messageBox(const std::string&, const std::string&) override { }
};

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// The season files of the folder (not the work file, not dated copies), by name.
std::vector<std::filesystem::path> seasonFiles(const std::string& folder, std::string& error)
{
    std::vector<std::filesystem::path> files;
    std::error_code code;
    for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        const std::string name = it->path().filename().string();
        constexpr std::string_view Suffix = "VK.VKG";
        if (name.size() > Suffix.size() && name.compare(name.size() - Suffix.size(), Suffix.size(), Suffix) == 0
            && name != WorkFileName && it->is_regular_file(code))
            files.push_back(it->path());
    }
    if (code)
        error = code.message();
    std::sort(files.begin(), files.end());
    return files;
}

const BacktestModel Models[] = { BacktestModel::Program, BacktestModel::Previous, BacktestModel::EqualStrength,
                                 BacktestModel::Uniform };

// A decimal number from `low` to `high`.
bool readDecimal(const std::string& text, double low, double high, double& value)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !(v >= low && v <= high))
        return false;
    value = v;
    return true;
}

// Years separated by commas.
bool readYears(const std::string& text, std::vector<int>& years)
{
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        long long year = 0;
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
    std::string out = "# RPS: ranked probability score of the final position, divided by teams - 1; log loss of "
                      "the true position, chances below 1/(20 x "
        + std::to_string(seasons) + ") taken as that; Brier: mean over the zones and teams. Seed "
        + std::to_string(seed) + ".\n";
    out += "year\tcategory\tstage\tafter\tteams";
    for (const char* score : { "rps", "logloss", "brier" })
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
        out += "\n";
    }
    out += "\nseasons\tstage\tcases\tmodel\trps\trps 95%\tlogloss\tlogloss 95%\tbrier\tbrier 95%\n";
    const auto interval = [](const MeanInterval& m) {
        return number(m.mean) + "\t" + number(m.low) + ".." + number(m.high);
    };
    for (const SummaryGroup& group : groups)
        for (const BacktestSummary& s : group.summary) {
            for (BacktestModel m : Models) {
                const int k = static_cast<int>(m);
                out += group.name + "\t" + s.stage + "\t" + std::to_string(s.cases) + "\t" + backtestModelName(m) + "\t"
                    + interval(s.rankedProbability[k]) + "\t" + interval(s.logLoss[k]) + "\t" + interval(s.brier[k])
                    + "\n";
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
            out += std::string(m == BacktestModel::Program ? "" : ",") + "\"" + backtestModelName(m)
                + "\":{\"rps\":" + number(s.rankedProbability) + ",\"logLoss\":" + number(s.logLoss)
                + ",\"brier\":" + number(s.brier) + ",\"zones\":[";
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
                    + ",\"brier\":" + interval(s.brier[k]) + "}";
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
    const CliOptions options = parseOptions(args,
                                            { "category", "stages", "seasons", "seed", "threads", "format", "held-out",
                                              "prior", "prior-matches", "carry-over", "uncertainty", "scenarios" });
    const auto usage = [](const std::string& wrong) {
        std::fprintf(stderr, "tabelix backtest: %s\nusage: tabelix backtest %s\n", wrong.c_str(), Usage);
        return 2;
    };
    if (!options.error.empty())
        return usage(options.error);
    if (options.positional.size() != 1)
        return usage("one folder of season files");

    long long seasons = 2000;
    long long seed = 1;
    long long threads = std::max(1u, std::thread::hardware_concurrency());
    const auto numberOption = [&](const char* name, long long low, long long high, long long& value) {
        return !options.has(name) || readWholeNumber(options.get(name), low, high, value);
    };
    BacktestOptions run;
    const std::string format = options.get("format", "text");
    std::string category;
    if (options.has("category")) {
        category = categoryOption(options);
        if (category.empty())
            return usage("--category must be J1, J2 or J3");
    }
    if (!numberOption("seasons", 1, 1000000000LL, seasons))
        return usage("--seasons must be 1 or more");
    if (!numberOption("seed", 0, LLONG_MAX, seed))
        return usage("--seed must be a whole number of 0 or more");
    if (!numberOption("threads", 1, 64, threads))
        return usage("--threads must be 1 to 64");
    if (!parseStages(options.get("stages", "1/3,1/2,2/3"), run.stages))
        return usage("--stages must be fractions between 0 and 1, such as 1/3,1/2,2/3");
    if (format != "text" && format != "json")
        return usage("--format must be text or json");
    ForecastParameters& model = run.parameters;
    long long scenarios = model.scenarios;
    if (options.has("prior-matches") && !readDecimal(options.get("prior-matches"), 0, 1000, model.priorMatches))
        return usage("--prior-matches must be a number from 0 to 1000");
    if (options.has("carry-over") && !readDecimal(options.get("carry-over"), 0, 1, model.carryOver))
        return usage("--carry-over must be a number from 0 to 1");
    if (options.has("uncertainty") && !readDecimal(options.get("uncertainty"), 0, 10, model.uncertainty))
        return usage("--uncertainty must be a number from 0 to 10");
    if (!numberOption("scenarios", 1, 4096, scenarios))
        return usage("--scenarios must be 1 to 4096");
    model.scenarios = static_cast<int>(scenarios);
    const std::string prior = options.get("prior", "last");
    if (prior != "last" && prior != "none")
        return usage("--prior must be last or none");
    std::vector<int> heldOut;
    if (options.has("held-out") && !readYears(options.get("held-out"), heldOut))
        return usage("--held-out must be years separated by commas, such as 2014,2019");
    run.simulation.seasons = seasons;
    run.simulation.seed = static_cast<uint64_t>(seed);
    run.simulation.threads = static_cast<int>(threads);

    const std::string folder = options.positional[0];
    std::string error;
    const std::vector<std::filesystem::path> files = seasonFiles(folder, error);
    if (!error.empty()) {
        std::fprintf(stderr, "tabelix backtest: cannot read the folder %s: %s\n", folder.c_str(), error.c_str());
        return 1;
    }

    std::vector<BacktestCase> cases;
    const std::vector<std::string> categories =
        category.empty() ? std::vector<std::string> { "J1", "J2", "J3" } : std::vector<std::string> { category };
    for (const std::filesystem::path& file : files) {
        StderrNotifier notifier;
        std::string tableText;
        if (ReadTableFile(file.string(), file.filename().string(), notifier, tableText) != 0)
            return 1;
        for (const std::string& c : categories) {
            Season season;
            QuietNotifier quiet;
            season.TableText = tableText;
            if (!BuildSeason(season, toCp932(c), quiet).built() || season.TeamL.empty() || !seasonComplete(season))
                continue;
            // Last season's file of the same folder gives the prior.
            run.lastSeason =
                prior == "last" ? lastSeasonInFolder(folder + "/", std::atoi(season.SeasonYear.c_str())) : nullptr;
            std::vector<BacktestCase> more = backtestSeason(season, c, run);
            cases.insert(cases.end(), more.begin(), more.end());
        }
    }
    if (cases.empty()) {
        std::fprintf(stderr, "tabelix backtest: no complete season in %s\n", folder.c_str());
        return 1;
    }
    std::vector<SummaryGroup> groups { { "all", summarise(cases, run.stages, run.simulation.seed) } };
    if (!heldOut.empty()) {
        std::vector<BacktestCase> fitted;
        std::vector<BacktestCase> held;
        for (const BacktestCase& c : cases)
            (std::find(heldOut.begin(), heldOut.end(), c.year) != heldOut.end() ? held : fitted).push_back(c);
        groups.push_back({ "fitted", summarise(fitted, run.stages, run.simulation.seed) });
        groups.push_back({ "held-out", summarise(held, run.stages, run.simulation.seed) });
    }
    return writeStdout(format == "json" ? json(cases, groups, seasons, run.simulation.seed)
                                        : text(cases, groups, seasons, run.simulation.seed),
                       "backtest");
}

} // namespace tabelix::cli
