#pragma once

#include "season/Notifier.h"
#include "season/Season.h"
#include "views/GridModel.h"

namespace tabelix {

// Records every row of the prediction grid that holds an entry ("勝者" not
// "-") into both teams' records, with the points from the two scores, then
// recomputes sums and ranks. In a season with penalty points (one played in
// groups) a level score needs the shoot-out's winner in "勝者" (the key P):
// 2 points for it, 1 for the other, the shoot-out kept as 1-0 since no
// score of it was predicted; a level score with "引分け" is never counted as
// a plain draw: such rows are left out and one message
// "PK戦の勝者がない同点の予想は反映しません: %d" / "予想" counts them.
// Elsewhere a level score is a draw whatever "勝者" holds. A row whose
// matchday lies outside 1..N of the season loaded now (another season was
// loaded while the window stayed open) is skipped; one message
// "適用できない行があります: %d" / "予想" counts them.
// Returns the number of rows offered to the records.
// "元画面に反映" (the button and the menu item); the main window redisplays
// afterwards.
int applyPredictions(const GridModel& grid, Season& season, Notifier& notifier);

} // namespace tabelix
