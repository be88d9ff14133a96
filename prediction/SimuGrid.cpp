/*
 * Builds and paints the prediction grid. setupPredictionGrid sizes the columns from the font unit
 * and writes the headers. fillPredictionGrid turns the sorted rows into one grid row per match,
 * keeping ranks, matchday and sequence in columns past the shown ones. drawPredictionCell paints
 * each cell and reads those rank and matchday cells back to colour the higher-placed team and draw
 * matchday separators. Filling needs a list sorted so that both sides of a match sit next to each
 * other.
 */
#include "prediction/SimuGrid.h"

#include "prediction/CellNumber.h"
#include "season/Cp932.h"
#include "season/Format.h"
#include "views/CellRenderer.h"

namespace tabelix {

namespace {

// Fill of the header row, painted over the platform's default drawing.
constexpr Color HeaderColor = 0xE6C8C8;
// Fill of the team cell whose rank number is smaller than its opponent's.
constexpr Color HigherPlacedColor = 0xD2E6FF;

} // namespace

int setupPredictionGrid(GridModel& grid, int w)
{
    // Headers cover all eleven stored columns, hidden ones included, since they are written before
    // fillPredictionGrid cuts the column count to seven.
    static const char* const headers[SimuCol::Stored] = {
        "節", "日付", "Home", "Away", "勝者", "H.得点", "A.得点", "Home順", "Away順", "節", "Seq",
    };
    const int widths[SimuCol::Shown] = { 5 * w, w * 17 / 2, 7 * w, 7 * w, 8 * w, 7 * w, 7 * w };

    grid.setColCount(SimuCol::Stored);
    grid.setFixedCols(SimuCol::Fixed);
    // The default width serves the hidden columns 7 to 10, which the width loop below leaves
    // alone.
    grid.setDefaultColWidth(5 * w);
    grid.setDefaultRowHeight(w * 5 / 2);
    for (int c = 0; c < SimuCol::Shown; ++c)
        grid.setColWidth(c, widths[c]);
    for (int c = 0; c < SimuCol::Stored; ++c)
        grid.setCell(c, 0, jp(headers[c]));

    // Each shown column adds one pixel and the last column's width is added once more: with w = 8
    // the widths 40, 68, 56, 56, 64, 56, 56 sum to 396, plus 7 gives 403, and adding 56 returns
    // 459.
    int width = 0;
    for (int c = 0; c < SimuCol::Shown; ++c)
        width += widths[c] + 1;
    return width + widths[SimuCol::Shown - 1];
}

void fillPredictionGrid(GridModel& grid, const PredictionRows& sorted)
{
    // Row 0 is the header and each new match takes the next row, so an empty list leaves the
    // header alone and a row count of 1.
    int row = 0;
    const PredictionRow* previous = nullptr;
    for (const PredictionRow& rec : sorted) {
        // A new row starts whenever matchday or sequence changes, so the two sides of one match
        // must be adjacent, as sortPredictionRows arranges.
        if (!previous || previous->matchday != rec.matchday || previous->sequence != rec.sequence) {
            ++row;
            // Either side may open the row: a match whose other side already
            // holds a result lists one side only.
            grid.setCell(SimuCol::Matchday, row, format(jp("%02d節").c_str(), rec.matchday));
            grid.setCell(SimuCol::Date, row, rec.date);
            grid.setCell(SimuCol::Home, row, {});
            grid.setCell(SimuCol::Away, row, {});
            grid.setCell(SimuCol::Winner, row, "-");
            grid.setCell(SimuCol::HomeGoals, row, "-");
            grid.setCell(SimuCol::AwayGoals, row, "-");
            grid.setCell(SimuCol::HomeRank, row, {});
            grid.setCell(SimuCol::AwayRank, row, {});
            grid.setCell(SimuCol::Md, row, std::to_string(rec.matchday));
            grid.setCell(SimuCol::Seq, row, std::to_string(rec.sequence));
        }
        previous = &rec;
        // Each side writes only its own name and rank, so the home and away records of one match
        // complete the same row in either order.
        const bool home = rec.side == 'H';
        grid.setCell(home ? SimuCol::Home : SimuCol::Away, row, rec.name);
        grid.setCell(home ? SimuCol::HomeRank : SimuCol::AwayRank, row, std::to_string(rec.rank));
    }
    grid.setRowCount(row + 1);
    // The rank, matchday and sequence cells are written before this cut, and drawPredictionCell
    // still reads the rank and matchday cells.
    grid.setColCount(SimuCol::Shown);
}

std::string simuCaption(const std::string& competition, const std::string& seasonYear)
{
    return format(jp("Simulation  <%s>  %s年").c_str(), competition.c_str(), seasonYear.c_str());
}

const std::vector<std::string>& simuHelpLines()
{
    // Converted once on the first call and kept for the program's life.
    static const std::vector<std::string> lines = [] {
        const char* const utf8[] = {
            "　 　＜勝敗予想の入力方法＞",
            "「H.得点」または「A.得点」をダブルクリック",
            "数字入力も可能",
            "文字入力する場合",
            "　'H'入力：Homeが1-0で勝つ",
            "　'A'入力：Awayが0-1で勝つ",
            "　'D'入力：0-0の引分け",
            "",
            "「基準チームを勝にする」は、",
            "　基準チームを変更しMenuから実行",
            "　複数回可",
            "",
            "Helpの消し方",
            "　　メニュー[Help]",
        };
        std::vector<std::string> out;
        for (const char* line : utf8)
            out.push_back(toCp932(line));
        return out;
    }();
    return lines;
}

void drawPredictionCell(const GridModel& grid, int c, int r, const Rect& rect, Canvas& canvas)
{
    // Every cell starts from the grid font; the winner column makes its own bold.
    canvas.setFontBold(false);
    drawPlatformCell(grid, c, r, rect, canvas);

    if (r == 0) {
        canvas.setBrushColor(HeaderColor);
        canvas.textRect(rect, rect.left + 4, rect.top + 2, grid.cell(c, r));
    }
    if (r >= 1) {
        // The line runs under the last match of every matchday, the last row included.
        const std::string_view next =
            r + 1 < grid.rowCount() ? grid.cell(SimuCol::Matchday, r + 1).view() : std::string_view();
        if (grid.cell(SimuCol::Matchday, r) != next) {
            canvas.setPenColor(Colors::NavyColor);
            canvas.line(rect.left, rect.bottom, rect.right, rect.bottom);
        }
        // A rank is the leading number of its cell, and equal ranks highlight neither side.
        const int homeRank = leadingNumber(grid.cell(SimuCol::HomeRank, r));
        const int awayRank = leadingNumber(grid.cell(SimuCol::AwayRank, r));
        if ((c == SimuCol::Home && homeRank < awayRank) || (c == SimuCol::Away && awayRank < homeRank)) {
            canvas.setBrushColor(HigherPlacedColor);
            canvas.textRect(rect, rect.left + 4, rect.top + 2, grid.cell(c, r));
        }
    }
    // The lime lines right of Away and Winner run through the header row as well.
    if (c == SimuCol::Away || c == SimuCol::Winner) {
        canvas.setPenColor(Colors::LimeColor);
        canvas.line(rect.right, rect.top, rect.right, rect.bottom);
    }
    if (c == SimuCol::Winner) {
        canvas.setFontColor(Colors::BlueColor);
        canvas.setFontBold(true);
        canvas.textRect(rect, rect.left + 2, rect.top + 2, grid.cell(c, r));
    }
    // Scores are centred in their column: with a column width of 56 and text 8 pixels wide, x is
    // rect.left + 24.
    if (r >= 1 && (c == SimuCol::HomeGoals || c == SimuCol::AwayGoals)) {
        const CellText& text = grid.cell(c, r);
        const int x = rect.left + (grid.colWidth(c) - canvas.textWidth(text)) / 2;
        canvas.textRect(rect, x, rect.top + 2, text);
    }
}

} // namespace tabelix
