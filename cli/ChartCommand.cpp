/*
 * Runs the chart command, which draws a season's rank, points or goal-difference lines, a heat map
 * of final positions, or a reliability diagram of a back-test. runChart looks at the first plain
 * argument: "calibration" goes to runCalibrationChart, which checks every option, back-tests the
 * folder and draws the diagram. Otherwise parseArgs fills a ChartArgs, the output path is checked
 * against the input files, and the season is loaded, narrowed to a group and optionally played out
 * before the chart data is built. Both paths end in writeChart, which renders by chart type when
 * the picture renderer is built in and fails with 1 when it is not. Argument problems give 2 with
 * the usage text; other failures give 1.
 */
#include "cli/Commands.h"

#include "charts/CalibrationChart.h"
#include "charts/ChartData.h"
#include "charts/OutlookOdds.h"
#include "cli/BacktestRun.h"
#include "cli/CliOptions.h"
#include "cli/CliSeason.h"
#include "cli/OutputFile.h"
#include "cli/PredictionOptions.h"
#include "outlook/SeasonOutlook.h"
#include "outlook/ZoneFile.h"
#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/Season.h"

#ifdef TABELIX_WITH_PICTURES
#include "ui/ChartPicture.h"
#include "ui/GridPicture.h"
#endif

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace tabelix::cli {

namespace {

constexpr const char* chartUsage =
    "usage: tabelix chart rank|points|goal-difference|outlook FILE [--category J1|J2|J3] [--group NAME]\n"
    "                    [--base-team NAME]\n"
    "                    [--after-matchday M] [--format png|svg] [--out PATH] [--width W] [--height H]\n"
    "                    [--possible-points yes|no] [--predictions FILE.jsm] [--base-team-wins NAME]\n"
    "       tabelix chart calibration FOLDER [--category J1|J2|J3] [--stages 1/3,1/2,2/3] [--seasons N]\n"
    "                    [--seed S] [--threads T] [--events positions|zones] [--format png|svg] [--out PATH]\n"
    "                    [--width W] [--height H]\n";

// The parsed chart arguments; width and height stay 0 when not given and are passed to the
// renderers as they are.
struct ChartArgs {
    ChartKind kind = ChartKind::Rank;
    // When set, kind is not used.
    bool outlook = false; // the heat map of final positions
    std::string file;
    // 0 when --after-matchday is absent.
    int afterMatchday = 0;
    int width = 0;
    int height = 0;
    CliOptions options;
};

// A whole number from 1 to `max`; 0 when the text is none.
int positiveNumber(const std::string& text, int max)
{
    // 0 doubles as "absent" and "invalid" because every accepted value is 1 or more; "0", "-3" and
    // "12px" all give 0.
    if (text.empty())
        return 0;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // max is at most INT_MAX, so a value that passes fits the int cast.
    if (errno != 0 || *end != '\0' || value < 1 || value > max)
        return 0;
    return static_cast<int>(value);
}

// Fills `out`; an empty result means the arguments are usable, otherwise it
// says what is wrong.
std::string parseArgs(const Args& args, ChartArgs& out)
{
    // Only the line and outlook charts' options are known here; calibration options such as
    // --seasons are refused as unknown.
    out.options = parseOptions(args,
                               { "category", "group", "base-team", "after-matchday", "format", "out", "width", "height",
                                 "possible-points", "predictions", "base-team-wins" });
    const CliOptions& o = out.options;
    if (!o.error.empty())
        return o.error;
    // Exactly the kind and the results file, e.g. "rank season.csv".
    if (o.positional.size() != 2)
        return "a chart kind and a results file are needed";
    const std::string& kind = o.positional[0];
    if (kind == "rank")
        out.kind = ChartKind::Rank;
    else if (kind == "points")
        out.kind = ChartKind::Points;
    else if (kind == "goal-difference")
        out.kind = ChartKind::GoalDifference;
    else if (kind == "outlook")
        out.outlook = true;
    else
        return "the chart kind must be rank, points, goal-difference, outlook or calibration, not '" + kind + "'";
    out.file = o.positional[1];
    // An absent --category counts as J1; only a value other than J1, J2 or J3 fails.
    if (categoryOption(o).empty())
        return "the category must be J1, J2 or J3";
    const std::string format = o.get("format", "png");
    if (format != "png" && format != "svg")
        return "the format must be png or svg";
    // The assignment stores the parsed number and the test rejects the 0 that marks a bad one, so
    // afterMatchday is set only when valid.
    if (o.has("after-matchday")
        && (out.afterMatchday = positiveNumber(o.get("after-matchday"), Season::MaxMatchday)) == 0)
        return "the matchday must be a whole number from 1 to 999";
    if (o.has("width") && (out.width = positiveNumber(o.get("width"), INT_MAX)) == 0)
        return "the width must be a whole number of pixels, 1 or more";
    if (o.has("height") && (out.height = positiveNumber(o.get("height"), INT_MAX)) == 0)
        return "the height must be a whole number of pixels, 1 or more";
    const std::string possible = o.get("possible-points", "no");
    if (possible != "yes" && possible != "no")
        return "--possible-points takes yes or no";
    return {};
}

// Without the picture renderer writeChart does not call this, hence the attribute.
[[maybe_unused]] int writeBytes(const std::string& bytes, const std::string& outPath)
{
    return writeOutputFile(bytes, outPath, "chart");
}

#ifdef TABELIX_WITH_PICTURES
// Renders the chart as the format asks and writes it; a picture beyond the
// bound is refused with its message.
template<typename Chart> int writeChart(const Chart& chart, const ChartArgs& args)
{
    // Called before any rendering.
    ensureGuiApplication();
    std::string error;
    std::string bytes;
    if (args.options.get("format", "png") == "svg") {
        // The renderer is chosen at compile time by the chart's type: PositionOdds draws the heat
        // map, CalibrationDiagram the reliability diagram, and any other type the line chart.
        if constexpr (std::is_same_v<Chart, PositionOdds>)
            bytes = renderHeatMapSvg(chart, args.width, args.height, error);
        else if constexpr (std::is_same_v<Chart, CalibrationDiagram>)
            bytes = renderCalibrationSvg(chart, args.width, args.height, error);
        else
            bytes = renderChartSvg(chart, args.width, args.height, error);
    } else {
        QImage picture;
        if constexpr (std::is_same_v<Chart, PositionOdds>)
            picture = renderHeatMapPicture(chart, args.width, args.height, error);
        else if constexpr (std::is_same_v<Chart, CalibrationDiagram>)
            picture = renderCalibrationPicture(chart, args.width, args.height, error);
        else
            picture = renderChartPicture(chart, args.width, args.height, error);
        // A null picture skips encoding and leaves bytes empty; the render error is checked below.
        if (!picture.isNull()) {
            std::string encodeError;
            // An encoding failure is reported at once with its own message.
            if (!encodeGridPicture(picture, PictureFormat::Png, bytes, encodeError)) {
                std::fprintf(stderr, "tabelix chart: %s\n", encodeError.c_str());
                return 1;
            }
        }
    }
    // Checked after both branches so a render error of either format stops before anything is
    // written.
    if (!error.empty()) {
        // The error is converted with toUtf8 before it is printed.
        std::fprintf(stderr, "tabelix chart: %s\n", toUtf8(error).c_str());
        return 1;
    }
    return writeBytes(bytes, args.options.get("out"));
}
#else
template<typename Chart> int writeChart(const Chart&, const ChartArgs&)
{
    std::fprintf(stderr, "tabelix chart: charts need the picture renderer, which this build lacks\n");
    return 1;
}
#endif

// The first argument that is no option nor an option's value: the chart kind.
std::string chartKind(const Args& args)
{
    // An option and its value are skipped together, so for "--category J2 calibration DIR" the
    // loop skips indexes 0 and 1 and returns "calibration"; a bare "--" is taken as a plain
    // argument, as parseOptions does.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].size() > 2 && args[i].starts_with("--"))
            ++i;
        else
            return args[i];
    }
    return {};
}

// The reliability diagram of a back-test on a folder of season files; it
// reads the folder and writes only --out.
int runCalibrationChart(const Args& args)
{
    // The shared back-test options plus the chart's own output options.
    std::vector<std::string> known = BacktestOptionNames;
    known.insert(known.end(), { "events", "format", "out", "width", "height" });
    ChartArgs chart;
    chart.options = parseOptions(args, known);
    const CliOptions& o = chart.options;
    const auto usage = [](const std::string& wrong) {
        std::fprintf(stderr, "tabelix chart: %s\n%s", wrong.c_str(), chartUsage);
        return 2;
    };
    if (!o.error.empty())
        return usage(o.error);
    // The plain arguments are "calibration" and the folder.
    if (o.positional.size() != 2)
        return usage("the calibration chart needs one folder of season files");
    std::vector<std::string> categories;
    outlook::BacktestOptions run;
    if (const std::string wrong = readBacktestOptions(o, categories, run); !wrong.empty())
        return usage(wrong);
    const std::string events = o.get("events", "positions");
    if (events != "positions" && events != "zones")
        return usage("--events must be positions or zones");
    const std::string format = o.get("format", "png");
    if (format != "png" && format != "svg")
        return usage("the format must be png or svg");
    if (o.has("width") && (chart.width = positiveNumber(o.get("width"), INT_MAX)) == 0)
        return usage("the width must be a whole number of pixels, 1 or more");
    if (o.has("height") && (chart.height = positiveNumber(o.get("height"), INT_MAX)) == 0)
        return usage("the height must be a whole number of pixels, 1 or more");

    // All arguments are checked above, so a usage error exits with 2 before the folder is read.
    std::vector<outlook::BacktestCase> cases;
    // backtestFolder's nonzero code, 1 or the output refusal, is returned unchanged.
    if (const int failed = backtestFolder(o.positional[1], categories, run, o.get("out"), "chart", cases))
        return failed;
    return writeChart(calibrationDiagram(cases,
                                         events == "zones" ? outlook::CalibrationEvents::Zones
                                                           : outlook::CalibrationEvents::Positions,
                                         run.simulation.seasons),
                      chart);
}

} // namespace

int runChart(const Args& args)
{
    // The calibration chart takes a folder and different options, so it is routed away before
    // parseArgs, which would refuse them.
    if (chartKind(args) == "calibration")
        return runCalibrationChart(args);
    ChartArgs chart;
    if (const std::string error = parseArgs(args, chart); !error.empty()) {
        std::fprintf(stderr, "tabelix chart: %s\n%s", error.c_str(), chartUsage);
        return 2;
    }
    // Checked before loading so the chart cannot overwrite the results file or the predictions
    // file; an absent --predictions adds an empty path.
    if (const int refused =
            checkOutputPath(chart.options.get("out"), { chart.file, chart.options.get("predictions") }, "chart"))
        return refused;
    const CliOptions& o = chart.options;
    const std::string category = categoryOption(o);
    Season season;
    if (loadSeason(chart.file, category, season) != 0)
        return 1;
    reportSkippedRows(season);
    // A --group rebuilds the season for that group, or reports the known groups and fails.
    if (applyGroupOption(o, season) != 0)
        return 1;
    // Either option plays the remaining matches before the chart is built.
    if (o.has("predictions") || o.has("base-team-wins")) {
        StderrNotifier notifier;
        if (playOutSeason(season, notifier, o.get("predictions"), o.get("base-team-wins")) != 0)
            return 1;
    }
    ChartOptions options;
    // The category is kept in code page 932, as the season's own text is.
    options.category = toCp932(category);
    options.lastMatchday = chart.afterMatchday;
    options.possiblePoints = o.get("possible-points", "no") == "yes";
    // zoneFolder is the folder beside the results file, which loadSeason set through
    // useZoneTableBeside.
    options.zones = outlook::zonesFor(outlook::zoneFolder(), options.category, outlook::seasonYear(season),
                                      static_cast<int>(season.teams.size()));
    reportRefusedZones(season);
    if (o.has("base-team")) {
        if (!checkTeam(season, o.get("base-team"), "chart"))
            return 1;
        options.baseTeam = toCp932(o.get("base-team"));
    }
    if (chart.outlook) {
        OutlookRun run;
        // -1 when no matchday was given, turning the 0 that ChartArgs uses for absent into this
        // run's own marker.
        run.afterMatchday = chart.afterMatchday > 0 ? chart.afterMatchday : -1;
        run.zones = options.zones;
        return writeChart(outlookOdds(season, options.category, options.baseTeam, run), chart);
    }
    return writeChart(makeChartData(season, chart.kind, options), chart);
}

} // namespace tabelix::cli
