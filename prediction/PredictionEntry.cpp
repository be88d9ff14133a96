/*
 * Handles score entry in the prediction grid. Keys and count-ups write the two goal cells and the
 * Winner cell, and applyWinnerRule derives the winner from the scores. The returned EntryResult
 * tells the caller whether to swallow the key and close the editor, and whether the cursor moved
 * or the grid changed. makeBaseTeamWin fills every open row involving the base team with a 1-0 win
 * for it. Only the goal columns from row 1 down accept entries.
 */
#include "prediction/PredictionEntry.h"

#include "prediction/CellNumber.h"
#include "prediction/SimuGrid.h"
#include "season/Cp932.h"

#include <algorithm>

namespace tabelix {

namespace {

void setScores(GridModel& grid, int y, const char* home, const char* away)
{
    grid.setCell(SimuCol::HomeGoals, y, home);
    grid.setCell(SimuCol::AwayGoals, y, away);
}

// Down to the home score of the next row; the last row keeps its row.
void moveToNextRow(GridModel& grid, int y)
{
    grid.setCurrentCell(SimuCol::HomeGoals, y + 1 < grid.rowCount() ? y + 1 : y);
}

} // namespace

int enteredGoals(std::string_view text)
{
    // The clamp to 0..MaxScore makes "-", blanks and other text read as 0 and turns negative
    // numbers into 0.
    return std::clamp(leadingNumber(text), 0, MaxScore);
}

void applyWinnerRule(GridModel& grid, int y)
{
    const int h = enteredGoals(grid.cell(SimuCol::HomeGoals, y));
    const int a = enteredGoals(grid.cell(SimuCol::AwayGoals, y));
    // A level score, 0-0 included, always writes 引分け, which replaces any shoot-out winner chosen
    // earlier with P.
    if (h > a)
        grid.setCell(SimuCol::Winner, y, grid.cell(SimuCol::Home, y));
    else if (h < a)
        grid.setCell(SimuCol::Winner, y, grid.cell(SimuCol::Away, y));
    else
        grid.setCell(SimuCol::Winner, y, jp("引分け"));
}

bool isEntryCell(const GridModel& grid, int x, int y)
{
    return (x == SimuCol::HomeGoals || x == SimuCol::AwayGoals) && y >= 1 && y < grid.rowCount();
}

EntryResult countUpScore(GridModel& grid, int x, int y)
{
    EntryResult result;
    if (!isEntryCell(grid, x, y))
        return result;
    // Raising one side of an empty row sets the other side to 0. The first count-up on the home
    // side of a "-"/"-" row therefore gives 1-0 with the home team as winner.
    const int other = x == SimuCol::HomeGoals ? SimuCol::AwayGoals : SimuCol::HomeGoals;
    const CellText& text = grid.cell(x, y);
    grid.setCell(x, y, text == "-" ? std::string("1") : std::to_string(enteredGoals(text) + 1));
    if (grid.cell(other, y) == "-")
        grid.setCell(other, y, "0");
    applyWinnerRule(grid, y);
    result.closeEditor = true;
    result.changed = true;
    return result;
}

EntryResult predictionKey(GridModel& grid, Notifier& notifier, int x, int y, char32_t key)
{
    EntryResult result;
    if (!isEntryCell(grid, x, y)) {
        // Nothing to edit: the header row is never an entry row.
        result.swallow = true;
        return result;
    }
    // The cell's text before the key is kept so it can be restored when a key is refused.
    const std::string kept = grid.cell(x, y).str();

    bool handled = true;
    switch (key) {
    case U'H':
    case U'h':
        setScores(grid, y, "1", "0");
        grid.setCell(SimuCol::Winner, y, grid.cell(SimuCol::Home, y));
        break;
    case U'A':
    case U'a':
        setScores(grid, y, "0", "1");
        grid.setCell(SimuCol::Winner, y, grid.cell(SimuCol::Away, y));
        break;
    case U'D':
    case U'd':
        setScores(grid, y, "0", "0");
        grid.setCell(SimuCol::Winner, y, jp("引分け"));
        break;
    case U'P':
    case U'p': {
        const CellText& home = grid.cell(SimuCol::HomeGoals, y);
        const CellText& away = grid.cell(SimuCol::AwayGoals, y);
        result.swallow = true;
        // P works only on a fully entered level score and toggles the winner. With 1-1 and Winner
        // 引分け or the away team it picks the home team; pressed again it picks the away team.
        if (home == "-" || away == "-" || enteredGoals(home) != enteredGoals(away)) {
            notifier.messageBox(jp("PK戦の勝者は同点の予想にだけ選べます"), jp("入力エラー"));
            return result;
        }
        const bool homeHasIt = grid.cell(SimuCol::Winner, y) == grid.cell(SimuCol::Home, y);
        grid.setCell(SimuCol::Winner, y, grid.cell(homeHasIt ? SimuCol::Away : SimuCol::Home, y));
        result.closeEditor = true;
        result.changed = true;
        return result;
    }
    default: handled = false;
    }

    // An unhandled key above '9' is refused and the cell text restored. Keys up to '9', digits
    // among them, fall through.
    if (!handled && key > U'9') {
        notifier.messageBox(jp("数値が入力されませんでした"), jp("入力エラー"));
        grid.setCell(x, y, kept);
        result.swallow = true;
        return result;
    }

    // Enter completes the pair: a missing other score becomes 0 and the winner is derived. The
    // cursor goes from the home score to the away score, and from the away score to the next row's
    // home score.
    if (key == U'\r') {
        const int other = x == SimuCol::HomeGoals ? SimuCol::AwayGoals : SimuCol::HomeGoals;
        if (grid.cell(other, y) == "-")
            grid.setCell(other, y, "0");
        applyWinnerRule(grid, y);
        if (x == SimuCol::HomeGoals)
            grid.setCurrentCell(SimuCol::AwayGoals, y);
        else
            moveToNextRow(grid, y);
        result.swallow = true;
        result.closeEditor = true;
        result.moved = true;
        result.changed = true;
        return result;
    }

    // H, A and D set both scores and the winner themselves, so the cursor jumps straight to the
    // next row.
    if (handled) {
        moveToNextRow(grid, y);
        result.swallow = true;
        result.closeEditor = true;
        result.moved = true;
        result.changed = true;
    }
    // An unhandled key up to '9' leaves the result as it was constructed, leaving the key to the
    // editor.
    return result;
}

int makeBaseTeamWin(SimuForm& form, Notifier& notifier, const std::string& baseTeam)
{
    // "Non" counts as no base team, just like an empty name. A return of -1 tells the caller that
    // nothing was attempted.
    if (baseTeam.empty() || baseTeam == "Non") {
        notifier.messageBox(jp("基準チームが指定されていません"), "Non");
        return -1;
    }
    form.baseTeamLabel = baseTeamText(baseTeam);
    GridModel& grid = form.grid;
    int filled = 0;
    for (int y = 1; y < grid.rowCount(); ++y) {
        // Rows already predicted are kept; only "-" rows are filled, so running this again changes
        // no existing entry.
        if (grid.cell(SimuCol::Winner, y) != "-")
            continue;
        if (grid.cell(SimuCol::Home, y) == baseTeam) {
            grid.setCell(SimuCol::Winner, y, baseTeam);
            setScores(grid, y, "1", "0");
            ++filled;
        } else if (grid.cell(SimuCol::Away, y) == baseTeam) {
            grid.setCell(SimuCol::Winner, y, baseTeam);
            setScores(grid, y, "0", "1");
            ++filled;
        }
    }
    // Returns the number of rows filled, which is 0 when the base team has no open row.
    return filled;
}

} // namespace tabelix
