/*
 * Checks two commands of the main window logic: choosing a base team by name from a chart, and
 * saving the active grid as a CSV file in the program's folder. The fixture builds a window over a
 * synthetic league of eight clubs and shows two grids side by side with grid 2 active. It then
 * clears the messages and the repaint record, so each test sees only its own effects.
 * CountingParts records which grids the core asks to repaint.
 */
#include "window/CsvSave.h"
#include "window/TeamChoice.h"

#include "FailingFileWriter.h"
#include "output/CsvFile.h"
#include "RecordingNotifier.h"
#include "season/Cp932.h"
#include "SyntheticLeague.h"
#include "TempFolder.h"
#include "views/FixedWidthMeasurer.h"
#include "views/ViewProtocol.h"
#include "window/WindowLogic.h"

#include <gtest/gtest.h>

#include <vector>

namespace tabelix {
namespace {

// Window parts that do nothing except record, in order, the number of each grid the core repaints.
class CountingParts : public NoWindowParts {
public:
    void repaintGrid(GridIndex grid) override { repaints.push_back(gridNumber(grid)); }
    std::vector<int> repaints;
};

// A window on a league of eight clubs after six matchdays, grid 1 showing
// the standings and grid 2 view `second` beside it, grid 2 active.
struct TwoGrids : ::testing::Test {
    test::TempFolder temp;
    CountingParts parts;
    test::RecordingNotifier notifier;
    FixedWidthMeasurer measurer;
    test::FailingFileWriter writer;
    WindowCore w { parts, notifier, measurer, writer, temp.folder() };

    WindowModel& view() { return w.model; }
    void start(int second)
    {
        // The season must be shown before the layout is picked. Layout 1 shows grid 2 beside grid
        // 1, the click makes grid 2 active, and the view is then shown in grid 2.
        ASSERT_EQ(w.showTable(test::syntheticLeague(8, 6, "2026", "J1")), 0);
        pickLayout(w, 1);
        clickGrid(w, GridIndex::Second);
        showViewCommand(w, second);
        notifier.messages.clear();
        parts.repaints.clear();
    }
};

TEST_F(TwoGrids, ATeamChosenOnAChartBecomesTheBaseTeamAsItsRowWould)
{
    start(40);
    const std::string team = w.season().teams[5]->name;
    ASSERT_TRUE(chooseTeamAsBaseTeam(w, team));
    EXPECT_EQ(view().baseTeam, team);
    EXPECT_EQ(toUtf8(view().baseTeamLabel.text), "基準チーム： " + toUtf8(team));
    EXPECT_EQ(toUtf8(view().messageLine.text), " " + toUtf8(team) + "　基準チーム　選択完了");
    EXPECT_EQ(view().messageLine.fontColor, Colors::BlueColor);
    // Both grids are repainted, grid 1 first, since either one may show the base team's row.
    EXPECT_EQ(parts.repaints, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(view().activeGrid, GridIndex::Second);

    // The base team's view in grid 2 is already the one for the new team.
    const GridModel refilled = view().slot(GridIndex::Second).grid;
    // Showing view 40 again builds grid 2 from scratch; if the result equals the copy taken
    // before, the choice had already refilled it for the new team.
    showViewCommand(w, 40);
    ASSERT_EQ(refilled.rowCount(), view().slot(GridIndex::Second).grid.rowCount());
    for (int r = 0; r < refilled.rowCount(); ++r) {
        for (int c = 0; c < refilled.colCount(); ++c)
            EXPECT_EQ(refilled.cell(c, r), view().slot(GridIndex::Second).grid.cell(c, r)) << c << "," << r;
    }

    // A name no team has returns false and leaves the base team as it was.
    EXPECT_FALSE(chooseTeamAsBaseTeam(w, toCp932("どこにもいない")));
    EXPECT_EQ(view().baseTeam, team);
}

TEST_F(TwoGrids, CsvOfTheActiveGridInTheProgramsFolder)
{
    start(12);
    const std::string title = view().slot(GridIndex::Second).title.text;
    ASSERT_FALSE(title.empty());
    const std::string path = proposedCsvPath(w);
    // The proposed name is made from the season year, the active grid's title and its view number,
    // inside the program's folder.
    EXPECT_EQ(path, temp.folder() + toUtf8(csvFileName("2026", title, 12)));

    ASSERT_TRUE(saveActiveGridCsv(w, path));
    const std::string bytes = temp.read(path.substr(temp.folder().size()));
    EXPECT_EQ(bytes, gridCsvFile(view().slot(GridIndex::Second).grid));
    // The file holds grid 2's cells and differs from grid 1's, so it is the active grid that was
    // saved.
    EXPECT_NE(bytes, gridCsvFile(view().slot(GridIndex::First).grid));
    EXPECT_TRUE(notifier.messages.empty());

    // Once the writer is made to fail, the save returns false, sends one message and leaves no
    // file behind.
    writer.failName = ".csv";
    EXPECT_FALSE(saveActiveGridCsv(w, temp.path("again.csv")));
    EXPECT_EQ(notifier.messages.size(), 1u);
    EXPECT_FALSE(temp.exists("again.csv"));
}

} // namespace
} // namespace tabelix
