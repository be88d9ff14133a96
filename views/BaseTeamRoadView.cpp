#include "views/BaseTeamRoadView.h"

#include "outlook/TeamRoad.h"
#include "season/Cp932.h"
#include "season/Format.h"
#include "views/BaseTeamViews.h"
#include "views/CellRenderer.h"
#include "views/LaterViews.h"
#include "views/OutlookViews.h"
#include "views/PenaltyResult.h"
#include "views/ViewProtocol.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tabelix {

namespace {

using namespace outlook;

// Results shown per opponent, the latest last.
constexpr int FormMatches = 5;

const char* const RoadHeading = "節";

// The result marks of the team views: win, draw, loss.
const std::string& resultMark(int32_t pts)
{
    static const std::string& win = jp("〇");
    static const std::string& draw = jp("△");
    static const std::string& loss = jp("◆");
    return pts == 3 ? win : (pts == 1 ? draw : loss);
}

// The team's last results as the outlook counts them, in order of play: a
// result after the matchday shown counts only when it was predicted.
std::string lastResults(ViewContext& ctx, int team, int afterMatchday)
{
    const TeamRecord& rec = *ctx.season.teams[team];
    std::vector<const std::string*> results;
    for (const TeamMatchEntry& entry : later::teamMatchList(ctx, team)) {
        if (entry.points < 0)
            continue;
        const bool predicted =
            entry.matchday < static_cast<int>(rec.predicted.size()) && rec.predicted[entry.matchday] == 1;
        if (!predicted && afterMatchday >= 0 && entry.matchday > afterMatchday)
            continue;
        const ShootOut shootOut = shootOutOf(entry.penaltyFor, entry.penaltyAgainst);
        results.push_back(shootOut != ShootOut::None ? &penaltyMark(shootOut) : &resultMark(entry.points));
    }
    std::string marks;
    const size_t first = results.size() > FormMatches ? results.size() - FormMatches : 0;
    for (size_t i = first; i < results.size(); ++i)
        marks += *results[i];
    return marks;
}

// Column 0 sized as fitColumnWidths sizes the others.
void fitFirstColumn(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    int width = 0;
    for (int r = 0; r < grid.rowCount(); ++r)
        width = std::max(width, ctx.measurer.textWidth(grid.cell(0, r)));
    grid.setColWidth(0, std::max(width, 8) + ctx.u());
}

void setupRoad(ViewContext& ctx)
{
    ctx.grid().setFixedCols(1);
}

// Without a base team the view does what view 40 does: the team rows to
// double-click one in, and the message that asks for it.
void fillWithoutBaseTeam(ViewContext& ctx)
{
    fillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    grid.setColCount(4);
    writeHeaders(grid, { "順.Team", "色", "Gm数", "勝点" });
    const int u = ctx.u();
    grid.setColWidth(0, 10 * u);
    grid.setColWidth(1, 0);
    grid.setColWidth(2, 5 * u);
    grid.setColWidth(3, 5 * u);
    WindowModel& state = ctx.state;
    state.messageLine.text = jp(" エラー！　＜基準チーム：選択なし＞チームの行をダブルクリックし、再度メニューで指定");
    state.messageLine.fontColor = Colors::RedColor;
    state.messageLine.fontSize = 18;
}

void fillRoad(ViewContext& ctx)
{
    WindowModel& state = ctx.state;
    const TeamList& teams = ctx.season.teams;
    const auto found =
        std::find_if(teams.begin(), teams.end(), [&](const auto& team) { return team->name == state.baseTeam; });
    if (state.baseTeam.empty() || state.baseTeam == "Non" || found == teams.end()) {
        fillWithoutBaseTeam(ctx);
        return;
    }
    // The outlook's teams are those of teams in its present order.
    const int base = static_cast<int>(found - teams.begin());
    const SeasonOutlook o = seasonOutlook(ctx.season, false);
    const int afterMatchday = shownAfterMatchday(ctx.season);
    const ForecastModel model = forecastModel(o, 1);
    const std::vector<RoadMatch> road = teamRoad(o.table, model, base);
    const RoadTotals totals = roadTotals(road);
    std::vector<int> rank(o.table.teamCount(), 0);
    for (const OrderRow& row : o.order)
        rank[row.team] = row.rank;
    const TeamRecord& rec = **found;

    GridModel& grid = ctx.grid();
    grid.setColCount(13);
    grid.setRowCount(static_cast<int>(road.size()) + 2);
    writeHeaders(grid,
                 { RoadHeading, "色", "日付", "H/A", "相手", "順位", "勝点", "直近5試合", "勝 %", "分 %", "敗 %",
                   "期待勝点", "勝点見込" });
    // The points the team would have after each match: now, plus what the
    // matches up to it are expected to bring.
    double tally = o.table.totals[base].points;
    for (size_t i = 0; i < road.size(); ++i) {
        const RoadMatch& m = road[i];
        const int r = static_cast<int>(i) + 1;
        tally += m.expectedPoints();
        grid.setCell(0, r, format("%d", m.matchday));
        grid.setCell(1, r, std::string());
        grid.setCell(2, r, m.matchday < static_cast<int>(rec.date.size()) ? rec.date[m.matchday] : std::string());
        grid.setCell(3, r, m.home ? "H" : "A");
        grid.setCell(4, r, o.table.names[m.opponent]);
        grid.setCell(5, r, format("%d", rank[m.opponent]));
        grid.setCell(6, r, format("%d", o.table.totals[m.opponent].points));
        grid.setCell(7, r, lastResults(ctx, m.opponent, afterMatchday));
        grid.setCell(8, r, format("%.1f", 100.0 * m.win));
        grid.setCell(9, r, format("%.1f", 100.0 * m.draw));
        grid.setCell(10, r, format("%.1f", 100.0 * m.loss));
        grid.setCell(11, r, format("%.2f", m.expectedPoints()));
        grid.setCell(12, r, format("%.2f", tally));
    }
    // The total row stands for the base team: its position, points and form
    // now, its expected wins, draws and losses, and the points it ends with.
    const int t = static_cast<int>(road.size()) + 1;
    grid.setCell(0, t, jp("計"));
    grid.setCell(1, t, std::string());
    grid.setCell(2, t, format(jp("%d試合").c_str(), totals.matches));
    grid.setCell(3, t, std::string());
    grid.setCell(4, t, o.table.names[base]);
    grid.setCell(5, t, format("%d", rank[base]));
    grid.setCell(6, t, format("%d", o.table.totals[base].points));
    grid.setCell(7, t, lastResults(ctx, base, afterMatchday));
    grid.setCell(8, t, format("%.2f", totals.wins));
    grid.setCell(9, t, format("%.2f", totals.draws));
    grid.setCell(10, t, format("%.2f", totals.losses));
    grid.setCell(11, t, format("%.2f", totals.points));
    grid.setCell(12, t, format("%.2f", tally));

    fitColumnWidths(ctx);
    fitFirstColumn(ctx);
    // Column 1 holds the row marks, as in the team views.
    grid.setColWidth(1, 0);
    state.messageLine.text = format(jp(" 114 %s の残り日程  勝・分・敗は予想の確率(%%)、計の行は期待数、"
                                       "勝点見込は今の勝点%d + 期待勝点")
                                        .c_str(),
                                    o.table.names[base].c_str(), o.table.totals[base].points)
        + (o.afterMatchday < ctx.season.latestMatchday ? format(jp("  第%d節終了時点").c_str(), o.afterMatchday)
                                                       : std::string());
    // The title names the matchday the road starts after, as the outlook views' do.
    ctx.slot().title.text += format(jp("　第%d節終了時点").c_str(), o.afterMatchday);
}

void drawRoad(CellDrawContext& d)
{
    // Without a base team the grid holds team rows, drawn as they come.
    if (d.grid.cell(0, 0) != jp(RoadHeading))
        return;
    if (d.r >= 1 && d.r == d.grid.rowCount() - 1)
        d.canvas.setBrushColor(Colors::BaseTeamRowColor);
    if (d.c != 4 || d.r == 0)
        drawCentred(d);
    else
        drawAt(d, 2, 2);
    if (d.c == 7 || d.c == 10)
        drawSeparator(d, Colors::BlueColor, 2);
}

const ViewFunctions entries[] = {
    { BaseTeamRoadView, setupRoad, fillRoad, drawRoad },
};

} // namespace

std::span<const ViewFunctions> baseTeamRoadViewFunctions()
{
    return entries;
}

} // namespace tabelix
