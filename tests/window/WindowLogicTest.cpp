/*
 * Checks WindowCore, the main window's logic without a display, through the command functions that
 * drive it. It covers startup from a settings file and a results file in a temporary program
 * folder, layouts and the active grid, row marks, choosing the base team by double-click, the
 * matchday entry, font commands, fitting and placing the window, web addresses, paste, open and
 * save, zone changes, and read-only mode under a folder lock. FakeParts records what the core asks
 * of the window and RecordingNotifier collects its messages. Since closeMainWindow writes the
 * settings file, many tests read that file back after a close.
 */
#include "window/WindowLogic.h"
#include "outlook/ZoneFile.h"
#include "RecordingNotifier.h"
#include "season/Cp932.h"
#include "season/FolderLock.h"
#include "TempFolder.h"
#include "views/BaseTeamRoadView.h"
#include "views/FixedWidthMeasurer.h"
#include "views/ViewProtocol.h"
#include "window/BaseTeamRowMark.h"
#include "window/BuildNote.h"
#include "window/FileCommands.h"
#include "window/Startup.h"
#include "window/WindowPlacement.h"
#include "window/ZoneRefresh.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace tabelix {
namespace {

using test::RecordingNotifier;
using test::TempFolder;

// Stands in for the window: it counts layouts, keeps the font size it was asked for, and records
// repaints, busy-cursor calls and the URLs opened.
class FakeParts : public WindowParts {
public:
    void initMainLayout() override { ++layouts; }
    int applyGridFont(int points) override
    {
        fontPoints = points;
        // This 8 becomes the model's fontUnit, as the first start expects.
        return 8;
    }
    void repaintGrid(GridIndex grid) override { repaints.push_back(gridNumber(grid)); }
    void setBusyCursor(bool busy) override { busyCalls.push_back(busy); }
    void openUrl(const std::string& url) override { urls.push_back(url); }

    int layouts = 0;
    int fontPoints = 0;
    std::vector<int> repaints;
    std::vector<bool> busyCalls;
    std::vector<std::string> urls;
};

// Four teams, three matchdays; matchday 3 has no results yet.
std::string smallTable()
{
    // Five J1 lines over three matchdays and one J2 line. J1's four clubs give four rows plus a
    // heading, and J2 appears only once category 1 is picked.
    const char* lines[] = {
        "2026\tJ1\t第1節第1日\t26/02/14(土)\t14:00\t赤城\t2-1\t榛名\t赤城競技場\t10,000",
        "2026\tJ1\t第1節第1日\t26/02/14(土)\t15:00\t妙義\t0-0\t浅間\t妙義競技場\t8,000",
        "2026\tJ1\t第2節第1日\t26/02/21(土)\t14:00\t榛名\t1-3\t妙義\t榛名競技場\t9,000",
        "2026\tJ1\t第2節第1日\t26/02/21(土)\t15:00\t浅間\t2-2\t赤城\t浅間競技場\t7,000",
        "2026\tJ1\t第3節第1日\t26/02/28(土)\t14:00\t赤城\tvs\t妙義\t赤城競技場\t",
        "2026\tJ2\t第1節第1日\t26/02/14(土)\t14:00\t白根\t1-0\t谷川\t白根競技場\t3,000",
    };
    std::string text;
    for (const char* line : lines)
        text += toCp932(line) + "\r\n";
    return text;
}

struct Window : ::testing::Test {
    TempFolder temp;
    FakeParts parts;
    RecordingNotifier notifier;
    FixedWidthMeasurer measurer;
    AtomicFileWriter writer;
    // Declared after the objects it is built from, so those are already constructed when it is.
    WindowCore w { parts, notifier, measurer, writer, temp.folder() };

    WindowModel& view() { return w.model; }
    // The model holds CP932 text; this converts it so it can be compared with UTF-8 literals.
    std::string utf8(std::string_view cp932) { return toUtf8(cp932); }

    // Starts the window on the small table saved as its results file.
    void startWithSeason(const std::string& extraSettings = "")
    {
        // Writes both files before showStartup, which reads the results file named in the FILE
        // line.
        temp.write("2026VK.VKG", smallTable());
        temp.write("Tabelix2026.ini", "FILE=2026VK.VKG\r\n" + extraSettings);
        ASSERT_EQ(showStartup(w), 0);
        // Startup messages are dropped so that each test counts only its own.
        notifier.messages.clear();
    }
    void show(int v)
    {
        ViewContext ctx = w.context();
        // Fills the active grid with view v; after pickLayout(w, 1) that is grid 2.
        showView(ctx, v);
    }
};

TEST_F(Window, FirstStartWithoutFilesLeavesEmptyGridsAndWritesSettingsAtClose)
{
    // With neither the settings file nor a results file, startup returns -1 after two messages:
    // one captioned with the settings path, one with no caption.
    EXPECT_EQ(showStartup(w), -1);
    ASSERT_EQ(notifier.messages.size(), 2u);
    EXPECT_EQ(utf8(notifier.messages[0].text), "OPEN不可");
    EXPECT_EQ(notifier.messages[0].caption, temp.path("Tabelix2026.ini"));
    EXPECT_EQ(utf8(notifier.messages[1].text), "INP-OPEN出来ません");
    EXPECT_EQ(notifier.messages[1].caption, "");
    EXPECT_EQ(w.model.topBarColor, Colors::ButtonHighlightColor);
    EXPECT_EQ(view().slot(GridIndex::First).grid.rowCount(), 5);
    EXPECT_EQ(view().slot(GridIndex::First).grid.cell(0, 1), "");
    EXPECT_EQ(view().fontUnit, 8);
    // The default row height of 17 goes with the font unit of 8 returned by FakeParts.
    EXPECT_EQ(view().slot(GridIndex::First).grid.defaultRowHeight(), 17);
    EXPECT_EQ(parts.layouts, 1);

    // Two enlarges and one shrink leave a pending +1, so the default size of 9 is written as
    // Font=10.
    enlargeGridFont(w);
    enlargeGridFont(w);
    shrinkGridFont(w);
    EXPECT_EQ(closeMainWindow(w), 0);
    // The settings lines are written in a fixed order with their defaults: empty FILE and Web,
    // CBOX=0, Team=Non, Categ=0 and SW=10.
    EXPECT_EQ(temp.read("Tabelix2026.ini"), "FILE=\r\nWeb=\r\nCBOX=0\r\nTeam=Non\r\nFont=10\r\nCateg=0\r\nSW=10\r\n");
}

TEST_F(Window, StartWithSeasonShowsInitialViewInOneGrid)
{
    // SW picks the initial view and Team the base team; CBOX does not choose the layout, which
    // stays one grid.
    startWithSeason("CBOX=1\r\nSW=20\r\nTeam=" + toCp932("妙義") + "\r\n");
    EXPECT_EQ(view().layout, 0);
    EXPECT_EQ(view().layoutIndex, 0);
    EXPECT_EQ(view().activeGrid, GridIndex::First);
    EXPECT_EQ(view().slot(GridIndex::First).view, 20);
    EXPECT_EQ(view().slot(GridIndex::Second).view, 0);
    EXPECT_EQ(utf8(view().slot(GridIndex::First).title.text), "勝敗一覧");
    // The entry shows matchday 2, the last with results, since matchday 3 has none yet.
    EXPECT_EQ(view().matchdayEntry, "2");
    // A loaded season gives the top bar a colour other than the ButtonHighlightColor of the start
    // without files.
    EXPECT_EQ(w.model.topBarColor, Colors::MarkedRowColor);
    EXPECT_EQ(utf8(view().baseTeamLabel.text), "基準チーム： 妙義");
    EXPECT_EQ(view().resultsFileLabel, "2026VK.VKG");
}

TEST_F(Window, LayoutsPickTheActiveGrid)
{
    // Each step either picks a layout or clicks a grid, then gives the active grid and layout
    // expected afterwards.
    struct Step {
        const char* action; // "layout N" or "click N"
        int arg;
        int activeGrid;
        int layoutNo;
    };
    // Trace: layout 1 shows grid 2 and makes it active; layout 2 keeps it; a click on grid 1 moves
    // the focus there; layout 1 keeps grid 1; layout 0 leaves only grid 1; layout 2 from one grid
    // makes grid 2 active again.
    const Step steps[] = {
        { "layout", 1, 2, 1 }, // the newly shown grid becomes active
        { "layout", 2, 2, 2 }, // between two-grid layouts the active grid stays
        { "click", 1, 1, 2 },  { "layout", 1, 1, 1 }, { "layout", 0, 1, 0 }, // back to one grid: grid 1
        { "layout", 2, 2, 2 },
    };
    startWithSeason();
    for (const Step& s : steps) {
        if (std::string(s.action) == "layout")
            pickLayout(w, s.arg);
        else
            clickGrid(w, gridIndexOfNumber(s.arg));
        SCOPED_TRACE(std::string(s.action) + " " + std::to_string(s.arg));
        EXPECT_EQ(gridNumber(view().activeGrid), s.activeGrid);
        EXPECT_EQ(view().layout, s.layoutNo);
        // The active grid's title bar has ActiveTitleColor and the other has ButtonFaceColor.
        EXPECT_EQ(view().slot(GridIndex::First).titleBarColor,
                  s.activeGrid == 1 ? Colors::ActiveTitleColor : Colors::ButtonFaceColor);
        EXPECT_EQ(view().slot(GridIndex::Second).titleBarColor,
                  s.activeGrid == 2 ? Colors::ActiveTitleColor : Colors::ButtonFaceColor);
        // Only a layout pick writes the active grid and layout number on the message line.
        if (std::string(s.action) == "layout") {
            EXPECT_EQ(utf8(view().messageLine.text),
                      " アクティブSG=" + std::to_string(s.activeGrid) + "  レイアウト番号："
                          + std::to_string(s.layoutNo));
        }
    }
}

TEST_F(Window, LayoutChangeLeavesGridTwoAsItWas)
{
    startWithSeason();
    // A marker put in grid 2 survives the layout change: showing grid 2 does not refill it, and
    // only grid 1 is repainted.
    view().slot(GridIndex::Second).grid.setCell(0, 1, "old");
    pickLayout(w, 1);
    EXPECT_EQ(view().slot(GridIndex::Second).grid.cell(0, 1), "old");
    EXPECT_EQ(parts.repaints, std::vector<int> { 1 });
}

TEST_F(Window, ClickSetsThePopupCaptionFromTheGridsView)
{
    startWithSeason();
    pickLayout(w, 1);
    const struct {
        int view;
        const char* caption;
    } cases[] = { { 10, "3行に色を付ける" }, { 20, "***" }, { 30, "***" }, { 40, "***" }, { 41, "3行に色を付ける" } };
    for (const auto& c : cases) {
        show(c.view);
        view().slot(GridIndex::Second).grid.setCurrentCell(1, 3);
        clickGrid(w, GridIndex::Second);
        EXPECT_EQ(utf8(w.model.lineColorCaption), c.caption) << c.view;
    }
}

TEST_F(Window, RowMarksFollowTheActiveGrid)
{
    startWithSeason();
    pickLayout(w, 1);
    show(10); // grid 2 shows view 10, grid 1 view 10 from the start
    // A click on the fixed column at row 2 makes row 2 current and names that row in the caption.
    clickFixedCell(w, GridIndex::First, 0, 2);
    EXPECT_EQ(view().slot(GridIndex::First).grid.currentRow(), 2);
    EXPECT_EQ(utf8(w.model.lineColorCaption), "2行に色を付ける");
    markCurrentRow(w);
    clickFixedCell(w, GridIndex::Second, 0, 4);
    markCurrentRow(w);
    // A mark is "1" in column 1 of the marked row, each in its own grid.
    EXPECT_EQ(view().slot(GridIndex::First).grid.cell(1, 2), "1");
    EXPECT_EQ(view().slot(GridIndex::Second).grid.cell(1, 4), "1");

    clearRowMarksFromPopup(w); // grid 2 is active: only its marks go
    EXPECT_EQ(view().slot(GridIndex::Second).grid.cell(1, 4), "");
    EXPECT_EQ(view().slot(GridIndex::First).grid.cell(1, 2), "1");

    // View 30 does not mark rows, so clearing marks leaves its cell untouched.
    show(30); // view 30 has no marks to clear
    view().slot(GridIndex::Second).grid.setCell(1, 2, "x");
    clearRowMarks(w);
    EXPECT_EQ(view().slot(GridIndex::Second).grid.cell(1, 2), "x");

    // The caption is forced to "***" after the click, and markCurrentRow then marks nothing even
    // though view 10 marks rows, so marking follows the caption.
    w.model.lineColorCaption = "***";
    clickFixedCell(w, GridIndex::First, 0, 3);
    w.model.lineColorCaption = "***";
    markCurrentRow(w);
    EXPECT_EQ(view().slot(GridIndex::First).grid.cell(1, 3), "");
}

TEST_F(Window, DoubleClickPicksTheBaseTeamOfTheRow)
{
    startWithSeason();
    pickLayout(w, 1);
    show(40); // grid 2: base-team view
    clickGrid(w, GridIndex::First); // grid 1 still shows view 10
    // Grid 1 shows view 10 and row 1 is current, so the leader of the standings becomes the base
    // team.
    view().slot(GridIndex::First).grid.setCurrentCell(2, 1);
    chooseRowAsBaseTeam(w, GridIndex::First);
    const std::string leader = view().baseTeam;
    EXPECT_EQ(view().slot(GridIndex::First).grid.cell(0, 1), "01 " + leader);
    // The message names the view, 10, and the row, 1.
    EXPECT_EQ(utf8(view().messageLine.text), " 10 1行目　基準チーム　選択完了");
    EXPECT_EQ(view().messageLine.fontColor, Colors::BlueColor);

    // In grid 2 the base-team view is refilled at once for the new team.
    clickGrid(w, GridIndex::Second);
    view().slot(GridIndex::Second).grid.setCurrentCell(2, 3);
    const std::string third = view().slot(GridIndex::Second).grid.cell(0, 3).str();
    // Choosing row 3 of view 40 refills grid 2 for the new team, whose own row is then row 3,
    // marked by its Home and Away cell.
    chooseRowAsBaseTeam(w, GridIndex::Second);
    EXPECT_EQ("03 " + view().baseTeam, third);
    EXPECT_EQ(utf8(view().baseTeamLabel.text), "基準チーム： " + utf8(view().baseTeam));
    EXPECT_EQ(view().slot(GridIndex::Second).baseRow, 3) << "view 40 refilled for the new base team";
    EXPECT_EQ(view().slot(GridIndex::Second).grid.cell(3, 3), "Home\nAway");
    EXPECT_NE(view().baseTeam, leader);
}

// View 114 without a base team lists the teams as view 40 does: a
// double-click on one shows its remaining matches at once; a double-click on
// a match row then changes nothing.
TEST_F(Window, DoubleClickInTheRoadViewShowsTheChosenTeamsMatches)
{
    startWithSeason();
    // "Non" stands for no base team, so the road view lists the teams as view 40 does.
    view().baseTeam = "Non";
    show(BaseTeamRoadView);
    ASSERT_EQ(utf8(view().slot(GridIndex::First).grid.cell(0, 0)), "順.Team");
    clickGrid(w, GridIndex::First);
    view().slot(GridIndex::First).grid.setCurrentCell(2, 1);
    const std::string first = view().slot(GridIndex::First).grid.cell(0, 1).str();
    chooseRowAsBaseTeam(w, GridIndex::First);
    EXPECT_EQ("01 " + view().baseTeam, first);
    EXPECT_EQ(utf8(view().slot(GridIndex::First).grid.cell(0, 0)), "節");
    // Only matchday 3 is left, so after the choice the grid holds a heading, that match and the
    // total.
    ASSERT_EQ(view().slot(GridIndex::First).grid.rowCount(), 3) << "one match left, and the total";
    EXPECT_EQ(view().slot(GridIndex::First).grid.cell(0, 1), "3");

    const std::string chosen = view().baseTeam;
    // Row 1 is now a match row, and choosing it keeps the team already chosen.
    view().slot(GridIndex::First).grid.setCurrentCell(2, 1);
    chooseRowAsBaseTeam(w, GridIndex::First);
    EXPECT_EQ(view().baseTeam, chosen);
}

// The row's team is taken, not its text: a name longer than the first cell's
// old 20-byte reading comes whole, and grid 2 showing the order of another
// matchday leaves grid 1's rows standing for grid 1's teams.
TEST_F(Window, DoubleClickTakesTheRowsTeamWholeWhileTheOtherGridShowsAnotherOrder)
{
    const std::string shortName = toCp932("妙義");
    const std::string longName = toCp932("妙義高原ロングネームユナイテッド");
    std::string table = smallTable();
    // Each search restarts past the inserted long name, which begins with the short one, so no
    // name is replaced twice.
    for (size_t at = table.find(shortName); at != std::string::npos; at = table.find(shortName, at + longName.size()))
        table.replace(at, shortName.size(), longName);
    temp.write("2026VK.VKG", table);
    temp.write("Tabelix2026.ini", "FILE=2026VK.VKG\r\n");
    ASSERT_EQ(showStartup(w), 0);

    pickLayout(w, 1);
    view().matchdayEntry = "2";
    show(30); // grid 2: the rows by the positions after matchday 1
    ASSERT_EQ(utf8(view().slot(GridIndex::Second).grid.cell(0, 1)), "01 赤城");
    clickGrid(w, GridIndex::First);
    ASSERT_EQ(view().slot(GridIndex::First).grid.cell(0, 1), "01 " + longName);
    view().slot(GridIndex::First).grid.setCurrentCell(2, 1);
    chooseRowAsBaseTeam(w, GridIndex::First);
    // The whole long name comes back, taken from the team behind the row and not cut from the
    // cell's text.
    EXPECT_EQ(view().baseTeam, longName);
    EXPECT_EQ(utf8(view().messageLine.text), " 10 1行目　基準チーム　選択完了");
}

// Grid 2, hidden while another season was built, still shows the rows of the
// one before: they stand for no team of the season now shown.
TEST_F(Window, DoubleClickOnRowsFilledBeforeTheRecordsChangedTakesNoTeam)
{
    startWithSeason();
    pickLayout(w, 1);
    show(10); // grid 2
    // Grid 2 is hidden while J2 is built, so its rows still show J1's order, in which a J1 club
    // leads.
    pickLayout(w, 0);
    ASSERT_EQ(w.showTable(smallTable(), "J2"), 0);
    pickLayout(w, 1);
    clickGrid(w, GridIndex::Second);
    ASSERT_EQ(utf8(view().slot(GridIndex::Second).grid.cell(0, 1)), "01 妙義");
    view().slot(GridIndex::Second).grid.setCurrentCell(2, 1);
    chooseRowAsBaseTeam(w, GridIndex::Second);
    // The row stands for no team of the J2 season, so no base team is set.
    EXPECT_EQ(view().baseTeam, "");
}

TEST_F(Window, DoubleClickSelectsNothingInResultViewsOrWithoutSpace)
{
    startWithSeason();
    // The match lists 20 and 30 never yield a base team.
    for (int v : { 20, 30 }) {
        show(v);
        clickGrid(w, GridIndex::First);
        chooseRowAsBaseTeam(w, GridIndex::First);
        EXPECT_EQ(view().baseTeam, "") << v;
    }
    show(10);
    // A first cell without a space gives no team to take.
    view().slot(GridIndex::First).grid.setCell(0, 1, "nospace");
    clickGrid(w, GridIndex::First);
    view().slot(GridIndex::First).grid.setCurrentCell(2, 1);
    chooseRowAsBaseTeam(w, GridIndex::First);
    EXPECT_EQ(view().baseTeam, "");
}

TEST_F(Window, EnterInMatchdayEntryShowsThatMatchdayOnlyInView30)
{
    startWithSeason();
    view().matchdayEntry = "1";
    // Outside view 30, Enter returns false and the grid keeps view 10.
    EXPECT_FALSE(matchdayEntryKey(w, '\r'));
    EXPECT_EQ(view().slot(GridIndex::First).view, 10);

    show(30);
    EXPECT_TRUE(view().matchdayEntryVisible);
    view().matchdayEntry = "1";
    // A digit key returns false; only Enter shows the matchday typed.
    EXPECT_FALSE(matchdayEntryKey(w, '1'));
    EXPECT_TRUE(matchdayEntryKey(w, '\r'));
    EXPECT_EQ(utf8(view().slot(GridIndex::First).title.text), "対戦結果　第1節");
    EXPECT_EQ(w.season().selectedMatchday, 1);
}

// The matchday entry shows the matchday used, and the outlook views say which
// matchday they stand after once the entry moved them.
TEST_F(Window, MatchdayEntryShowsTheMatchdayUsedAndTheOutlookNamesIt)
{
    startWithSeason();
    show(30);
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = { { "99", "3" }, { "0", "1" }, { "2", "2" }, { "1", "1" } };
    for (const auto& c : cases) {
        view().matchdayEntry = c.typed;
        EXPECT_TRUE(matchdayEntryKey(w, '\r'));
        EXPECT_EQ(view().matchdayEntry, c.shown) << c.typed;
        EXPECT_EQ(std::to_string(w.season().selectedMatchday), c.shown) << c.typed;
    }
    // Both outlook titles name the season's selected matchday, whether the entry set it or the
    // code set it directly.
    show(110);
    EXPECT_EQ(utf8(view().slot(GridIndex::First).title.text), "公式順位　第1節終了時点");
    w.season().selectedMatchday = 2;
    show(112);
    EXPECT_EQ(utf8(view().slot(GridIndex::First).title.text), "確定・可能性　第2節終了時点");
}

TEST_F(Window, InitialViewCommandSavesTheActiveGridsView)
{
    startWithSeason();
    // Layout 2 makes grid 2 active and show(30) fills it, so view 30 and grid 2 are saved as SW=30
    // and CBOX=2.
    pickLayout(w, 2);
    show(30);
    setInitialView(w);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(utf8(notifier.messages[0].text), "画面<2>を初期画面としてセットしました");
    EXPECT_EQ(utf8(notifier.messages[0].caption), "初期画面の設定");
    EXPECT_EQ(utf8(view().messageLine.text), "次回起動時に、初期画面として表示されます");
    ASSERT_EQ(closeMainWindow(w), 0);
    EXPECT_NE(temp.read("Tabelix2026.ini").find("\r\nSW=30\r\n"), std::string::npos);
    EXPECT_NE(temp.read("Tabelix2026.ini").find("\r\nCBOX=2\r\n"), std::string::npos);
}

TEST_F(Window, FontCommandsShowTheSignedPendingChange)
{
    // The pending change adds up over the commands: +1 and +2 while enlarging, then +1, +0 and -1
    // while shrinking. The leading mark differs between enlarge and shrink.
    const char* expected[] = { " ◎Fontサイズを+1調整します。再起動すると有効になります。",
                               " ◎Fontサイズを+2調整します。再起動すると有効になります。",
                               " ◆Fontサイズを+1調整します。再起動すると有効になります。",
                               " ◆Fontサイズを+0調整します。再起動すると有効になります。",
                               " ◆Fontサイズを-1調整します。再起動すると有効になります。" };
    void (*commands[])(WindowCore&) = { enlargeGridFont, enlargeGridFont, shrinkGridFont, shrinkGridFont,
                                        shrinkGridFont };
    for (int i = 0; i < 5; ++i) {
        commands[i](w);
        EXPECT_EQ(utf8(view().messageLine.text), expected[i]);
    }
    // Font commands only write the message line; nothing is repainted, since the change applies
    // after a restart.
    EXPECT_TRUE(parts.repaints.empty());
}

TEST_F(Window, FitWindowAddsLinesTitleBarsAndWindowParts)
{
    // Grid 1 is 3 columns of 100 by 2 rows of 20; grid 2 is 2 columns of 50 by 4 rows of 10.
    GridModel& g1 = view().slot(GridIndex::First).grid;
    g1.setColCount(3);
    g1.setRowCount(2);
    g1.setDefaultColWidth(100);
    g1.setDefaultRowHeight(20);
    GridModel& g2 = view().slot(GridIndex::Second).grid;
    g2.setColCount(2);
    g2.setRowCount(4);
    g2.setDefaultColWidth(50);
    g2.setDefaultRowHeight(10);
    FitMetrics m;
    m.verticalScrollBarWidth = 17;
    m.horizontalScrollBarHeight = 17;
    m.frameThickness = 4;
    m.menuHeight = 20;
    m.captionHeight = 23;
    m.screenWidth = 1920;
    m.screenHeight = 1080;
    m.topBarHeight = 32;
    m.messageLineHeight = 13;
    m.grid1TitleBarHeight = 21;
    m.grid2TitleBarHeight = 21;
    // W1 = 300 + 3 + 1, H1 = 40 + 2 + 1 + 21; W2 = 100 + 2 + 1, H2 = 40 + 4 + 1 + 21.
    const int fixedHeight = 20 + 32 + 23 + 13 + 17 + 8 + 4;
    const struct {
        int layout;
        int width;
        int height;
    } cases[] = { { 0, 304, 64 }, { 1, 304 + 103, 66 }, { 2, 304, 64 + 66 } };
    for (const auto& c : cases) {
        view().layoutIndex = c.layout;
        const FitResult r = fitWindowToGrids(w, m);
        EXPECT_EQ(r.grid1PanelWidth, 304);
        EXPECT_EQ(r.grid1PanelHeight, 64);
        EXPECT_EQ(r.grid2PanelSized, c.layout > 0);
        // The window adds the vertical scroll bar's 17 and two frame edges of 4 to the panels'
        // width.
        EXPECT_EQ(r.windowWidth, c.width + 17 + 8) << c.layout;
        EXPECT_EQ(r.windowHeight, c.height + fixedHeight) << c.layout;
        EXPECT_FALSE(r.moveToOrigin);
    }

    // On a screen smaller than the window needs, the window is moved to the origin and cut to the
    // screen's width and to its height less the caption.
    m.screenWidth = 300;
    m.screenHeight = 100;
    const FitResult small = fitWindowToGrids(w, m);
    EXPECT_TRUE(small.moveToOrigin);
    EXPECT_EQ(small.windowWidth, 300);
    EXPECT_EQ(small.windowHeight, 100 - 23);
}

TEST_F(Window, WebPageOpensOnlyForWebAddresses)
{
    // Only http or https, in any case, with a host and no spaces or leading options, is opened.
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        { "https://www.example.jp/schedule/", true },
        { "HTTP://example.jp", true },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "ftp://example.jp/", false },
        { "https://", false },
        { "http://exa mple.jp", false },
        { "-n http://example.jp", false },
    };
    for (const auto& c : cases) {
        parts.urls.clear();
        notifier.messages.clear();
        w.settings().webAddress = c.address;
        openWebPage(w);
        // Opened or refused, the paste panel is shown and grid 1 hidden.
        EXPECT_TRUE(w.model.pastePanelVisible);
        EXPECT_FALSE(w.model.grid1Visible);
        EXPECT_EQ(parts.urls.size(), c.opens ? 1u : 0u) << c.address;
        if (!c.opens) {
            ASSERT_EQ(notifier.messages.size(), 1u) << c.address;
            EXPECT_EQ(utf8(notifier.messages[0].text), "Webアドレスが不正です");
            EXPECT_EQ(notifier.messages[0].caption, c.address);
        }
    }
}

TEST_F(Window, PasteStoresTheSeasonFileAndClosesThePanel)
{
    showStartup(w);
    openWebPage(w);
    // A null clipboard means no text, and the panel stays open.
    EXPECT_EQ(pasteFromClipboard(w, nullptr), -1);
    EXPECT_TRUE(w.model.pastePanelVisible) << "no text on the clipboard: nothing happens";

    std::string lfTable = smallTable();
    // Drops each CR so the clipboard holds LF-ended lines; the stored file must still come out CR
    // LF, equal to smallTable().
    for (size_t p; (p = lfTable.find("\r\n")) != std::string::npos;)
        lfTable.erase(p, 1);
    const std::u16string clipboard = toUtf16(lfTable);
    EXPECT_EQ(pasteFromClipboard(w, &clipboard), 0);
    EXPECT_FALSE(w.model.pastePanelVisible);
    EXPECT_TRUE(w.model.grid1Visible);
    // After a successful paste the work file is empty and the season is stored under its year as
    // 2026VK.VKG.
    EXPECT_EQ(temp.read("TabelixWORK.VKG"), "");
    EXPECT_EQ(temp.read("2026VK.VKG"), smallTable());
    EXPECT_EQ(view().resultsFileLabel, "2026VK.VKG");
    // A pasted season starts with no base team.
    EXPECT_EQ(view().baseTeam, "Non");
    EXPECT_EQ(view().slot(GridIndex::First).grid.rowCount(), 5);
    ASSERT_EQ(closeMainWindow(w), 0);
    // rfind at position 0 checks that the settings file begins with the FILE line.
    EXPECT_EQ(temp.read("Tabelix2026.ini").rfind("FILE=2026VK.VKG\r\n", 0), 0u);
}

// Lines copied below the table do not name the season file, in the settings
// either.
TEST_F(Window, PasteWithANoteBelowTheTableIsStoredUnderItsYear)
{
    showStartup(w);
    // A note line follows the table on the clipboard.
    const std::u16string clipboard = toUtf16(smallTable()) + u"\n※ 日程は変更になる場合があります\n";
    ASSERT_EQ(pasteFromClipboard(w, &clipboard), 0);
    EXPECT_EQ(view().resultsFileLabel, "2026VK.VKG");
    // The note must not leave the year empty and the name bare.
    EXPECT_FALSE(temp.exists("VK.VKG"));
    ASSERT_EQ(closeMainWindow(w), 0);
    EXPECT_EQ(temp.read("Tabelix2026.ini").rfind("FILE=2026VK.VKG\r\n", 0), 0u);
}

TEST_F(Window, CancelOfThePastePanelRedisplays)
{
    startWithSeason();
    openWebPage(w);
    view().slot(GridIndex::First).grid.setCell(0, 1, "stale");
    cancelPaste(w);
    EXPECT_FALSE(w.model.pastePanelVisible);
    EXPECT_TRUE(w.model.grid1Visible);
    // Cancel refills grid 1, so the stale cell is overwritten.
    EXPECT_NE(view().slot(GridIndex::First).grid.cell(0, 1), "stale");
}

TEST_F(Window, CategorySwitchRereadsTheFileAndResetsTheBaseTeam)
{
    startWithSeason("Team=" + toCp932("赤城") + "\r\n");
    // Category 1 is J2, whose two clubs give three rows, and the base team is reset to Non.
    EXPECT_EQ(pickCategory(w, 1), 0);
    EXPECT_EQ(view().baseTeam, "Non");
    EXPECT_EQ(view().slot(GridIndex::First).grid.rowCount(), 3);
    EXPECT_EQ(utf8(view().slot(GridIndex::First).grid.cell(0, 1)), "01 白根");
    EXPECT_EQ(utf8(view().baseTeamLabel.text), "基準チーム： Non");
    ASSERT_EQ(closeMainWindow(w), 0);
    EXPECT_NE(temp.read("Tabelix2026.ini").find("\r\nCateg=1\r\n"), std::string::npos);
}

TEST_F(Window, OpenFileUsesOnlyTheNameInTheProgramsFolder)
{
    startWithSeason();
    // Only the file name is used and looked up in the program's folder; a name not there returns
    // -1 and leaves the season empty.
    EXPECT_EQ(openChosenFile(w, "/somewhere/else/2026VK.VKG"), 0);
    EXPECT_EQ(utf8(view().messageLine.text), "  読込ファイル2026VK.VKG");
    EXPECT_EQ(openChosenFile(w, "/somewhere/else/other.VKG"), -1);
    EXPECT_EQ(utf8(notifier.messages.back().text), "INP-OPEN出来ません");
    EXPECT_TRUE(w.season().empty());
}

TEST_F(Window, SaveAsWritesTheDatedCopy)
{
    startWithSeason();
    // The copy is named from the results file, an underscore and the given date.
    EXPECT_EQ(saveAsDatedCopy(w, "20260315"), 0);
    EXPECT_EQ(temp.read("2026VK_20260315.VKG"), smallTable());
    EXPECT_EQ(utf8(view().messageLine.text), "  出力ファイル名： " + temp.path("2026VK_20260315.VKG"));
}

TEST_F(Window, WebPageWithoutAddressShowsOnlyThePastePanel)
{
    w.settings().webAddress.clear();
    openWebPage(w);
    EXPECT_TRUE(w.model.pastePanelVisible);
    EXPECT_FALSE(w.model.grid1Visible);
    EXPECT_TRUE(parts.urls.empty());
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(Window, WebAddressDialogTakesWebAddressesOrNone)
{
    // The suggested address must itself pass the same check.
    EXPECT_TRUE(isWebAddress(suggestedWebAddress()));
    EXPECT_TRUE(setWebAddress(w, "https://example.jp/matches"));
    EXPECT_EQ(w.settings().webAddress, "https://example.jp/matches");
    EXPECT_FALSE(setWebAddress(w, "file:///etc/passwd"));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(utf8(notifier.messages[0].text), "Webアドレスが不正です");
    EXPECT_EQ(w.settings().webAddress, "https://example.jp/matches") << "a refused address changes nothing";
    EXPECT_TRUE(setWebAddress(w, ""));
    EXPECT_EQ(w.settings().webAddress, "");
    // Written at close in the settings' own line.
    EXPECT_TRUE(setWebAddress(w, "https://example.jp/m"));
    showStartup(w);
    w.settings().webAddress = "https://example.jp/m";
    ASSERT_EQ(closeMainWindow(w), 0);
    EXPECT_NE(temp.read("Tabelix2026.ini").find("\r\nWeb=https://example.jp/m\r\n"), std::string::npos);
}

// The base team's row is found in every view that lists teams, by the team
// the fill gave the row; the match lists have no such row.
TEST_F(Window, TheBaseTeamsRowInTheViewsThatListTeams)
{
    startWithSeason("Team=" + toCp932("妙義") + "\r\n");
    // Collects the first cell of each row that isBaseTeamRow reports for grid 1.
    const auto markedRows = [&] {
        std::vector<std::string> rows;
        for (int r = 0; r < view().slot(GridIndex::First).grid.rowCount(); ++r)
            if (isBaseTeamRow(w.season(), view(), GridIndex::First, r))
                rows.push_back(utf8(view().slot(GridIndex::First).grid.cell(0, r).str()));
        return rows;
    };
    for (int shown : { 10, 11, 41, 110, 111, 112 }) {
        SCOPED_TRACE(shown);
        showViewCommand(w, shown);
        const std::vector<std::string> rows = markedRows();
        ASSERT_EQ(rows.size(), 1u);
        // Exactly one row, whose first cell ends with the base team's name after its rank.
        EXPECT_TRUE(rows[0].ends_with(" 妙義")) << rows[0];
    }
    for (int matchList : { 20, 30 }) {
        showViewCommand(w, matchList);
        EXPECT_TRUE(markedRows().empty()) << matchList;
    }
    // With no base team, no row is marked.
    view().baseTeam.clear();
    showViewCommand(w, 10);
    EXPECT_TRUE(markedRows().empty());
}

// A second copy on the folder only reads: its title and a note say so, and
// the empty window offers no paste guide it could not follow.
TEST_F(Window, ASecondCopyShowsItOnlyReads)
{
    EXPECT_EQ(utf8(mainWindowTitle(w)), "Tabelix2026 Jリーグ試合結果");
    EXPECT_EQ(readOnlyNote(w), "");
    // The lock is held here before startup, so the window finds the folder in use and opens
    // read-only.
    FolderLock first;
    ASSERT_TRUE(first.acquire(temp.folder(), 0));
    showStartup(w);
    ASSERT_TRUE(w.session.readOnly);
    EXPECT_EQ(utf8(mainWindowTitle(w)), "Tabelix2026 Jリーグ試合結果（読み取り専用）");
    EXPECT_EQ(utf8(readOnlyNote(w)), "読み取り専用：別のTabelix2026がこのフォルダーに書き込みます");
    EXPECT_TRUE(w.season().empty());
    // A read-only window shows no start hint, since it could not paste.
    EXPECT_FALSE(startHintShown(w));
}

TEST_F(Window, PasteAndOpenLeaveANoteOfWhatWasRead)
{
    EXPECT_TRUE(startHintShown(w));
    std::string lfTable =
        smallTable() + toCp932("2026\tJ1\t第1000節第1日\t26/12/14(土)\t14:00\t赤城\t1-0\t榛名\t赤城競技場\t1\r\n");
    const std::u16string clipboard = toUtf16(lfTable);
    ASSERT_EQ(pasteFromClipboard(w, &clipboard), 0);
    EXPECT_EQ(utf8(w.model.buildNote), "2026年 J1：4チーム、4試合消化、最新 第2節、読み飛ばした行 1");
    EXPECT_FALSE(startHintShown(w));

    w.model.buildNote.clear();
    // A category switch writes a new note for J2.
    ASSERT_EQ(pickCategory(w, 1), 0);
    EXPECT_EQ(utf8(w.model.buildNote), "2026年 J2：2チーム、1試合消化、最新 第1節");

    w.model.buildNote.clear();
    const std::u16string nothing = u"no table here";
    pasteFromClipboard(w, &nothing);
    // A paste that builds nothing leaves the cleared note empty.
    EXPECT_EQ(w.model.buildNote, "") << "a failed build leaves no note";
}

// A paste that builds no season, with no rows or with rows without teams,
// leaves the season shown: header, views and the files of the folder.
TEST_F(Window, AFailedPasteKeepsTheSeasonShown)
{
    const std::u16string junk[] = {
        u"no table here",
        u"1999\tJ1\t第1節\t99/03/06(土)\t\tA\t1-0\tB\t\t1\n",
    };
    for (const std::u16string& text : junk) {
        startWithSeason();
        show(10);
        const std::string settingsBefore = temp.read("Tabelix2026.ini");
        const GridModel before = view().slot(GridIndex::First).grid;
        ASSERT_GT(before.rowCount(), 1);

        EXPECT_EQ(pasteFromClipboard(w, &text), -1);
        EXPECT_EQ(utf8(notifier.messages.at(0).text), "登録がゼロ件です。");
        EXPECT_FALSE(startHintShown(w));
        EXPECT_EQ(utf8(view().seasonLabel), "2026年");
        EXPECT_EQ(view().resultsFileLabel, "2026VK.VKG");
        EXPECT_EQ(w.season().teams.size(), 4u);
        EXPECT_EQ(temp.read("2026VK.VKG"), smallTable());
        EXPECT_EQ(temp.read("Tabelix2026.ini"), settingsBefore);
        // The lock file and the work file, holding the pasted text, sit beside the season's and
        // settings files.
        EXPECT_EQ(temp.listing(), ".Tabelix2026.lock 2026VK.VKG Tabelix2026.ini TabelixWORK.VKG")
            << "the text waits in the work file";
        // Drawn again, the views still show the season.
        w.redisplay();
        ASSERT_EQ(view().slot(GridIndex::First).grid.rowCount(), before.rowCount());
        for (int r = 0; r < before.rowCount(); ++r)
            for (int c = 0; c < before.colCount(); ++c)
                EXPECT_EQ(view().slot(GridIndex::First).grid.cell(c, r), before.cell(c, r)) << c << " " << r;
        // The work file is removed so the next text's listing matches again.
        std::filesystem::remove(temp.path("TabelixWORK.VKG"));
    }
}

// A change of the user's zones reaches the outlook view shown at once,
// headings and columns; nothing else refills the grids.
TEST_F(Window, ZoneChangesRefillTheOutlookViews)
{
    startWithSeason();
    // Zones are read from the temporary folder; the folder is reset at the end because the setting
    // is global.
    outlook::useZoneFolder(temp.folder());
    show(112);
    const auto headings = [&] {
        std::string row;
        for (int c = 0; c < view().slot(GridIndex::First).grid.colCount(); ++c)
            row += utf8(view().slot(GridIndex::First).grid.cell(c, 0).str()) + "|";
        return row;
    };
    ShownZones shown;
    // The first call always reports a change, since nothing was compared yet; the second finds the
    // same zones and reports none.
    EXPECT_TRUE(redisplayOnZoneChange(w, shown)) << "nothing compared yet";
    EXPECT_FALSE(redisplayOnZoneChange(w, shown));
    const std::string before = headings();
    EXPECT_EQ(before.find("首位"), std::string::npos);

    const unsigned long revision = view().slot(GridIndex::First).grid.revision();
    // A one-zone file changes the zones, so the grid is refilled (its revision moves) and the
    // heading gains a column for that zone.
    temp.write(outlook::ZoneFileName, toCp932("J1\t2026\t首位\t1\t1\t+\r\n"));
    EXPECT_TRUE(redisplayOnZoneChange(w, shown));
    EXPECT_NE(view().slot(GridIndex::First).grid.revision(), revision);
    EXPECT_EQ(headings(), "順.Team|首位 (1)|") << before;
    EXPECT_FALSE(redisplayOnZoneChange(w, shown)) << "the same zones again";
    outlook::useZoneFolder({});
}

TEST_F(Window, ViewCommandsScrollToTheFirstScrollingColumn)
{
    startWithSeason();
    showViewCommand(w, 10);
    EXPECT_TRUE(w.model.slot(GridIndex::First).scrollHome);
    EXPECT_FALSE(w.model.slot(GridIndex::Second).scrollHome) << "grid 2 kept its view";
    w.model.slot(GridIndex::First).scrollHome = false;
    showViewCommand(w, 20);
    EXPECT_TRUE(w.model.slot(GridIndex::First).scrollHome);
}

TEST(WindowPlacement, BesideTheOwnerElseCascaded)
{
    // Trace of the first case: the owner ends at 700, and 700 + 500 fits within 1280, so the
    // window sits at 700..1200 with height 400. In the third case neither side fits, so it is
    // cascaded: left is 1280 − 500 = 780, and top is 82, just below the owner's top.
    const Rect screen { 0, 0, 1280, 900 };
    const struct {
        Rect owner;
        int width;
        Rect expected;
    } cases[] = {
        { { 0, 0, 700, 600 }, 500, { 700, 0, 1200, 400 } }, // right of it
        { { 600, 100, 1280, 700 }, 500, { 100, 100, 600, 500 } }, // left of it
        { { 100, 50, 1000, 850 }, 500, { 780, 82, 1280, 482 } }, // cascaded at the screen's right edge
        { { 0, 700, 1200, 900 }, 500, { 780, 500, 1280, 900 } }, // cascaded, kept on the screen
        { { 0, 600, 600, 900 }, 500, { 600, 500, 1100, 900 } }, // beside, lifted onto the screen
    };
    for (const auto& c : cases) {
        const Rect r = placeBeside(c.owner, c.width, 400, screen);
        EXPECT_EQ(std::make_tuple(r.left, r.top, r.right, r.bottom),
                  std::make_tuple(c.expected.left, c.expected.top, c.expected.right, c.expected.bottom))
            << c.owner.left << "," << c.owner.top;
    }
}

TEST(WindowPlacement, TheSavedPlaceOnlyWhileOnAScreen)
{
    const std::vector<Rect> screens = { { 0, 0, 1920, 1080 }, { 1920, 0, 3200, 1024 } };
    // The first field marks the place as saved; a default WindowPlace counts as never saved.
    const auto place = [](int left, int top, int width, int height) {
        return WindowPlace { true, left, top, width, height, false };
    };
    const struct {
        WindowPlace saved;
        // nullopt means the saved place is not used.
        std::optional<Rect> expected;
    } cases[] = {
        { place(100, 50, 907, 750), Rect { 100, 50, 1007, 800 } },
        { place(2000, 30, 907, 750), Rect { 2000, 30, 2907, 780 } }, // on the second screen
        { place(-800, 10, 907, 750), Rect { -800, 10, 107, 760 } }, // a grip of its top edge is on
        { place(1900, 10, 2000, 2000), Rect { 1900, 10, 3180, 1034 } }, // cut to the screen it is on
        { place(-2000, 100, 907, 750), std::nullopt }, // a screen on the left was removed
        { place(100, 1070, 907, 750), std::nullopt }, // its top edge below the screens
        { place(3180, 100, 907, 750), std::nullopt }, // only 20 pixels on
        { WindowPlace {}, std::nullopt }, // never saved
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saved.left << "," << c.saved.top);
        const std::optional<Rect> r = restoredPlace(c.saved, screens);
        ASSERT_EQ(r.has_value(), c.expected.has_value());
        if (r) {
            EXPECT_EQ(std::make_tuple(r->left, r->top, r->right, r->bottom),
                      std::make_tuple(c.expected->left, c.expected->top, c.expected->right, c.expected->bottom));
        }
    }
}

// The layout the window closed in comes back at the next start; a close
// without a window (the tool) writes no window lines.
TEST_F(Window, TheLayoutComesBackAtTheNextStart)
{
    startWithSeason("CBOX=2\r\n");
    // CBOX=2 alone does not give two grids.
    EXPECT_EQ(view().layout, 0) << "no window wrote a layout: one grid";
    ASSERT_EQ(closeMainWindow(w), 0);
    // A close without noteWindowPlace writes no Window or Layout line.
    EXPECT_EQ(temp.read("Tabelix2026.ini").find("Layout="), std::string::npos);
    EXPECT_EQ(temp.read("Tabelix2026.ini").find("Window="), std::string::npos);

    pickLayout(w, 2);
    // The split, in thousandths, is written with the layout.
    noteWindowPlace(w, WindowPlace { true, 30, 40, 1000, 800, false }, 620);
    ASSERT_EQ(closeMainWindow(w), 0);
    EXPECT_NE(temp.read("Tabelix2026.ini").find("\r\nWindow=30,40,1000,800,0\r\nLayout=2,620\r\n"), std::string::npos);

    // A new core on the same folder reads the layout and the split back at startup.
    WindowCore next { parts, notifier, measurer, writer, temp.folder() };
    ASSERT_EQ(showStartup(next), 0);
    EXPECT_EQ(next.model.layoutIndex, 2);
    EXPECT_EQ(next.model.layout, 2);
    EXPECT_EQ(next.settings().splitPermille, 620);
}

// A second window on the same folder says so and only reads: no paste, no
// dated copy, no settings written at close.
TEST_F(Window, SecondWindowOnTheFolderOnlyReads)
{
    startWithSeason();
    FakeParts otherParts;
    RecordingNotifier otherNotifier;
    // The first window holds the folder's lock, so this one opens read-only.
    WindowCore second { otherParts, otherNotifier, measurer, writer, temp.folder() };
    EXPECT_EQ(showStartup(second), 0) << "it still shows the season";
    ASSERT_FALSE(otherNotifier.messages.empty());
    EXPECT_EQ(utf8(otherNotifier.messages[0].text), "このフォルダーは別のTabelix2026が使用中です");
    EXPECT_TRUE(second.session.readOnly);

    const std::u16string clipboard = toUtf16(smallTable());
    // The work file is written empty first, so any write by the paste would show.
    temp.write("TabelixWORK.VKG", "");
    EXPECT_EQ(pasteFromClipboard(second, &clipboard), -1);
    EXPECT_EQ(temp.read("TabelixWORK.VKG"), "") << "nothing written";
    EXPECT_EQ(saveAsDatedCopy(second, "20260315"), -1);
    EXPECT_FALSE(temp.exists("2026VK_20260315.VKG"));
    const std::string settings = temp.read("Tabelix2026.ini");
    second.model.baseTeam = "X";
    // Close succeeds but leaves the settings file as it was, despite the changed base team.
    EXPECT_EQ(closeMainWindow(second), 0);
    EXPECT_EQ(temp.read("Tabelix2026.ini"), settings);
    EXPECT_FALSE(w.session.readOnly) << "the first window still writes";
}

// A lock file that cannot be used keeps the window from writing as a second
// copy would, and it says which file and why, at start and on each refusal.
TEST_F(Window, AnUnusableLockFileOpensTheWindowReadOnly)
{
    // A directory stands where the lock file belongs, so the lock cannot be used.
    std::filesystem::create_directory(temp.path(".Tabelix2026.lock"));
    temp.write("2026VK.VKG", smallTable());
    temp.write("Tabelix2026.ini", "FILE=2026VK.VKG\r\n");
    EXPECT_EQ(showStartup(w), 0) << "it still shows the season";
    EXPECT_TRUE(w.session.readOnly);
    ASSERT_FALSE(notifier.messages.empty());
    EXPECT_EQ(utf8(notifier.messages[0].text),
              "ロックファイル.Tabelix2026.lockを使えません（フォルダーです）。このフォルダーには書き込みません");
    EXPECT_EQ(notifier.messages[0].caption, temp.path(".Tabelix2026.lock"));

    notifier.messages.clear();
    EXPECT_EQ(saveAsDatedCopy(w, "20260315"), -1);
    EXPECT_FALSE(temp.exists("2026VK_20260315.VKG"));
    ASSERT_EQ(notifier.messages.size(), 1u);
    // Each refusal names the lock file again in its caption.
    EXPECT_EQ(notifier.messages[0].caption, temp.path(".Tabelix2026.lock"));
    EXPECT_EQ(closeMainWindow(w), 0);
    // The settings file keeps exactly the line written before startup.
    EXPECT_EQ(temp.read("Tabelix2026.ini"), "FILE=2026VK.VKG\r\n") << "no settings written";
}

} // namespace
} // namespace tabelix
