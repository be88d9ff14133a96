#include "views/ResultViews.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "views/CellRenderer.h"
#include "views/PenaltyResult.h"
#include "views/ViewProtocol.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tabelix {

namespace {

// A value of a per-matchday vector, or the fallback where a shorter record
// holds no entry.
template<typename T> T at(const std::vector<T>& v, int m, T fallback)
{
    return m >= 0 && m < static_cast<int>(v.size()) ? v[m] : fallback;
}

const std::string emptyText;

const std::string& textAt(const std::vector<std::string>& v, int m)
{
    return m >= 0 && m < static_cast<int>(v.size()) ? v[m] : emptyText;
}

// The C library's reading of a number: leading blanks and a sign, digits up to
// the first other character, 0 without digits. Out-of-range values saturate.
int readMatchday(const std::string& text)
{
    errno = 0;
    const long v = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

void setupResultList(ViewContext& ctx)
{
    GridModel& g = ctx.grid();
    g.setDefaultColWidth(unitWidth(ctx, 15));
    g.setColWidth(0, unitWidth(ctx, 4));
    g.setFixedCols(1);
    g.setCell(0, 0, jp("節"));
}

void setupMatchdayResults(ViewContext& ctx)
{
    GridModel& g = ctx.grid();
    g.setDefaultColWidth(unitWidth(ctx, 6));
    g.setColWidth(0, unitWidth(ctx, 10));
    g.setColWidth(1, unitWidth(ctx, 6));
    g.setFixedCols(2);
    g.setCell(0, 0, jp("順.Team"));
    g.setCell(1, 0, jp("前節"));
    g.setRowHeight(0, unitWidth(ctx, ctx.state.tallRowFactor));
    ctx.state.matchdayEntryVisible = true;
}

void drawResultList(CellDrawContext& cell)
{
    drawSeparator(cell, Colors::BlueColor, 1);
}

void drawMatchdayResults(CellDrawContext& cell)
{
    if (cell.c < 2)
        return;
    if (cell.r == 0) {
        drawMultiLineCell(cell);
    } else {
        // The "今節" column keeps the plain drawing, without band or line.
        static const std::string& today = jp("今節");
        if (cell.grid.cell(cell.c, 0) == today)
            return;
        if (!cellText(cell).empty()) {
            cell.canvas.setBrushColor(cell.c % 2 == 0 ? Colors::MatchEvenColor : Colors::MatchOddColor);
            drawAt(cell, 4, 2);
        }
    }
    drawSeparator(cell, Colors::BlueColor, 1);
}

const ViewFunctions entries[] = {
    { 20, setupResultList, fillResultList, drawResultList },
    { 30, setupMatchdayResults, fillMatchdayResults, drawMatchdayResults },
};

// Room for a result cell's text before the opponent: side, mark (at most
// two bytes) and two numbers of up to eleven bytes, with the blanks.
constexpr size_t ShortCell = 64;

// The cell's text becomes [text, end) and `tail`, copied once when they fit
// the buffer the text came in.
void writeCell(CellText& cell, char* text, char* end, const char* tail)
{
    const size_t tailSize = std::strlen(tail);
    if (static_cast<size_t>(text + ShortCell - end) >= tailSize) {
        std::memcpy(end, tail, tailSize);
        cell.assign(std::string_view(text, static_cast<size_t>(end - text) + tailSize));
        return;
    }
    cell.assign(std::string_view(text, static_cast<size_t>(end - text)));
    cell.append(tail, tailSize);
}

} // namespace

const std::string& resultMark(int pts)
{
    // Converted once: a mark is written per cell.
    static const std::string& win = jp("〇");
    static const std::string& draw = jp("△");
    static const std::string& loss = jp("◆");
    static const std::string none;
    switch (pts) {
    case 3: return win;
    case 1: return draw;
    case 0: return loss;
    default: return none;
    }
}

void fillResultList(ViewContext& ctx)
{
    const TeamRows rows = fillTeamRows(ctx);
    GridModel& g = ctx.grid();
    const int n = ctx.season.matchdayCount;
    const auto& teams = rows.teams;
    const int t = rows.size();
    // The rows become matchdays; the teams stand in the columns.
    g.clearTeamRows();

    // The width first: the cells are written team by team, column by column,
    // and each new row would otherwise grow by one cell per team.
    g.setColCount(t + 1);
    for (int m = 1; m <= n; ++m)
        writeMatchdayHeader(g.cellForWrite(0, m), m);
    g.setRowCount(n + 1);

    // The marks by points (none for 2), looked up once: a mark is written per cell.
    const std::string* const marks[4] = { &resultMark(0), &resultMark(1), &resultMark(2), &resultMark(3) };
    for (int k = 1; k <= t; ++k) {
        const TeamRecord& team = *teams[k - 1];
        // "%02d %s [%d]"
        CellText& header = g.cellForWrite(k, 0);
        header.clear();
        appendZeroPadded(header, rows.standings[k - 1].rank, 2);
        header.push_back(' ');
        header += std::string_view(team.name.c_str());
        header.append(" [");
        appendNumber(header, rows.standings[k - 1].points);
        header.push_back(']');
        for (int m = 1; m <= n; ++m) {
            const int pts = at(team.points, m, -1);
            const char ha = at(team.venue, m, '0');
            // Texts end at a NUL byte, as "%s" would read them.
            const char* const opp = textAt(team.opponent, m).c_str();
            const ShootOut shootOut = shootOutAt(team, m);
            if (pts != -1 && shootOut != ShootOut::None) {
                // "%c %s %d-%d(PK%d-%d) %s", the team's side first as its goals.
                CellText& cell = g.cellForWrite(k, m);
                cell.assign(1, ha);
                cell.push_back(' ');
                cell += penaltyMark(shootOut);
                cell.push_back(' ');
                appendNumber(cell, team.goalsFor[m]);
                cell.push_back('-');
                appendNumber(cell, team.goalsAgainst[m]);
                cell += penaltyScoreText(team.penaltyFor[m], team.penaltyAgainst[m]);
                cell.push_back(' ');
                cell += std::string_view(opp);
            } else if (pts != -1) {
                // "%c %s %d-%d %s", one cell per team and matchday: put
                // together on the stack and copied over the cell once.
                const std::string& mark = pts >= 0 && pts <= 3 ? *marks[pts] : resultMark(pts);
                char text[ShortCell];
                char* p = text;
                *p++ = ha;
                *p++ = ' ';
                p = std::copy(mark.begin(), mark.end(), p); // a mark holds no NUL byte
                *p++ = ' ';
                p = writeDigits(p, team.goalsFor[m]);
                *p++ = '-';
                p = writeDigits(p, team.goalsAgainst[m]);
                *p++ = ' ';
                writeCell(g.cellForWrite(k, m), text, p, opp);
            } else if (ha == 'H' || ha == 'A') {
                char text[ShortCell] = { ha, ' ', ' ', ' ', 'V', 'S', ' ', ' ', ' ' };
                writeCell(g.cellForWrite(k, m), text, text + 9, opp);
            } else {
                g.cellForWrite(k, m).clear();
            }
        }
    }
    ctx.state.messageLine.text = ctx.season.groups.empty()
        ? jp(" 20  〇：勝　◆：負　△：引き分け")
        : jp(" 20  〇：勝　◆：負　PK〇：PK勝　PK◆：PK負　(PK)：PK戦のスコア");
}

void fillMatchdayResults(ViewContext& ctx)
{
    const Season& s = ctx.season;
    WindowModel& st = ctx.state;
    GridModel& g = ctx.grid();
    const int n = s.matchdayCount;
    const TeamList& teams = s.teams;
    const int t = static_cast<int>(teams.size());
    const int todayCol = t / 2 + 2;

    // Outside 1..N the matchday is brought to the nearest one, so that the
    // title, selectedMatchday and the cells agree and nothing reads past the season.
    int m = readMatchday(st.matchdayEntry);
    m = n >= 1 ? std::clamp(m, 1, n) : 0;
    ctx.selectedMatchday = m;
    // The entry shows the matchday used, never a number the views ignore.
    if (m >= 1)
        st.matchdayEntry = std::to_string(m);

    // A season with few matchdays may hold fewer columns than the view shows;
    // every column of the view starts empty all the same.
    const int lastCol = std::max(n + 4, todayCol);
    for (int c = 0; c <= lastCol; ++c) {
        for (int r = 0; r <= t; ++r)
            g.cellForWrite(c, r).clear();
    }

    if (m >= 1) {
        // The teams by their match of the matchday before, then by the
        // position after it; each writes the row of that position.
        const int k = m == 1 ? 1 : m - 1;
        std::vector<int> order(t);
        for (int i = 0; i < t; ++i)
            order[i] = i;
        const auto seqBefore = [&](int i) { return at(teams[i]->sequence, k, 0); };
        const auto rankBefore = [&](int i) { return at(teams[i]->rank, k, -1); };
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            if (seqBefore(a) != seqBefore(b))
                return seqBefore(a) < seqBefore(b);
            return rankBefore(a) < rankBefore(b);
        });

        std::vector<int> teamOfRow(t, -1);
        for (const int index : order) {
            const TeamRecord& team = *teams[index];
            const int p = rankBefore(index);
            if (p < 1 || p > t)
                continue;
            teamOfRow[p - 1] = index;
            // "%02d %s"
            CellText& name = g.cellForWrite(0, p);
            name.clear();
            appendZeroPadded(name, p, 2);
            name.push_back(' ');
            name += std::string_view(team.name.c_str());
            CellText& before = g.cellForWrite(1, p);
            if (m < 2) {
                before.assign(1, '0');
            } else {
                // "%2d %s"
                before.clear();
                appendNumber(before, at(team.cumulativePoints, m - 1, 0), 2);
                before.push_back(' ');
                const ShootOut shootOut = shootOutAt(team, m - 1);
                before += shootOut != ShootOut::None ? penaltyMark(shootOut) : resultMark(at(team.points, m - 1, -1));
            }
            // "%02d(%d)"
            CellText& today = g.cellForWrite(todayCol, p);
            today.clear();
            appendZeroPadded(today, at(team.rank, m, -1), 2);
            today.push_back('(');
            appendNumber(today, at(team.cumulativePoints, m, 0));
            today.push_back(')');

            const char ha = at(team.venue, m, '0');
            const int pts = at(team.points, m, -1);
            const int seq = at(team.sequence, m, 0);
            // Only the match columns take a match; a sequence beyond them would
            // land on "今節".
            const bool matchColumn = seq > 0 && seq + 1 < todayCol;
            if (matchColumn) {
                // "%c %s%d", only the side without a result.
                CellText& text = g.cellForWrite(seq + 1, p);
                text.assign(1, ha);
                if (pts != -1) {
                    const ShootOut shootOut = shootOutAt(team, m);
                    text.push_back(' ');
                    text += shootOut != ShootOut::None ? penaltyMark(shootOut) : resultMark(pts);
                    appendNumber(text, at(team.goalsFor, m, -1));
                    // The team's own penalties: "(PK4)".
                    if (shootOut != ShootOut::None) {
                        text += "(PK";
                        appendNumber(text, team.penaltyFor[m]);
                        text.push_back(')');
                    }
                }
            }
            if (matchColumn && ha == 'H') {
                const std::string& date = textAt(team.date, m);
                const std::string& kickOff = textAt(team.kickOff, m);
                CellText& header = g.cellForWrite(seq + 1, 0);
                header.clear();
                if (date.size() > 3)
                    header += std::string_view(date).substr(3, 5);
                header.push_back('\n');
                header += std::string_view(kickOff).substr(0, 5);
            }
        }
        g.setTeamRows(teamOfRow, k, s.resultsVersion);
    }

    g.setCell(1, 0, jp("前節"));
    g.setCell(todayCol, 0, jp("今節"));
    g.setColCount(t / 2 + 3);
    g.setRowCount(m >= 1 ? t + 1 : 1);

    // Match bands: the cells between a match's two teams become a space, so
    // the drawing colours the whole span.
    for (int c = 2; c <= g.colCount() - 2; ++c) {
        int r = 1;
        while (r < g.rowCount() && g.cell(c, r).empty())
            ++r;
        for (++r; r < g.rowCount() && g.cell(c, r).empty(); ++r)
            g.setCell(c, r, " ");
    }

    st.matchdayEntryFocusRequested = true;
    st.messageLine.text = jp(" 30  指定節の対戦結果");
    ctx.slot().title.text = format(jp("対戦結果　第%d節").c_str(), m);
    g.setColWidth(g.colCount() - 1, unitWidth(ctx, 7));
}

std::span<const ViewFunctions> resultViewFunctions()
{
    return entries;
}

} // namespace tabelix
