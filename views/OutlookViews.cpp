#include "views/OutlookViews.h"

#include "outlook/ZoneChances.h"
#include "outlook/ZoneFile.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "views/CellRenderer.h"
#include "views/ViewProtocol.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace tabelix {

namespace {

using namespace outlook;

std::mutex g_storeLock;
// The last exact part made: views 110 and 112 of one table share it.
OutlookExact g_exact;
bool g_exactStored = false;
OutlookRunner g_runner;

// Said in a view while its part is computed elsewhere.
const char* const Computing = "計算中…";
// Said after a view's message when a search ran out of time.
const char* const NotProvenNote = "  * 時間内に証明できなかった範囲(真の範囲はこの内側)";

uint64_t exactKey(const SeasonOutlook& o)
{
    uint64_t h = outlookFingerprint(o.table);
    for (const Zone& z : o.zones) {
        for (const int v : { z.first, z.last, z.toAvoid ? 1 : 0 })
            h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull;
    }
    return h;
}

// The exact part for the outlook: the one stored when it fits, else made at
// once, or without a chance of that (a runner is set) asked for; false then.
bool exactFor(SeasonOutlook& o, OutlookExact& exact)
{
    const uint64_t key = exactKey(o);
    {
        std::lock_guard<std::mutex> lock(g_storeLock);
        if (g_exactStored && g_exact.key == key) {
            exact = g_exact;
            o.ranges = exact.ranges;
            o.rangesProven = exact.proven;
            return true;
        }
    }
    OutlookJob job { OutlookJob::Kind::Exact, key, o };
    if (g_runner) {
        g_runner(std::move(job));
        return false;
    }
    exact = computeOutlookExact(job, SearchDeadline::in(ExactSearchBudget));
    o.ranges = exact.ranges;
    o.rangesProven = exact.proven;
    storeOutlookExact(exact);
    return true;
}

// The zones of the last filled view, for its drawing rules: the position
// columns after which view 111 draws a boundary.
std::vector<int> g_boundaries;

std::string teamCell(const SeasonOutlook& o, const OrderRow& row)
{
    return format("%2d ", row.rank) + o.table.names[row.team];
}

// Said after a view's message when the outlook is seen from an earlier
// matchday than the season's latest (the matchday chosen in view 10).
// Row r stands for the team of the official order's place r: the outlook's
// teams are teams's, in its order.
void giveRowsTheirTeams(GridModel& grid, const SeasonOutlook& o, uint64_t resultsVersion)
{
    std::vector<int> teams;
    teams.reserve(o.order.size());
    for (const OrderRow& row : o.order)
        teams.push_back(row.team);
    grid.setTeamRows(teams, o.afterMatchday, resultsVersion);
}

std::string seenFrom(const SeasonOutlook& o, const Season& season)
{
    return o.afterMatchday < season.latestMatchday ? format(jp("  第%d節終了時点").c_str(), o.afterMatchday)
                                                   : std::string();
}

// The grid's title names the matchday the outlook stands after: the matchday
// entry of view 30 moves it, and the other views may stand elsewhere.
void nameMatchdayInTitle(ViewContext& ctx, const SeasonOutlook& o)
{
    ctx.slot().title.text += format(jp("　第%d節終了時点").c_str(), o.afterMatchday);
}

void setupOfficialOrder(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int u = ctx.u();
    grid.setColCount(12);
    grid.setDefaultColWidth(5 * u);
    grid.setColWidth(0, 12 * u);
    grid.setColWidth(1, 9 * u);
    // Headings of three and four full-width characters take their columns' width.
    grid.setColWidth(5, 9 * u);
    grid.setColWidth(8, 9 * u);
    for (int c = 9; c <= 11; ++c)
        grid.setColWidth(c, 7 * u);
    grid.setFixedCols(1);
    writeHeaders(grid,
                 { "順.Team", "決定", "勝点", "試合", "残り", "最大勝点", "最高", "最低", "得失点差", "総得点",
                   "勝利数", "順位幅" });
}

void fillOfficialOrder(ViewContext& ctx)
{
    SeasonOutlook o = seasonOutlook(ctx.season, false);
    OutlookExact exact;
    const bool ready = exactFor(o, exact);
    GridModel& grid = ctx.grid();
    grid.setRowCount(static_cast<int>(o.order.size()) + 1);
    for (size_t i = 0; i < o.order.size(); ++i) {
        const OrderRow& row = o.order[i];
        const TeamTotals& t = o.table.totals[row.team];
        const int r = static_cast<int>(i) + 1;
        grid.setCell(0, r, teamCell(o, row));
        grid.setCell(1, r, criterionText(row.decidedBy));
        grid.setCell(2, r, format("%d", t.points));
        grid.setCell(3, r, format("%d", t.played));
        grid.setCell(4, r, format("%d", o.table.remaining(row.team)));
        grid.setCell(5, r, format("%d", o.table.maxPoints(row.team)));
        grid.setCell(8, r, format("%d", t.goalDifference()));
        grid.setCell(9, r, format("%d", t.goalsFor));
        grid.setCell(10, r, format("%d", t.wins));
        if (!ready) {
            grid.setCell(6, r, std::string());
            grid.setCell(7, r, std::string());
            grid.setCell(11, r, jp(Computing));
            continue;
        }
        const PositionRange& range = o.ranges[row.team];
        const std::string mark = range.proven ? "" : "*";
        grid.setCell(6, r, format("%d", range.best) + mark);
        grid.setCell(7, r, format("%d", range.worst) + mark);
        grid.setCell(11, r,
                     (range.best == range.worst ? format("%d", range.best) : format("%d-%d", range.best, range.worst))
                         + mark);
    }
    ctx.state.messageLine.text = jp("  110 公式順位  いま終わったらの順位・決定した基準・最高と最低の最終順位") + " ("
        + rulesName(o.rules) + ")" + seenFrom(o, ctx.season)
        + (!ready ? "  " + jp(Computing) : (o.rangesProven ? std::string() : jp(NotProvenNote)));
    giveRowsTheirTeams(grid, o, ctx.season.resultsVersion);
    nameMatchdayInTitle(ctx, o);
}

void drawOfficialOrder(CellDrawContext& d)
{
    if (d.r >= 1 && d.c >= 1)
        drawCentred(d);
    if (d.c == 1 || d.c == 5)
        drawSeparator(d, Colors::BlueColor, 2);
}

// White for nothing, a deeper orange the likelier.
Color heatColor(double probability)
{
    const double t = std::sqrt(std::clamp(probability, 0.0, 1.0));
    const int green = static_cast<int>(255 - 150 * t);
    const int blue = static_cast<int>(255 - 230 * t);
    return static_cast<Color>((blue << 16) | (green << 8) | 255);
}

void setupPositionProbabilities(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int u = ctx.u();
    grid.setDefaultColWidth(5 * u);
    grid.setColWidth(0, 12 * u);
    grid.setColWidth(1, 6 * u);
    grid.setFixedCols(2);
}

void fillPositionProbabilities(ViewContext& ctx)
{
    SeasonOutlook o = seasonOutlook(ctx.season, false);
    const std::optional<SimulationResult> counts = shownSimulation(o);
    const bool computing = !counts;
    if (counts) {
        o.simulation = *counts;
    } else {
        o.simulation.positionCounts.assign(static_cast<size_t>(o.table.teamCount()) * o.table.teamCount(), 0);
        o.simulation.pointTotals.assign(o.table.teamCount(), 0);
    }

    const int n = o.table.teamCount();
    GridModel& grid = ctx.grid();
    grid.setColCount(n + 2);
    grid.setRowCount(n + 1);
    grid.setCell(0, 0, jp("順.Team"));
    grid.setCell(1, 0, jp("期待勝点"));
    for (int p = 1; p <= n; ++p)
        grid.setCell(p + 1, 0, format("%d", p) + jp("位"));
    for (size_t i = 0; i < o.order.size(); ++i) {
        const OrderRow& row = o.order[i];
        const int r = static_cast<int>(i) + 1;
        grid.setCell(0, r, teamCell(o, row));
        grid.setCell(1, r, computing ? jp(Computing) : format("%.1f", o.simulation.expectedPoints(row.team)));
        for (int p = 1; p <= n; ++p) {
            const int64_t count = o.simulation.count(row.team, p);
            // An empty cell is a position that never happened; "0.0" one that
            // happened too rarely to show.
            grid.setCell(p + 1, r,
                         count == 0 ? std::string() : format("%.1f", 100.0 * o.simulation.probability(row.team, p)));
        }
    }
    g_boundaries.clear();
    for (const Zone& z : o.zones) {
        if (z.first > 1)
            g_boundaries.push_back(z.first - 1);
        if (z.last < n)
            g_boundaries.push_back(z.last);
    }
    ctx.state.messageLine.text = computing
        ? jp("  111 順位確率(%)  ") + jp(Computing) + seenFrom(o, ctx.season)
        : format(jp("  111 順位確率(%%)  %lld シーズンの試行・予想は確定扱い").c_str(),
                 static_cast<long long>(o.simulation.seasons))
            + seenFrom(o, ctx.season);
    // The title goes with the grid into the CSV's name and the JSON: the
    // chances there carry their number of seasons too.
    ctx.slot().title.text = computing
        ? jp("順位確率")
        : format(jp("順位確率　%lldシーズン").c_str(), static_cast<long long>(o.simulation.seasons));
    giveRowsTheirTeams(grid, o, ctx.season.resultsVersion);
    nameMatchdayInTitle(ctx, o);
}

void drawPositionProbabilities(CellDrawContext& d)
{
    if (d.r >= 1 && d.c >= 2) {
        const CellText& text = cellText(d);
        d.canvas.setBrushColor(heatColor(text.empty() ? 0.0 : std::atof(text.c_str()) / 100.0));
    }
    if (d.c >= 1)
        drawCentred(d);
    for (int position : g_boundaries)
        if (d.c == position + 1)
            drawSeparator(d, Colors::NavyColor, 3);
}

// What view 112 writes for a zone: its status and, while it is open, the
// points that settle it.
std::string zoneStatusCell(const Zone& zone, size_t z, const PositionRange& range, const MagicNumbers& magic)
{
    const ZoneStatus status = zoneStatus(zone, range);
    std::string text = zoneStatusText(status);
    if (status == ZoneStatus::Possible && z < magic.points.size() && magic.points[z] > 0)
        text += format(jp(zone.toAvoid ? "  あと勝点%d で回避" : "  あと勝点%d で確定").c_str(), magic.points[z])
            + (magic.proven ? "" : "*");
    if (status == ZoneStatus::Possible && !range.proven)
        text += "*";
    return text;
}

void setupZoneStatus(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int u = ctx.u();
    grid.setDefaultColWidth(20 * u);
    grid.setColWidth(0, 12 * u);
    grid.setFixedCols(1);
}

void fillZoneStatus(ViewContext& ctx)
{
    SeasonOutlook o = seasonOutlook(ctx.season, false);
    OutlookExact exact;
    const bool ready = exactFor(o, exact);
    GridModel& grid = ctx.grid();
    grid.setColCount(static_cast<int>(o.zones.size()) + 1);
    grid.setRowCount(static_cast<int>(o.order.size()) + 1);
    grid.setCell(0, 0, jp("順.Team"));
    for (size_t z = 0; z < o.zones.size(); ++z) {
        const Zone& zone = o.zones[z];
        grid.setCell(
            static_cast<int>(z) + 1, 0,
            zone.name
                + (zone.first == zone.last ? format(" (%d)", zone.first) : format(" (%d-%d)", zone.first, zone.last)));
    }
    for (size_t i = 0; i < o.order.size(); ++i) {
        const OrderRow& row = o.order[i];
        const int r = static_cast<int>(i) + 1;
        grid.setCell(0, r, teamCell(o, row));
        for (size_t z = 0; z < o.zones.size(); ++z) {
            if (!ready) {
                grid.setCell(static_cast<int>(z) + 1, r, jp(Computing));
                continue;
            }
            grid.setCell(static_cast<int>(z) + 1, r,
                         zoneStatusCell(o.zones[z], z, o.ranges[row.team], exact.magic[row.team]));
        }
    }
    ctx.state.messageLine.text = jp("  112 確定・可能性  勝点だけで数えた確定・可能性と、他の結果によらず決まる勝点")
        + seenFrom(o, ctx.season)
        + (!ready ? "  " + jp(Computing) : (exact.proven ? std::string() : jp(NotProvenNote)));
    giveRowsTheirTeams(grid, o, ctx.season.resultsVersion);
    nameMatchdayInTitle(ctx, o);
}

void drawZoneStatus(CellDrawContext& d)
{
    if (d.r >= 1 && d.c >= 1) {
        const std::string_view text = cellText(d);
        const std::string_view zone = d.grid.cell(d.c, 0);
        const bool toAvoid = zone.find(jp("降格")) != std::string_view::npos
            || zone.find(jp("残留PO")) != std::string_view::npos || zone.find(jp("入替戦")) != std::string_view::npos;
        Color color = Colors::WindowColor;
        if (text.starts_with(zoneStatusText(ZoneStatus::Clinched)))
            color = toAvoid ? Colors::LossCellColor : Colors::WinCellColor;
        else if (text.starts_with(zoneStatusText(ZoneStatus::Eliminated)))
            color = Colors::ButtonFaceColor;
        else
            color = 0xC8FFFF;
        d.canvas.setBrushColor(color);
        drawAt(d, 4, 2);
    }
}

// The zone still open to a team that is most in question, or -1: the one
// whose simulated chance is nearest an even call (a side of the table fights
// for the title, the other against the drop), else, without a simulation, a
// zone to reach before one to avoid, the higher of each first.
int zoneInQuestion(const std::vector<Zone>& zones, const PositionRange& range, const SimulationResult& simulation,
                   int team)
{
    const auto evenness = [&](const Zone& zone) {
        return simulation.seasons > 0 ? std::abs(zoneProbability(simulation, team, zone) - 0.5) : 0.0;
    };
    const auto better = [&](const Zone& a, const Zone& b) {
        if (evenness(a) != evenness(b))
            return evenness(a) < evenness(b);
        if (a.toAvoid != b.toAvoid)
            return !a.toAvoid;
        return a.toAvoid ? a.first < b.first : a.last < b.last;
    };
    int best = -1;
    for (size_t z = 0; z < zones.size(); ++z) {
        if (zoneStatus(zones[z], range) == ZoneStatus::Possible
            && (best < 0 || better(zones[z], zones[static_cast<size_t>(best)])))
            best = static_cast<int>(z);
    }
    return best;
}

// Every column as wide as its widest text in the grid font, from where the
// text starts, with u to spare: a zone's name is the user's and may be long.
void fitZoneProbabilityColumns(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int magicColumn = grid.colCount() - 1;
    for (int c = 0; c < grid.colCount(); ++c) {
        int widest = 0;
        for (int r = 0; r < grid.rowCount(); ++r)
            widest = std::max(widest, ctx.measurer.textWidth(grid.cell(c, r)));
        // The fixed column is written from 2 pixels in, the magic numbers
        // from 4; the rest is centred.
        const int start = c == 0 ? 2 : (c == magicColumn ? 4 : 0);
        grid.setColWidth(c, start + widest + ctx.u());
    }
}

void setupZoneProbabilities(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    grid.setDefaultColWidth(5 * ctx.u());
    grid.setFixedCols(2);
}

// Columns: team, points, one per zone, expected points, the magic number of
// the best zone still open.
void fillZoneProbabilities(ViewContext& ctx)
{
    SeasonOutlook o = seasonOutlook(ctx.season, false);
    // The same simulated seasons as view 111's.
    const std::optional<SimulationResult> counts = shownSimulation(o);
    const bool computing = !counts;
    if (counts)
        o.simulation = *counts;
    OutlookExact exact;
    const bool ready = exactFor(o, exact);

    const int zoneColumns = static_cast<int>(o.zones.size());
    const int expectedColumn = zoneColumns + 2;
    const int magicColumn = zoneColumns + 3;
    GridModel& grid = ctx.grid();
    grid.setColCount(zoneColumns + 4);
    grid.setRowCount(static_cast<int>(o.order.size()) + 1);
    grid.setCell(0, 0, jp("順.Team"));
    grid.setCell(1, 0, jp("勝点"));
    for (int z = 0; z < zoneColumns; ++z)
        grid.setCell(z + 2, 0, o.zones[static_cast<size_t>(z)].name + " %");
    grid.setCell(expectedColumn, 0, jp("期待勝点"));
    grid.setCell(magicColumn, 0, jp("マジックナンバー"));
    for (size_t i = 0; i < o.order.size(); ++i) {
        const OrderRow& row = o.order[i];
        const int r = static_cast<int>(i) + 1;
        grid.setCell(0, r, teamCell(o, row));
        grid.setCell(1, r, format("%d", o.table.totals[row.team].points));
        for (int z = 0; z < zoneColumns; ++z) {
            const Zone& zone = o.zones[static_cast<size_t>(z)];
            // As in view 111: empty for a zone the team never ended in.
            grid.setCell(z + 2, r,
                         computing || zoneCount(o.simulation, row.team, zone) == 0
                             ? std::string()
                             : format("%.1f", 100.0 * zoneProbability(o.simulation, row.team, zone)));
        }
        grid.setCell(expectedColumn, r,
                     computing ? jp(Computing) : format("%.1f", o.simulation.expectedPoints(row.team)));
        if (!ready) {
            grid.setCell(magicColumn, r, jp(Computing));
            continue;
        }
        const int best = zoneInQuestion(o.zones, o.ranges[row.team], o.simulation, row.team);
        grid.setCell(magicColumn, r,
                     best < 0 ? std::string()
                              : o.zones[static_cast<size_t>(best)].name + "  "
                             + zoneStatusCell(o.zones[static_cast<size_t>(best)], static_cast<size_t>(best),
                                              o.ranges[row.team], exact.magic[row.team]));
    }
    fitZoneProbabilityColumns(ctx);
    ctx.state.messageLine.text =
        (computing ? jp("  113 ゾーン確率(%)  ") + jp(Computing)
                   : format(jp("  113 ゾーン確率(%%)  %lld シーズンの試行・予想は確定扱い").c_str(),
                            static_cast<long long>(o.simulation.seasons)))
        + seenFrom(o, ctx.season)
        + (computing ? std::string()
                     : (!ready ? "  " + jp(Computing) : (exact.proven ? std::string() : jp(NotProvenNote))));
    giveRowsTheirTeams(grid, o, ctx.season.resultsVersion);
    nameMatchdayInTitle(ctx, o);
}

void drawZoneProbabilities(CellDrawContext& d)
{
    const int magicColumn = d.grid.colCount() - 1;
    if (d.r >= 1 && d.c >= 2 && d.c < magicColumn - 1) {
        const CellText& text = cellText(d);
        d.canvas.setBrushColor(heatColor(text.empty() ? 0.0 : std::atof(text.c_str()) / 100.0));
    }
    if (d.c == magicColumn)
        drawAt(d, 4, 2);
    else if (d.c >= 1)
        drawCentred(d);
    if (d.c == 1 || d.c == magicColumn - 2)
        drawSeparator(d, Colors::BlueColor, 2);
}

const ViewFunctions entries[] = {
    { 110, setupOfficialOrder, fillOfficialOrder, drawOfficialOrder },
    { 111, setupPositionProbabilities, fillPositionProbabilities, drawPositionProbabilities },
    { 113, setupZoneProbabilities, fillZoneProbabilities, drawZoneProbabilities },
    { 112, setupZoneStatus, fillZoneStatus, drawZoneStatus },
};

} // namespace

std::span<const ViewFunctions> outlookViewFunctions()
{
    return entries;
}

SeasonOutlook seasonOutlook(const Season& season, bool withRanges)
{
    // Seen from the matchday the window shows, as the other views and the
    // charts are: later results count as not yet played.
    OutlookRequest request;
    request.afterMatchday = shownAfterMatchday(season);
    request.withRanges = withRanges;
    request.deadline = SearchDeadline::in(ExactSearchBudget);
    SeasonOutlook o = outlookOf(season, season.competition, request);
    if (!zoneFolder().empty())
        o.zones = zonesFor(zoneFolder(), o.category, o.year, o.table.teamCount());
    return o;
}

OutlookExact computeOutlookExact(const OutlookJob& job, const SearchDeadline& deadline)
{
    SeasonOutlook o = job.outlook;
    addRanges(o, deadline);
    OutlookExact exact { job.key, o.ranges, std::vector<MagicNumbers>(o.table.teamCount()), o.rangesProven };
    // A magic number is a search over the other results; near the end of the
    // season it is quick, exact, and when fans ask for it: only for a team
    // with a zone still open to it.
    for (int team = 0; team < o.table.teamCount(); ++team) {
        if (o.table.remaining(team) > ExactMagicMatches)
            continue;
        bool open = false;
        for (const Zone& zone : o.zones)
            open = open || zoneStatus(zone, o.ranges[team]) == ZoneStatus::Possible;
        if (!open)
            continue;
        exact.magic[team] = magicNumbers(o.table, team, o.zones, deadline);
        exact.proven = exact.proven && exact.magic[team].proven;
    }
    return exact;
}

SimulationResult computeOutlookSimulation(const OutlookJob& job, const std::atomic<bool>* cancel)
{
    SimulationControl control;
    control.cancel = cancel;
    // The counts do not depend on the number of threads.
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
    return simulationStore().resultFor(job.outlook, { ShownSeasons, ShownSeed, threads, job.outlook.rules }, control);
}

void setOutlookRunner(OutlookRunner runner)
{
    g_runner = std::move(runner);
}

void storeOutlookExact(OutlookExact exact)
{
    std::lock_guard<std::mutex> lock(g_storeLock);
    g_exact = std::move(exact);
    g_exactStored = true;
}

uint64_t outlookFingerprint(const LeagueTable& table)
{
    // FNV-1a over everything the simulation reads.
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](int64_t v) {
        for (int k = 0; k < 8; ++k) {
            h ^= static_cast<uint64_t>(v >> (8 * k)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    mix(table.teamCount());
    for (const PlayedMatch& m : table.played) {
        mix(m.home);
        mix(m.away);
        mix(m.homeGoals);
        mix(m.awayGoals);
    }
    for (const OpenMatch& m : table.open) {
        mix(m.home);
        mix(m.away);
    }
    return h;
}

std::optional<SimulationResult> shownSimulation(const SeasonOutlook& o)
{
    // Without teams there is nothing to simulate, and no run could be kept:
    // asking a runner would only ask again at its answer.
    if (o.table.teamCount() == 0)
        return SimulationResult {};
    const SimulationKey key = simulationKey(o, ShownSeasons, ShownSeed);
    if (std::optional<SimulationResult> stored = simulationStore().find(key))
        return stored;
    OutlookJob job { OutlookJob::Kind::Simulation, keyFingerprint(key), o };
    if (g_runner) {
        g_runner(std::move(job));
        return std::nullopt;
    }
    return computeOutlookSimulation(job, nullptr);
}

} // namespace tabelix
