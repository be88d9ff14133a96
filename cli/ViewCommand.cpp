#include "cli/Commands.h"

#include "cli/CliOptions.h"
#include "cli/CliSeason.h"
#include "cli/OutputFile.h"
#include "cli/PredictionOptions.h"
#include "output/CellCopy.h"
#include "output/CellMarks.h"
#include "output/CsvExport.h"
#include "output/GridSvg.h"
#include "output/JsonExport.h"
#include "output/PredictedExport.h"
#include "season/AtomicFile.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/Format.h"
#include "season/Season.h"
#include "views/CellRenderer.h"
#include "views/ColumnFit.h"
#include "views/FixedWidthMeasurer.h"
#include "views/ViewContext.h"
#include "views/ViewProtocol.h"
#include "views/ViewRegistry.h"
#include "views/WindowModel.h"
#include "window/WindowCore.h"

#ifdef TABELIX_WITH_PICTURES
#include "ui/GridFont.h"
#include "ui/GridPicture.h"
#include "ui/QtCanvas.h"
#include "ui/SvgPicture.h"
#endif

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace tabelix::cli {

namespace {

constexpr const char* viewUsage =
    "usage: tabelix view N FILE [--category J1|J2|J3] [--group NAME] [--base-team NAME] [--matchday M]\n"
    "                   [--format text|csv|json|svg|png|jpg] [--out PATH] [--encoding utf-8|cp932]\n"
    "                   [--predictions FILE.jsm] [--base-team-wins NAME]\n";

// A view's arguments: the view number, the results file and the options.
struct ViewOptions {
    int view = 0;
    std::string file;
    CliOptions options;

    std::string get(const std::string& name, const std::string& fallback = {}) const
    {
        return options.get(name, fallback);
    }
    bool has(const std::string& name) const { return options.has(name); }
};

bool parseViewNumber(const std::string& text, int& view)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < 0 || v > INT_MAX)
        return false;
    view = static_cast<int>(v);
    return true;
}

bool offersView(int view)
{
    const ViewDefinition* definition = findView(view);
    return definition && definition->has(ShownInTool);
}

// Every view number the tool shows, for the usage error.
std::string viewNumbers()
{
    std::string list;
    for (int view = 0; view < 1000; ++view) {
        if (!offersView(view))
            continue;
        list += (list.empty() ? "" : ", ") + std::to_string(view);
    }
    return list;
}

// Fills `out` from the arguments; an empty result means they are usable,
// otherwise it says what is wrong.
std::string parseArgs(const Args& args, ViewOptions& out)
{
    out.options = parseOptions(
        args,
        { "category", "group", "base-team", "matchday", "format", "out", "encoding", "predictions", "base-team-wins" });
    if (!out.options.error.empty())
        return out.options.error;
    const std::vector<std::string>& positional = out.options.positional;
    if (positional.size() != 2)
        return "a view number and a results file are needed";
    if (!parseViewNumber(positional[0], out.view))
        return "the view number must be a whole number, not '" + positional[0] + "'";
    if (!offersView(out.view))
        return "there is no view " + positional[0] + "; the views are " + viewNumbers();
    out.file = positional[1];

    if (categoryOption(out.options).empty())
        return "the category must be J1, J2 or J3";
    const std::string fmt = out.get("format", "text");
    const std::string encoding = out.get("encoding", "utf-8");
    if (fmt != "text" && fmt != "csv" && fmt != "json" && fmt != "svg" && fmt != "png" && fmt != "jpg")
        return "the format must be text, csv, json, svg, png or jpg";
    if (encoding != "utf-8" && fmt != "text" && fmt != "csv")
        return "JSON and SVG are always UTF-8; --encoding is for text and csv";
    if (encoding != "utf-8" && encoding != "cp932")
        return "the encoding must be utf-8 or cp932";
    return {};
}

// Pictures and SVG are measured in the grid font; texts, CSV and JSON in
// the fixed units the text output has always used.
bool drawsInFont(const std::string& format)
{
    return format == "png" || format == "jpg" || format == "svg";
}

// The base team chosen as a double-click on its row of grid 1 chooses it: the
// name after the first space of the row's column 0.
bool selectBaseTeam(ViewContext& ctx, const std::string& name)
{
    WindowModel& st = ctx.state;
    const GridModel& g = ctx.grid();
    for (int y = 1; y < g.rowCount(); ++y) {
        const std::string_view text = g.cell(0, y);
        const size_t space = text.find(' ');
        if (space == std::string_view::npos || text.substr(space + 1) != name)
            continue;
        st.baseTeam = name;
        st.baseTeamLabel.text = jp("基準チーム： ") + name;
        st.messageLine.fontColor = Colors::BlueColor;
        st.messageLine.fontSize = 10;
        st.messageLine.text = format(jp(" %d %d行目　基準チーム　選択完了").c_str(), ctx.view(), y);
        return true;
    }
    return false;
}

int writeBytes(const std::string& bytes, const std::string& outPath)
{
    return writeOutputFile(bytes, outPath, "view");
}

// The copy text of grid 1, as "全セルをコピー(&C)" gives it.
int writeText(const ViewContext& ctx, const ViewOptions& options)
{
    const std::string cp932 = cellCopyText(gridWithPredictedMark(ctx.slot().grid, ctx.state.predictedMatches));
    return writeBytes(options.get("encoding", "utf-8") == "cp932" ? cp932 : toUtf8(cp932), options.get("out"));
}

// Grid 1 as CSV, in UTF-8 or as the core holds it.
int writeCsv(const ViewContext& ctx, const ViewOptions& options)
{
    const bool cp932 = options.get("encoding", "utf-8") == "cp932";
    const std::string csv = gridCsv(gridWithPredictedMark(ctx.slot().grid, ctx.state.predictedMatches),
                                    [cp932](const std::string& s) { return cp932 ? s : toUtf8(s); });
    return writeBytes(csv, options.get("out"));
}

// Grid 1 as JSON: the cells, and the marks its drawing sets.
int writeJson(ViewContext& ctx, const ViewOptions& options)
{
    const std::vector<CellMark> marks = gridCellMarks(ctx, GridIndex::First);
    const std::string json = gridJson(
        ctx.view(), ctx.slot().title.text, gridWithPredictedMark(ctx.slot().grid, ctx.state.predictedMatches), marks,
        [](const std::string& s) { return toUtf8(s); }, ctx.state.predictedMatches);
    return writeBytes(json, options.get("out"));
}

// A drawn grid says that predictions are applied as the copy does: the mark
// in its title cell, its column widened to show the mark whole.
void markDrawnTitle(ViewContext& ctx)
{
    if (ctx.state.predictedMatches <= 0)
        return;
    ctx.grid() = gridWithPredictedMark(ctx.grid(), ctx.state.predictedMatches);
    if (ctx.state.fitColumns)
        fitColumnsToTexts(ctx);
}

#ifdef TABELIX_WITH_PICTURES
// Grid 1 as an SVG document, measured and drawn as the window draws it.
int writeSvg(ViewContext& ctx, const ViewOptions& options)
{
    markDrawnTitle(ctx);
    const std::string svg =
        renderGridSvg(ctx.slot().grid, gridFont(), [&ctx](int c, int r, const Rect& rect, Canvas& canvas) {
            drawGridCellForGrid(ctx.state, GridIndex::First, c, r, rect, canvas);
        });
    return writeBytes(svg, options.get("out"));
}

// A picture is measured and drawn in the real grid font, so the font unit
// and the column widths must come from it before the views are filled.
std::unique_ptr<TextMeasurer> pictureMeasurer(int& unit)
{
    ensureGuiApplication();
    const QFont font = gridFont();
    unit = fontUnit(font);
    return std::make_unique<QtTextMeasurer>(font);
}

// A picture of grid 1 as the window draws it, every column and row.
int writePicture(ViewContext& ctx, const ViewOptions& options)
{
    if (const std::string refusal = gridPictureRefusal(ctx.slot().grid); !refusal.empty()) {
        std::fprintf(stderr, "tabelix view: %s\n", toUtf8(refusal).c_str());
        return 1;
    }
    markDrawnTitle(ctx);
    const QImage picture =
        renderGridPicture(ctx.slot().grid, gridFont(), [&ctx](int c, int r, const Rect& rect, Canvas& canvas) {
            drawGridCellForGrid(ctx.state, GridIndex::First, c, r, rect, canvas);
        });
    const PictureFormat format = options.get("format") == "png" ? PictureFormat::Png : PictureFormat::Jpeg;
    std::string bytes;
    std::string error;
    if (!encodeGridPicture(picture, format, bytes, error)) {
        std::fprintf(stderr, "tabelix view: %s\n", error.c_str());
        return 1;
    }
    return writeBytes(bytes, options.get("out"));
}
#else
// Without the window's fonts the texts are measured as the text output does.
int writeSvg(ViewContext& ctx, const ViewOptions& options)
{
    markDrawnTitle(ctx);
    const SvgFont font { "'IPAMincho', 'IPAexMincho', serif", 12, 10, true };
    const std::string svg = gridSvg(
        ctx.slot().grid, ctx.measurer, font, [](const std::string& s) { return toUtf8(s); },
        [&ctx](int c, int r, const Rect& rect, Canvas& canvas) {
            drawGridCellForGrid(ctx.state, GridIndex::First, c, r, rect, canvas);
        });
    return writeBytes(svg, options.get("out"));
}

std::unique_ptr<TextMeasurer> pictureMeasurer(int&)
{
    return nullptr;
}

int writePicture(ViewContext&, const ViewOptions& options)
{
    std::fprintf(stderr, "tabelix view: --format %s needs the picture renderer, which this build lacks\n",
                 options.get("format").c_str());
    return 1;
}
#endif

} // namespace

int runView(const Args& args)
{
    ViewOptions options;
    if (const std::string error = parseArgs(args, options); !error.empty()) {
        std::fprintf(stderr, "tabelix view: %s\n%s", error.c_str(), viewUsage);
        return 2;
    }
    if (const int refused = checkOutputPath(options.get("out"), { options.file, options.get("predictions") }, "view"))
        return refused;

    StderrNotifier notifier;
    int unit = WindowModel {}.fontUnit;
    FixedWidthMeasurer measurer(unit, 2 * unit);
    const std::unique_ptr<TextMeasurer> fontMeasurer =
        drawsInFont(options.get("format", "text")) ? pictureMeasurer(unit) : nullptr;
    WindowCore core(notifier, fontMeasurer ? *fontMeasurer : measurer, defaultFileWriter());
    WindowModel& state = core.view();
    ViewContext ctx = core.context();
    state.fontUnit = unit;
    core.session.category = toCp932(options.get("category", "J1"));

    // The window at start: an empty grid 1 with the standings as its view.
    state.slot(GridIndex::First).view = 10;

    std::string table;
    if (readTableFile(options.file, toCp932(options.file), notifier, table) != 0)
        return 1;
    useZoneTableBeside(options.file);
    if (core.showTable(std::move(table), core.session.category) != 0)
        return 1;
    reportSkippedRows(core.season());
    if (options.has("group")) {
        int32_t latestMatchday = 0;
        if (applyGroupOption(options.options, core.season(), &latestMatchday) != 0)
            return 1;
        // As the build of the whole table left them: at the group's latest matchday.
        state.matchdayEntry = std::to_string(latestMatchday);
        core.redisplay();
    }

    if (options.has("predictions") || options.has("base-team-wins")) {
        if (playOutSeason(core.season(), notifier, options.get("predictions"), options.get("base-team-wins")) != 0)
            return 1;
        core.redisplay();
    }

    if (options.has("base-team")) {
        const std::string team = options.get("base-team");
        if (!selectBaseTeam(ctx, toCp932(team))) {
            std::fprintf(stderr, "tabelix view: no team '%s' in the %s season\n", team.c_str(),
                         options.get("category", "J1").c_str());
            return 1;
        }
    }
    if (options.has("matchday"))
        state.matchdayEntry = toCp932(options.get("matchday"));

    state.activeGrid = GridIndex::First;
    // The outlook's views colour the user's zones.
    if (viewHas(options.view, UsesZones))
        reportRefusedZones(core.season());
    showView(ctx, options.view);

    std::fprintf(stderr, "%s\n%s\n", toUtf8(state.slot(GridIndex::First).title.text).c_str(),
                 toUtf8(state.messageLine.text).c_str());

    const std::string fmt = options.get("format", "text");
    if (fmt == "text")
        return writeText(ctx, options);
    if (fmt == "csv")
        return writeCsv(ctx, options);
    if (fmt == "json")
        return writeJson(ctx, options);
    if (fmt == "svg")
        return writeSvg(ctx, options);
    return writePicture(ctx, options);
}

} // namespace tabelix::cli
