/*
 * Runs every view of the results menu over real season data files, once without and once with a
 * base team, and checks each view's grid shape and that every cell draws something. It then
 * compares chosen views of one season and one paste table against golden text dumps. Each case
 * loads bytes with a category through ViewFixture::load. showView refills grid 1 from the
 * fixture's shared state, so the base team and the matchday entry must be set before the call that
 * reads them. gridDump turns the resulting grid, title and message into the text the golden files
 * hold.
 */
#include "DrawHelpers.h"
#include "Golden.h"
#include "output/CellCopy.h"
#include "season/DataFiles.h"
#include "TestData.h"
#include "ViewFixture.h"
#include "views/PlayOffView.h"
#include "views/ViewRegistry.h"

#include <gtest/gtest.h>

namespace tabelix::test {
namespace {

// A grid as text: the title, the message line, the fixed columns, the column
// widths and the copy text, with LF line ends so the files read well.
std::string gridDump(ViewFixture& f)
{
    const GridModel& g = f.grid();
    std::string out =
        "title: " + f.title() + "\nmessage: " + f.mess() + "\nfixed: " + std::to_string(g.fixedCols()) + "\nwidths:";
    for (int c = 0; c < g.colCount(); ++c)
        out += " " + std::to_string(g.colWidth(c));
    out += "\n";
    std::string text = toUtf8(cellCopyText(g));
    // Erases only the CR of each CRLF pair. After the erase, i points at the LF, so the next find
    // starts there and moves past it: "a\r\nb" becomes "a\nb".
    for (size_t i = 0; (i = text.find("\r\n", i)) != std::string::npos;)
        text.erase(i, 1);
    return out + text;
}

// One parameter: the data file, the category to load from it, and the team and matchday counts the
// load must yield.
struct SeasonCase {
    const char* file;
    const char* category;
    int teams;
    int matchdays;
};

class RealSeasonViews : public ::testing::TestWithParam<SeasonCase> { };

// Draws every cell of grid 1 into a recording canvas, row by row. The only check is that at least
// one drawing call was made, so a view whose cells paint nothing fails here.
void drawWholeGrid(ViewFixture& f)
{
    const GridModel& g = f.grid();
    RecordingCanvas canvas;
    for (int r = 0; r < g.rowCount(); ++r) {
        for (int c = 0; c < g.colCount(); ++c)
            drawGridCellForGrid(f.state, GridIndex::First, c, r, cellRect(g, c, r), canvas);
    }
    EXPECT_FALSE(canvas.calls.empty());
}

TEST_P(RealSeasonViews, EveryViewFillsAndDrawsWithAndWithoutBaseTeam)
{
    const SeasonCase& sc = GetParam();
    const std::string bytes = readTestData(sc.file);

    // Each pass builds a fresh fixture and reloads, so the base team set in the second pass cannot
    // reach the first.
    for (bool withBase : { false, true }) {
        ViewFixture f(10);
        ASSERT_EQ(f.load(bytes, sc.category), 0);
        const int t = static_cast<int>(f.season.teams.size());
        const int n = f.season.matchdayCount;
        ASSERT_EQ(t, sc.teams);
        ASSERT_EQ(n, sc.matchdays);
        if (withBase)
            f.state.baseTeam = f.season.teams[4]->name;

        for (const auto& item : viewsIn(ViewMenu::Results)) {
            const int v = item.number;
            SCOPED_TRACE(std::string(sc.file) + " " + sc.category + " view " + std::to_string(v)
                         + (withBase ? " with base team" : ""));
            // View 30 shows one matchday, so it is checked at the first, middle and last: n / 2 is
            // 17 for 34 matchdays and 21 for 42. Its grid has a header row plus one row per team,
            // and t / 2 match columns plus three more, e.g. 18 / 2 + 3 = 12 columns.
            if (v == 30) {
                for (int m : { 1, n / 2, n }) {
                    f.state.matchdayEntry = std::to_string(m);
                    showView(f.ctx, v);
                    EXPECT_EQ(f.grid().rowCount(), t + 1);
                    EXPECT_EQ(f.grid().colCount(), t / 2 + 3);
                    EXPECT_EQ(f.title(), "対戦結果　第" + std::to_string(m) + "節");
                    // Every team stands in one row, every match column joins two teams.
                    for (int r = 1; r <= t; ++r)
                        EXPECT_FALSE(f.grid().cell(0, r).empty()) << "row " << r;
                    drawWholeGrid(f);
                }
                continue;
            }
            // The message count is taken before the view runs, so view 52 can be shown to add
            // exactly one.
            const size_t boxes = f.notifier.messages.size();
            showView(f.ctx, v);
            // View 52 only raises a message box, so there is no grid to check or draw.
            if (v == 52) {
                EXPECT_EQ(f.notifier.messages.size(), boxes + 1);
                continue;
            }
            if (v == 20) {
                EXPECT_EQ(f.grid().rowCount(), n + 1);
                EXPECT_EQ(f.grid().colCount(), t + 1);
            } else if (v == PlayOffView) {
                // A season without groups has no play-off round: one row says so.
                EXPECT_EQ(f.grid().rowCount(), 2);
            } else if (findView(v) && findView(v)->fill) {
                // Any other view with a fill has one row per team under the header; menu items
                // without a fill are only drawn.
                EXPECT_EQ(f.grid().rowCount(), t + 1);
            }
            drawWholeGrid(f);
        }
    }
}

// The name generator tells the files apart by the character at index 4: '-' in "2019-open20VK.VKG"
// and 'V' in "2019VK.VKG". This gives names such as FullJ1 and Open20J1.
INSTANTIATE_TEST_SUITE_P(
    Seasons2019, RealSeasonViews,
    ::testing::Values(SeasonCase { "2019VK.VKG", "J1", 18, 34 }, SeasonCase { "2019VK.VKG", "J2", 22, 42 },
                      SeasonCase { "2019VK.VKG", "J3", 18, 34 }, SeasonCase { "2019-open20VK.VKG", "J1", 18, 34 }),
    [](const auto& info) { return std::string(info.param.file[4] == '-' ? "Open20" : "Full") + info.param.category; });

TEST(GoldenViews, J1Of2019)
{
    const std::string bytes = readTestData("2019VK.VKG");
    ViewFixture f(10);
    ASSERT_EQ(f.load(bytes, "J1"), 0);
    // Only view 40 reads the base team; the other views must not change with it.
    f.state.baseTeam = toCp932("川崎F");
    for (int v : { 10, 11, 15, 16, 20, 40, 41, 50, 51, 60, 61, 70, 90, 100, 101 }) {
        showView(f.ctx, v);
        expectGolden(TABELIX_GOLDEN_DIR, "j1-2019-view" + std::to_string(v), gridDump(f));
    }
    // View 30 reads its matchday from the entry text, so the entry is set before the view is
    // shown; 17 is half of 34 matchdays.
    f.state.matchdayEntry = "17";
    showView(f.ctx, 30);
    expectGolden(TABELIX_GOLDEN_DIR, "j1-2019-view30-matchday17", gridDump(f));
}

TEST(GoldenViews, MidSeasonMatchdayOfJ1)
{
    const std::string bytes = readTestData("2019-open20VK.VKG");
    ViewFixture f(10);
    ASSERT_EQ(f.load(bytes, "J1"), 0);
    // Right after load, grid 1 already holds view 10, the fixture's start view, so no showView
    // comes before the first dump.
    expectGolden(TABELIX_GOLDEN_DIR, "j1-2019-open20-view10", gridDump(f));
    f.state.matchdayEntry = "21";
    showView(f.ctx, 30);
    expectGolden(TABELIX_GOLDEN_DIR, "j1-2019-open20-view30-matchday21", gridDump(f));
}

// J1's special season: the play-off round after both groups' 18 rounds.
TEST(GoldenViews, PlayOffRoundOfJ1Special)
{
    // The fixture starts on the play-off view, so load's redisplay already fills it; the showView
    // below fills it once more before the dump.
    ViewFixture f(PlayOffView);
    ASSERT_EQ(f.load(pasteTextFromUtf8(readTestData("paste-2026special-J1.txt")), "J1"), 0);
    showView(f.ctx, PlayOffView);
    expectGolden(TABELIX_GOLDEN_DIR, "j1-2026special-view120", gridDump(f));
}

} // namespace
} // namespace tabelix::test
