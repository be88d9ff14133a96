// The prediction window's keyboard and mouse on any sequence of events: keys
// typed into the score cells, moves, double-clicks, the cell editor's own
// typing, "基準チームを勝にする", then the grid applied to the season.
//
// Input: pairs of bytes (event, argument).

#include "FuzzSupport.h"
#include "SyntheticLeague.h"

#include "prediction/ApplyPredictions.h"
#include "prediction/PredictionEntry.h"
#include "prediction/SimuForm.h"
#include "prediction/SimuGrid.h"

using namespace tabelix;
using namespace tabelix::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string table = test::syntheticLeague(6, 5);
    ViewRig rig;
    FUZZ_CHECK(rig.build(table, "J1") == 0);
    SimuForm form;
    showPredictionWindow(form, rig.season, "Non", 8);
    GridModel& grid = form.grid;
    const int rows = grid.rowCount();
    FUZZ_CHECK(rows > 1);

    for (size_t i = 0; i + 1 < size; i += 2) {
        const unsigned event = data[i];
        const unsigned arg = data[i + 1];
        const int x = grid.currentCol();
        const int y = grid.currentRow();
        FUZZ_CHECK(x >= 0 && x < grid.colCount() && y >= 0 && y < grid.rowCount());
        switch (event % 5) {
        case 0: {
            // A key on the current cell; what is not swallowed reaches the
            // editor, which appends it (a backspace removes the last byte).
            const char32_t key = arg == 0xFF ? 13 : arg;
            const EntryResult result = predictionKey(grid, rig.notifier, x, y, key);
            if (!result.swallow && !result.closeEditor && !result.moved && isEntryCell(grid, x, y)) {
                std::string text = grid.cell(x, y).str();
                if (key == 8) {
                    if (!text.empty())
                        text.pop_back();
                } else if (key >= 0x20 && key < 0x7F) {
                    text.push_back(static_cast<char>(key));
                }
                grid.setCell(x, y, text);
            }
            break;
        }
        case 1: grid.setCurrentCell(SimuCol::HomeGoals + (arg & 1), 1 + static_cast<int>(arg >> 1) % (rows - 1)); break;
        case 2: countUpScore(grid, x, y); break;
        case 3: grid.setCurrentCell(static_cast<int>(arg % SimuCol::Shown), static_cast<int>(arg / 7) % rows); break;
        case 4: {
            const std::string team = rig.season.teams[arg % rig.season.teams.size()]->name;
            makeBaseTeamWin(form, rig.notifier, arg & 0x80 ? team : std::string("Non"));
            break;
        }
        }
    }
    applyPredictions(grid, rig.season, rig.notifier);
    checkSeason(rig.season);
    showEveryView(rig.ctx);
    return 0;
}
