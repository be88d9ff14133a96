/*
 * Writes the prediction grid's entered rows into the season. Each row's scores become points, and
 * recordPrediction is called once per team, home side first. After the loop, accumulate and
 * rankMatchdays recompute the season. Skipped rows and level rows without a shoot-out winner are
 * counted, and each kind is reported by one message at the end rather than per row.
 */
#include "prediction/ApplyPredictions.h"

#include "prediction/CellNumber.h"
#include "prediction/PredictionEntry.h"
#include "prediction/PredictionState.h"
#include "prediction/SimuGrid.h"
#include "season/Cp932.h"
#include "season/Format.h"
#include "season/TeamRecords.h"

namespace tabelix {

int applyPredictions(const GridModel& grid, Season& season, Notifier& notifier)
{
    // The special season's group rounds give 2 and 1 for a draw decided on
    // penalties.
    const bool penaltyPoints = !season.groups.empty();
    int applied = 0;
    int skipped = 0;
    int withoutShootOut = 0;
    for (int y = 1; y < grid.rowCount(); ++y) {
        // Rows whose Winner is still "-" hold no entry; they are neither applied nor counted.
        if (grid.cell(SimuCol::Winner, y) == "-")
            continue;
        const int md = leadingNumber(grid.cell(SimuCol::Md, y));
        // Catches rows from a grid built for a season with more matchdays than the one now loaded.
        if (md < 1 || md > season.matchdayCount) {
            ++skipped;
            continue;
        }
        const int h = enteredGoals(grid.cell(SimuCol::HomeGoals, y));
        const int a = enteredGoals(grid.cell(SimuCol::AwayGoals, y));
        int homePts = 1;
        int awayPts = 1;
        if (h > a) {
            homePts = 3;
            awayPts = 0;
        } else if (h < a) {
            homePts = 0;
            awayPts = 3;
        }
        const std::string home = grid.cell(SimuCol::Home, y).str();
        const std::string away = grid.cell(SimuCol::Away, y).str();
        int homeShootOut = -1;
        // With penalty points, a level score takes its winner from the Winner cell: 2 points and
        // flag 1 to that side, 1 point and flag 0 to the other.
        if (penaltyPoints && h == a) {
            const CellText& winner = grid.cell(SimuCol::Winner, y);
            if (winner != home && winner != away) {
                ++withoutShootOut;
                continue;
            }
            homeShootOut = winner == home ? 1 : 0;
            homePts = homeShootOut == 1 ? 2 : 1;
            awayPts = 3 - homePts;
        }
        // Outside shoot-outs both flags are -1. Otherwise they mirror each other: home 1 gives
        // away 0.
        const int awayShootOut = homeShootOut < 0 ? -1 : 1 - homeShootOut;
        recordPrediction(season, notifier, home, md, homePts, h, a, homeShootOut, awayShootOut);
        // The away call passes goals and flags swapped, so that team's own numbers come first.
        recordPrediction(season, notifier, away, md, awayPts, a, h, awayShootOut, homeShootOut);
        ++applied;
    }
    if (skipped > 0)
        notifier.messageBox(format(jp("適用できない行があります: %d").c_str(), skipped), jp("予想"));
    if (withoutShootOut > 0)
        notifier.messageBox(format(jp("PK戦の勝者がない同点の予想は反映しません: %d").c_str(), withoutShootOut),
                            jp("予想"));
    // Sums and ranks are rebuilt once after all rows, even when no row was applied.
    accumulate(season);
    rankMatchdays(season);
    return applied;
}

} // namespace tabelix
