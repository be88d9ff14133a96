#pragma once

#include "prediction/SimuForm.h"
#include "season/Notifier.h"
#include "views/GridModel.h"

#include <string>

namespace tabelix {

// The largest goal count a score cell reads as; larger numbers saturate, so
// counting up and summing a season never overflow.
constexpr int MaxScore = 9999;

// A score cell's text as goals: the number at its start, "-" and texts without
// digits 0. A negative number reads as 0: goals are never negative in a record.
int enteredGoals(std::string_view text);

// "勝者" of row y from the two scores: the home name, the away name or "引分け".
void applyWinnerRule(GridModel& grid, int y);

// Whether (x, y) is a score cell of a match row, the only cells the entry
// commands act on.
bool isEntryCell(const GridModel& grid, int x, int y);

// What the window does after an entry command. The cells and the current cell
// are already set in the grid model.
struct EntryResult {
    bool swallow = false; // the character never reaches the cell editor
    bool closeEditor = false; // the cells hold the outcome; the editor closes without writing back
    bool moved = false; // the current cell has moved
    bool changed = false; // cells changed: repaint
};

// Double-click on a score cell counts it up ("-" becomes 1), sets the other
// score to 0 when it is "-", and sets the winner.
EntryResult countUpScore(GridModel& grid, int x, int y);

// A character typed on the current cell (x, y). While the cell editor is open
// the window first writes the editor's text into the cell: the cell always
// holds what is shown.
// - H, A, D (either case): 1-0, 0-1 or 0-0 with the winner, then down to the
//   home score of the next row (the last row stays).
// - P (either case) on a level score: the shoot-out's winner for a season
//   with penalty points, the home team first, then each P the other; the
//   scores and the current cell stay. Without a level score
//   "PK戦の勝者は同点の予想にだけ選べます" / "入力エラー" and nothing changes.
// - Any other character above '9': "数値が入力されませんでした" / "入力エラー",
//   the cell keeps its text, the character is dropped.
// - Enter (13): the other score becomes 0 when it is "-", the winner is set;
//   from the home score to the away score, from the away score down to the
//   next row's home score.
// - Everything else (digits, blank, '-', '+', control keys) goes to the editor.
EntryResult predictionKey(GridModel& grid, Notifier& notifier, int x, int y, char32_t key);

// "基準チームを勝にする": every row still without entry in which the base team
// plays becomes a 1-0 or 0-1 win for it. Without a base team ("Non") the
// message "基準チームが指定されていません" / "Non" and no change. Returns the
// number of rows filled, -1 without base team.
int makeBaseTeamWin(SimuForm& form, Notifier& notifier, const std::string& baseTeam);

} // namespace tabelix
