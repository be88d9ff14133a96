/*
 * Turns the options shared by the back-test commands into categories and back-test settings, then
 * runs a back-test over a folder of season files. readBacktestOptions starts from defaults,
 * overrides them with any given option and returns the first problem as text. backtestFolder reads
 * the folder, refuses an output path that is one of its files, and fills the cases.
 * runCalibrationChart calls them in that order, passing the filled options on.
 */
#include "cli/BacktestRun.h"

#include "cli/CliSeason.h"
#include "cli/OutputFile.h"
#include "outlook/BacktestFolder.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tabelix::cli {

namespace {

// A decimal number from `low` to `high`.
bool readDecimal(const std::string& text, double low, double high, double& value)
{
    // Checked first because strtod parses nothing from an empty string and leaves end at its
    // terminator, so "" would pass as 0 whenever the range holds 0.
    if (text.empty())
        return false;
    // strtod sets errno only on a range error, so it is cleared to tell that error from one left
    // by an earlier call.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // A trailing character fails through *end, e.g. "0.5x"; the negated range test also rejects
    // NaN, for which both comparisons are false.
    if (errno != 0 || *end != '\0' || !(v >= low && v <= high))
        return false;
    // The value is written only on success, so a rejected text leaves the caller's field as it
    // was.
    value = v;
    return true;
}

} // namespace

std::string readBacktestOptions(const CliOptions& options, std::vector<std::string>& categories,
                                outlook::BacktestOptions& run)
{
    // Defaults, kept when the matching option is absent.
    long long seasons = 2000;
    long long seed = 1;
    // hardware_concurrency may report 0, so at least one thread is used.
    long long threads = std::max(1u, std::thread::hardware_concurrency());
    // An absent option passes and leaves `value` at its default; a present one must be a whole
    // number from `low` to `high`.
    const auto numberOption = [&](const char* name, long long low, long long high, long long& value) {
        return !options.has(name) || readWholeNumber(options.get(name), low, high, value);
    };
    // All three categories unless --category picks one; categoryOption gives empty for any other
    // value, e.g. "J4".
    categories = { "J1", "J2", "J3" };
    if (options.has("category")) {
        const std::string category = categoryOption(options);
        if (category.empty())
            return "--category must be J1, J2 or J3";
        categories = { category };
    }
    if (!numberOption("seasons", 1, 1000000000LL, seasons))
        return "--seasons must be 1 or more";
    if (!numberOption("seed", 0, LLONG_MAX, seed))
        return "--seed must be a whole number of 0 or more";
    if (!numberOption("threads", 1, 64, threads))
        return "--threads must be 1 to 64";
    // Without --stages the thirds and half are parsed into run.stages.
    if (!outlook::parseStages(options.get("stages", "1/3,1/2,2/3"), run.stages))
        return "--stages must be fractions between 0 and 1, such as 1/3,1/2,2/3";
    outlook::ForecastParameters& model = run.parameters;
    // The model's fields start from what run already holds; scenarios goes through a long long
    // because readWholeNumber writes one, and the range 1 to 4096 makes the int cast below exact.
    long long scenarios = model.scenarios;
    // Each decimal option writes into the model only when it parses, but an error return can leave
    // earlier fields of run already changed.
    if (options.has("prior-matches") && !readDecimal(options.get("prior-matches"), 0, 1000, model.priorMatches))
        return "--prior-matches must be a number from 0 to 1000";
    if (options.has("carry-over") && !readDecimal(options.get("carry-over"), 0, 1, model.carryOver))
        return "--carry-over must be a number from 0 to 1";
    if (options.has("uncertainty") && !readDecimal(options.get("uncertainty"), 0, 10, model.uncertainty))
        return "--uncertainty must be a number from 0 to 10";
    if (!numberOption("scenarios", 1, 4096, scenarios))
        return "--scenarios must be 1 to 4096";
    model.scenarios = static_cast<int>(scenarios);
    const std::string prior = options.get("prior", "last");
    if (prior != "last" && prior != "none")
        return "--prior must be last or none";
    run.priorFromLastSeason = prior == "last";
    run.simulation.seasons = seasons;
    // The seed was checked to be 0 or more, so the cast keeps its value.
    run.simulation.seed = static_cast<uint64_t>(seed);
    run.simulation.threads = static_cast<int>(threads);
    // An empty string tells the caller the options are usable.
    return {};
}

int backtestFolder(const std::string& folder, const std::vector<std::string>& categories,
                   const outlook::BacktestOptions& run, const std::string& outPath, const char* command,
                   std::vector<outlook::BacktestCase>& cases)
{
    StderrNotifier notifier;
    const outlook::BacktestFolder read = outlook::readBacktestFolder(folder, categories, notifier);
    if (!read.folderError.empty()) {
        std::fprintf(stderr, "tabelix %s: cannot read the folder %s: %s\n", command, folder.c_str(),
                     read.folderError.c_str());
        return 1;
    }
    // An unreadable file ends the run with 1 and nothing is printed here.
    if (read.fileUnreadable)
        return 1;
    // Checked after the read, since the season files are only known then, and before the back-test
    // so a refused path costs no work; the refusal's own nonzero code is returned unchanged.
    if (const int refused = checkOutputPath(outPath, read.files, command))
        return refused;
    outlook::backtestSeasons(read.seasons, run, cases);
    // With no complete season there is nothing to chart or report.
    if (cases.empty()) {
        std::fprintf(stderr, "tabelix %s: no complete season in %s\n", command, folder.c_str());
        return 1;
    }
    return 0;
}

} // namespace tabelix::cli
