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
    int applied = 0;
    int skipped = 0;
    for (int y = 1; y < grid.rowCount(); ++y) {
        if (grid.cell(SimuCol::Winner, y) == "-")
            continue;
        const int md = leadingNumber(grid.cell(SimuCol::Md, y));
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
        recordPrediction(season, notifier, grid.cell(SimuCol::Home, y).str(), md, homePts, h, a);
        recordPrediction(season, notifier, grid.cell(SimuCol::Away, y).str(), md, awayPts, a, h);
        ++applied;
    }
    if (skipped > 0)
        notifier.messageBox(format(jp("適用できない行があります: %d").c_str(), skipped), jp("予想"));
    accumulate(season);
    rankMatchdays(season);
    return applied;
}

} // namespace tabelix
