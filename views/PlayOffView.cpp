/*
 * Fills view 120 from playOffRound of the season. Each block's teams become rows, ordered by their
 * ties and then moved by known final place. Each row shows the group position, the opponents, the
 * legs, the aggregate and the outcome from that team's side. A two-legged round takes its opponent
 * from one tie and puts legs 1 and 2 in columns 5 and 6. A knockout looks up a separate tie per
 * leg and writes an opponent and score pair for each. Rows are then linked by name to the season's
 * teams, and the message line states the format and what is still open.
 */
#include "views/PlayOffView.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "season/PlayOffRound.h"
#include "views/BaseTeamViews.h"
#include "views/CellRenderer.h"
#include "views/ViewProtocol.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tabelix {

namespace {

const char* const PlaceHeading = "順位";

// "5-0", "1-1(PK4-3)" from the side of the team that scored `goals`.
std::string scoreText(int goals, int against, int penalties, int penaltiesAgainst)
{
    std::string text = format("%d-%d", goals, against);
    // A negative penalty count means no shoot-out, so only the score is written.
    if (penalties >= 0)
        text += format("(PK%d-%d)", penalties, penaltiesAgainst);
    return text;
}

// A match from `team`'s side: "H 5-0", "A 1-1(PK3-4)", or its date while
// unplayed.
std::string matchText(const PlayOffMatch& match, int team)
{
    const bool home = match.home == team;
    const Score& s = match.score;
    std::string text = home ? "H " : "A ";
    // An unplayed match shows the side letter, its date and the unplayed mark, with no score.
    if (!s.hasResult())
        return text + match.date + jp(" 未");
    return text
        + (home ? scoreText(s.home, s.away, s.penaltyHome, s.penaltyAway)
                : scoreText(s.away, s.home, s.penaltyAway, s.penaltyHome));
}

// The tie's aggregate from `team`'s side once a leg is played.
std::string aggregateText(const PlayOffTie& tie, int team)
{
    // No leg played yet, so there is no aggregate to show.
    if (tie.legsPlayed == 0)
        return "-";
    const bool first = tie.first == team;
    return first ? scoreText(tie.firstGoals, tie.secondGoals, tie.firstPenalties, tie.secondPenalties)
                 : scoreText(tie.secondGoals, tie.firstGoals, tie.secondPenalties, tie.firstPenalties);
}

// Through or out of a two-legged tie; won or lost a knockout's last match.
std::string outcomeText(const PlayOffTie& tie, int team, bool twoLegs)
{
    // A negative winner means the tie is still open.
    if (tie.winner < 0)
        return jp("未定");
    if (twoLegs)
        return jp(tie.winner == team ? "勝ち抜け" : "敗退");
    return jp(tie.winner == team ? "勝ち" : "負け");
}

// The block's teams in the order of their ties, then by final place where
// it is known.
std::vector<int> blockRows(const PlayOffRound& round, const PlayOffBlock& block)
{
    // Teams are taken from the ties first, then any block team not yet listed, with each team
    // appearing once.
    std::vector<int> rows;
    for (const PlayOffTie& tie : block.ties)
        for (const int team : { tie.first, tie.second })
            if (std::find(rows.begin(), rows.end(), team) == rows.end())
                rows.push_back(team);
    for (const int team : block.teams)
        if (std::find(rows.begin(), rows.end(), team) == rows.end())
            rows.push_back(team);
    // Placed teams come before unplaced ones (place 0), and lower places come first. The stable
    // sort keeps the tie order among equals, so places {0, 2, 1} end up ordered 1, 2, 0.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int pa = round.teams[a].place, pb = round.teams[b].place;
        return pa > 0 && (pb == 0 || pa < pb);
    });
    return rows;
}

// The tie of `team` in round `leg` of a knockout, or its only tie.
const PlayOffTie* tieOf(const PlayOffBlock& block, int team, int leg)
{
    for (const PlayOffTie& tie : block.ties) {
        if (tie.first != team && tie.second != team)
            continue;
        // Leg 0 takes the team's first tie. Any other leg takes the tie whose first listed match
        // carries that leg number, so that tie is never empty.
        if (leg == 0 || (!tie.legs.empty() && tie.legs.front().leg == leg))
            return &tie;
    }
    return nullptr;
}

void setupPlayOff(ViewContext& ctx)
{
    ctx.grid().setFixedCols(1);
}

void fillWithoutPlayOff(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    grid.setColCount(1);
    grid.setRowCount(2);
    writeHeaders(grid, { PlaceHeading });
    grid.setCell(0, 1, jp("プレーオフラウンドはありません"));
    grid.clearTeamRows();
    // The width is at least 8 pixels, plus one unit of margin.
    grid.setColWidth(0, std::max(ctx.measurer.textWidth(grid.cell(0, 1)), 8) + ctx.u());
    ctx.state.messageLine.text = jp(" 120 このシーズンはグループに分かれていないため、プレーオフラウンドはありません");
}

void fillPlayOff(ViewContext& ctx)
{
    const PlayOffRound round = playOffRound(ctx.season);
    if (!round.exists || round.teams.empty()) {
        fillWithoutPlayOff(ctx);
        return;
    }
    // The header set and the column use below both follow this flag.
    const bool twoLegs = round.legsPerTie == 2;
    GridModel& grid = ctx.grid();
    grid.setColCount(9);
    if (twoLegs)
        writeHeaders(grid, { PlaceHeading, "色", "チーム", "グループ", "相手", "第1戦", "第2戦", "合計", "勝敗" });
    else
        writeHeaders(
            grid, { PlaceHeading, "色", "チーム", "グループ", "第1戦 相手", "第1戦", "第2戦 相手", "第2戦", "勝敗" });
    grid.setRowCount(static_cast<int>(round.teams.size()) + 1);

    std::vector<int> teamOfRow;
    int r = 1;
    for (const PlayOffBlock& block : round.blocks) {
        for (const int t : blockRows(round, block)) {
            const PlayOffTeam& team = round.teams[t];
            grid.setCell(0, r, team.place > 0 ? format("%d", team.place) : jp("未定"));
            grid.setCell(1, r, std::string());
            grid.setCell(2, r, team.name);
            grid.setCell(3, r, format(jp("%s %d位").c_str(), team.group.c_str(), team.groupPosition));
            // Columns 4 onward are cleared first, so a team without a tie does not keep text from
            // an earlier fill.
            for (int c = 4; c < grid.colCount(); ++c)
                grid.setCell(c, r, std::string());
            if (twoLegs) {
                if (const PlayOffTie* tie = tieOf(block, t, 0)) {
                    grid.setCell(4, r, round.teams[tie->first == t ? tie->second : tie->first].name);
                    // Leg 1 goes to column 5 and leg 2 to column 6. Other leg numbers are skipped.
                    for (const PlayOffMatch& leg : tie->legs)
                        if (leg.leg == 1 || leg.leg == 2)
                            grid.setCell(4 + leg.leg, r, matchText(leg, t));
                    grid.setCell(7, r, aggregateText(*tie, t));
                    grid.setCell(8, r, outcomeText(*tie, t, true));
                }
            } else {
                for (const int leg : { 1, 2 }) {
                    const PlayOffTie* tie = tieOf(block, t, leg);
                    if (!tie)
                        continue;
                    // Leg 1 fills columns 4 and 5, leg 2 fills 6 and 7. Only the leg-2 tie sets
                    // the outcome in column 8.
                    const int c = leg == 1 ? 4 : 6;
                    grid.setCell(c, r, round.teams[tie->first == t ? tie->second : tie->first].name);
                    grid.setCell(c + 1, r, matchText(tie->legs.front(), t));
                    if (leg == 2)
                        grid.setCell(8, r, outcomeText(*tie, t, false));
                }
            }
            const auto& teams = ctx.season.teams;
            // Rows are linked to season teams by exact name. An unmatched row gets -1.
            const auto found =
                std::find_if(teams.begin(), teams.end(), [&](const auto& rec) { return rec->name == team.name; });
            teamOfRow.push_back(found == teams.end() ? -1 : static_cast<int>(found - teams.begin()));
            ++r;
        }
    }
    grid.setTeamRows(teamOfRow, ctx.season.latestMatchday, ctx.season.resultsVersion);

    // Column 0 is resized after the general fit, from the widest place text, with the same 8-pixel
    // floor as the empty view.
    fitColumnWidths(ctx);
    int width = 0;
    for (int row = 0; row < grid.rowCount(); ++row)
        width = std::max(width, ctx.measurer.textWidth(grid.cell(0, row)));
    grid.setColWidth(0, std::max(width, 8) + ctx.u());
    // Column 1 holds the row marks, as in the team views.
    grid.setColWidth(1, 0);

    std::string message =
        format(jp(" 120 プレーオフラウンド  各グループの同順位が対戦、順位 1位から%d位").c_str(), round.placeCount);
    message += jp(twoLegs ? "（2試合の合計、勝者が上位）" : "（1試合ずつのノックアウト）");
    if (round.groupsUnfinished)
        message += jp("  グループステージ未了: 組み合わせは現在の順位");
    if (!round.decided())
        message += jp("  未消化の試合があり、未定の順位があります");
    ctx.state.messageLine.text = message;
}

void drawPlayOff(CellDrawContext& d)
{
    // The team name column is drawn at an offset, and every other cell, headers included, is
    // centred.
    if (d.c == 2 && d.r > 0)
        drawAt(d, 2, 2);
    else
        drawCentred(d);
}

const ViewFunctions entries[] = {
    { PlayOffView, setupPlayOff, fillPlayOff, drawPlayOff },
};

} // namespace

std::span<const ViewFunctions> playOffViewFunctions()
{
    return entries;
}

} // namespace tabelix
