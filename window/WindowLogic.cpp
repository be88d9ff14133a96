/*
 * Carries out the main window's own commands on the model: layout, active grid, clicks, base-team
 * choice, view commands, font size, row marks and the window-fit sizes. Commands that depend on
 * what a grid shows ask viewHas for the view's abilities, and refills go through setupView and
 * then fillView on a context bound to one grid. A row mark is column 1's text, "1" when marked and
 * empty when not. A caption of "***" tells markCurrentRow that the active view has no marks.
 */
#include "window/WindowLogic.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "views/ViewProtocol.h"
#include "views/ViewRegistry.h"

#include <algorithm>
#include <array>

namespace tabelix {

namespace {

void activateGrid(WindowCore& w, GridIndex grid)
{
    w.model.activeGrid = grid;
    markActiveGrid(w.model);
}

void setLineColorCaption(WindowCore& w, GridIndex grid)
{
    const GridSlot& slot = w.model.slot(grid);
    // Example: current row 5 in a view that marks rows gives "5行に色を付ける".
    w.model.lineColorCaption =
        viewHas(slot.view, MarksRows) ? format(jp("%d行に色を付ける").c_str(), slot.grid.currentRow()) : "***";
}

// Sum of the sizes plus one pixel per grid line, as a grid shows them.
int contentWidth(const GridModel& grid)
{
    // Example: three columns of 40 pixels give 120 + 3 + 1 = 124.
    return grid.totalWidth() + grid.colCount() + 1;
}

int contentHeight(const GridModel& grid)
{
    return grid.totalHeight() + grid.rowCount() + 1;
}

} // namespace

void applyScreenLayout(WindowCore& w)
{
    WindowModel& state = w.model;
    switch (state.layoutIndex) {
    case 1:
    case 2:
        // Leaving the one-grid layout repaints grid 1 and makes grid 2 active. Moving between
        // layouts 1 and 2 keeps the active grid.
        if (state.layout == 0) {
            w.parts().repaintGrid(GridIndex::First);
            state.activeGrid = GridIndex::Second;
        }
        state.layout = state.layoutIndex;
        break;
    default:
        state.activeGrid = GridIndex::First;
        state.layout = 0;
        break;
    }
    markActiveGrid(state);
    state.messageLine.text =
        format(jp(" アクティブSG=%d  レイアウト番号：%d").c_str(), gridNumber(state.activeGrid), state.layout);
}

void pickLayout(WindowCore& w, int index)
{
    // Example: -1 becomes 0 and 5 becomes 2.
    w.model.layoutIndex = std::clamp(index, 0, 2);
    applyScreenLayout(w);
}

void clickGrid(WindowCore& w, GridIndex gridIndex)
{
    activateGrid(w, gridIndex);
    w.parts().repaintGrid(gridIndex);
    setLineColorCaption(w, gridIndex);
}

void clickFixedCell(WindowCore& w, GridIndex gridIndex, int col, int row)
{
    (void)col;
    activateGrid(w, gridIndex);
    GridModel& grid = w.model.slot(gridIndex).grid;
    // The header row cannot be the current row; a click there selects nothing.
    if (row >= 1 && row < grid.rowCount()) {
        // The column is kept at or past the first scrolling column, so a click in the fixed column
        // still selects a cell outside it.
        const int current = std::max(grid.currentCol(), grid.fixedCols());
        grid.setCurrentCell(current, row);
        grid.setSelection(GridSelection { current, row, current, row });
    }
    setLineColorCaption(w, gridIndex);
}

void chooseRowAsBaseTeam(WindowCore& w, GridIndex gridIndex)
{
    WindowModel& state = w.model;
    const GridSlot& slot = state.slot(gridIndex);
    const int view = slot.view;
    // Only views that choose a base team react, and any other view ignores the double-click.
    if (!viewHas(view, ChoosesBaseTeam))
        return;
    const int y = slot.grid.currentRow();
    // The row's team as the fill put it there, not a name read from its text;
    // rows filled before the records last changed stand for none.
    const GridModel& grid = slot.grid;
    const int team = grid.teamOfRow(y);
    const Season& season = w.season();
    if (team < 0 || team >= static_cast<int>(season.teams.size())
        || grid.teamsResultsVersion() != season.resultsVersion)
        return;
    state.baseTeam = season.teams[team]->name;
    state.baseTeamLabel.text = jp("基準チーム： ") + state.baseTeam;
    state.messageLine.fontColor = Colors::BlueColor;
    state.messageLine.fontSize = 10;
    state.messageLine.text = format(jp(" %d %d行目　基準チーム　選択完了").c_str(), view, y);
    // The views of the base team follow the new one at once.
    if (viewHas(view, FollowsBaseTeam)) {
        ViewContext ctx = w.context(gridIndex);
        setupView(ctx);
        fillView(ctx);
    }
}

bool matchdayEntryKey(WindowCore& w, char key)
{
    // Any other key, or Enter in a view without the entry, is left to the entry itself.
    if (key != '\r' || !viewHas(w.model.activeSlot().view, UsesMatchdayEntry))
        return false;
    ViewContext ctx = w.context();
    setupView(ctx);
    fillView(ctx);
    return true;
}

void showViewCommand(WindowCore& w, int view)
{
    WindowModel& v = w.model;
    // Revisions are taken before showView so that only the grids it refilled, one or both, scroll
    // back home.
    const std::array<unsigned long, 2> before { v.gridSlots[0].grid.revision(), v.gridSlots[1].grid.revision() };
    ViewContext ctx = w.context();
    showView(ctx, view);
    for (size_t g = 0; g < v.gridSlots.size(); ++g)
        if (v.gridSlots[g].grid.revision() != before[g])
            v.gridSlots[g].scrollHome = true;
}

bool startHintShown(WindowCore& w)
{
    return w.season().empty() && !w.model.pastePanelVisible && !w.session.readOnly;
}

std::string mainWindowTitle(WindowCore& w)
{
    return w.session.readOnly ? jp("Tabelix2026 Jリーグ試合結果（読み取り専用）") : jp("Tabelix2026 Jリーグ試合結果");
}

std::string readOnlyNote(WindowCore& w)
{
    if (!w.session.readOnly)
        return {};
    // An unusable lock file already named itself in its message at the start.
    if (!w.session.readOnlyText.empty())
        return jp("読み取り専用：ロックファイルを使えないため、このフォルダーには書き込みません");
    return jp("読み取り専用：別のTabelix2026がこのフォルダーに書き込みます");
}

void enlargeGridFont(WindowCore& w)
{
    // Only the settings change here, and the current grids keep their font.
    ++w.settings().fontDelta;
    w.model.messageLine.text =
        format(jp(" ◎Fontサイズを%+d調整します。再起動すると有効になります。").c_str(), w.settings().fontDelta);
}

void shrinkGridFont(WindowCore& w)
{
    --w.settings().fontDelta;
    w.model.messageLine.text =
        format(jp(" ◆Fontサイズを%+d調整します。再起動すると有効になります。").c_str(), w.settings().fontDelta);
}

void clearRowMarks(WindowCore& w)
{
    GridSlot& slot = w.model.activeSlot();
    if (!viewHas(slot.view, DrawsRowMarks))
        return;
    GridModel& grid = slot.grid;
    // Row 0 is the header, so clearing starts at row 1.
    for (int r = 1; r < grid.rowCount(); ++r)
        grid.setCell(1, r, std::string());
    w.parts().repaintGrid(w.model.activeGrid);
}

void setInitialView(WindowCore& w)
{
    WindowModel& state = w.model;
    w.notifier().messageBox(state.activeGrid == GridIndex::First ? jp("画面<1>を初期画面としてセットしました")
                                                                 : jp("画面<2>を初期画面としてセットしました"),
                            jp("初期画面の設定"));
    // The view number is stored after the message box and is written with the settings at close.
    w.settings().initialView = state.activeSlot().view;
    state.messageLine.text = jp("次回起動時に、初期画面として表示されます");
}

FitResult fitWindowToGrids(WindowCore& w, const FitMetrics& m)
{
    const WindowModel& state = w.model;
    const int layout = state.layoutIndex;
    const GridModel& first = state.slot(GridIndex::First).grid;
    const GridModel& second = state.slot(GridIndex::Second).grid;
    FitResult result;
    // Each panel is its grid's content plus its title bar. Layout 1 adds the widths and takes the
    // taller height, and layout 2 adds the heights and takes the wider width.
    result.grid1PanelWidth = contentWidth(first);
    result.grid1PanelHeight = contentHeight(first) + m.grid1TitleBarHeight;
    int width = result.grid1PanelWidth;
    int height = result.grid1PanelHeight;
    if (layout > 0) {
        result.grid2PanelSized = true;
        result.grid2PanelWidth = contentWidth(second);
        result.grid2PanelHeight = contentHeight(second) + m.grid2TitleBarHeight;
    }
    if (layout == 1) {
        width = result.grid1PanelWidth + result.grid2PanelWidth;
        height = std::max(result.grid1PanelHeight, result.grid2PanelHeight);
    } else if (layout == 2) {
        height = result.grid1PanelHeight + result.grid2PanelHeight;
        width = std::max(result.grid1PanelWidth, result.grid2PanelWidth);
    }
    const int wantedWidth = width + m.verticalScrollBarWidth + 2 * m.frameThickness;
    // Example: a wanted width of 1500 on a 1280-pixel screen gives 1280 and moves the window to
    // the origin.
    if (wantedWidth > m.screenWidth) {
        result.windowWidth = m.screenWidth;
        result.moveToOrigin = true;
    } else {
        result.windowWidth = wantedWidth;
    }
    const int wantedHeight = m.menuHeight + m.topBarHeight + height + m.captionHeight + m.messageLineHeight
        + m.horizontalScrollBarHeight + 2 * m.frameThickness + 4 * m.gridLineWidth;
    // The height stops at the screen less one caption height, but unlike the width it never asks
    // for a move.
    result.windowHeight = std::min(wantedHeight, m.screenHeight - m.captionHeight);
    return result;
}

void markCurrentRow(WindowCore& w)
{
    if (w.model.lineColorCaption == "***")
        return;
    GridModel& grid = w.model.activeSlot().grid;
    const int row = grid.currentRow();
    // The header row and rows past the end take no mark.
    if (row < 1 || row >= grid.rowCount())
        return;
    grid.setCell(1, row, "1");
    w.parts().repaintGrid(w.model.activeGrid);
}

void clearRowMarksFromPopup(WindowCore& w)
{
    clearRowMarks(w);
}

} // namespace tabelix
