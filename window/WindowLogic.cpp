#include "window/WindowLogic.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "views/BaseTeamRoadView.h"
#include "views/ViewProtocol.h"

#include <algorithm>

namespace tabelix {

namespace {

// Repaints a grid now. Its draw handler leaves CurGrid and CurView on that
// grid, so the commands that read them afterwards see the same on every
// platform, whether or not a cell was actually painted.
void repaintGrid(WindowCore& w, int gridNo)
{
    w.parts().repaintGrid(gridNo);
    w.model.view.CurGrid = gridNo;
    w.model.view.CurView = w.model.view.GridView[gridNo];
}

void activateGrid(WindowCore& w, int gridNo)
{
    w.model.view.CurGrid = gridNo;
    w.model.view.ActiveGrid = gridNo;
    MarkActiveGrid(w.model.view);
}

// Views whose column 1 is no mark column.
bool marksRows(int view)
{
    return view != 20 && view != 30 && view != 40;
}

void setLineColorCaption(WindowCore& w, int row)
{
    w.model.LineColorCaption = marksRows(w.model.view.CurView) ? format(jp("%d行に色を付ける").c_str(), row) : "***";
}

// Sum of the sizes plus one pixel per grid line, as a grid shows them.
int contentWidth(const GridModel& grid)
{
    return grid.totalWidth() + grid.colCount() + 1;
}

int contentHeight(const GridModel& grid)
{
    return grid.totalHeight() + grid.rowCount() + 1;
}

} // namespace

void ApplyScreenLayout(WindowCore& w)
{
    ViewState& state = w.model.view;
    switch (state.LayoutIndex) {
    case 1:
    case 2:
        if (state.LayoutNo == 0) {
            repaintGrid(w, 1);
            state.ActiveGrid = 2;
        }
        state.LayoutNo = state.LayoutIndex;
        break;
    default:
        state.ActiveGrid = 1;
        state.LayoutNo = 0;
        break;
    }
    MarkActiveGrid(state);
    state.messageLine.Text =
        format(jp(" アクティブSG=%d  レイアウト番号：%d").c_str(), state.ActiveGrid, state.LayoutNo);
}

void pickLayout(WindowCore& w, int index)
{
    w.model.view.LayoutIndex = std::clamp(index, 0, 2);
    ApplyScreenLayout(w);
}

void clickGrid(WindowCore& w, int gridNo)
{
    activateGrid(w, gridNo);
    repaintGrid(w, gridNo);
    setLineColorCaption(w, w.model.view.Grid[gridNo].currentRow());
}

void clickFixedCell(WindowCore& w, int gridNo, int col, int row)
{
    (void)col;
    activateGrid(w, gridNo);
    GridModel& grid = w.model.view.Grid[gridNo];
    // The header row cannot be the current row; a click there selects nothing.
    if (row >= 1 && row < grid.rowCount()) {
        const int current = std::max(grid.currentCol(), grid.fixedCols());
        grid.setCurrentCell(current, row);
        grid.setSelection(GridSelection { current, row, current, row });
    }
    setLineColorCaption(w, grid.currentRow());
}

void chooseRowAsBaseTeam(WindowCore& w, int gridNo)
{
    ViewState& state = w.model.view;
    // The click before every double-click leaves CurView on this grid's view.
    // Paints of the other grid may come in between on this platform, so it is
    // taken from the grid itself.
    state.CurView = state.GridView[gridNo];
    if (state.CurView == 20 || state.CurView == 30)
        return;
    state.CurGrid = gridNo;
    const int y = state.Grid[gridNo].currentRow();
    // The row's team as the fill put it there, not a name read from its text;
    // rows filled before the records last changed stand for none.
    const GridModel& grid = state.Grid[gridNo];
    const int team = grid.teamOfRow(y);
    const Season& season = w.season();
    if (team < 0 || team >= static_cast<int>(season.TeamL.size())
        || grid.teamsResultsVersion() != season.ResultsVersion)
        return;
    state.BaseTeam = season.TeamL[team]->Name;
    state.baseTeamLabel.Text = jp("基準チーム： ") + state.BaseTeam;
    state.messageLine.FontColor = Colors::clBlue;
    state.messageLine.FontSize = 10;
    state.messageLine.Text = format(jp(" %d %d行目　基準チーム　選択完了").c_str(), state.CurView, y);
    // The views of the base team follow the new one at once.
    if (state.CurView == 40 || state.CurView == BaseTeamRoadView) {
        ViewContext ctx = w.context();
        StoreGridView(ctx);
        SetupView(ctx);
        FillView(ctx);
    }
}

bool matchdayEntryKey(WindowCore& w, char key)
{
    ViewState& state = w.model.view;
    if (key != '\r')
        return false;
    // The view last set up or drawn: the active grid's, whatever paint of the
    // other grid came after it.
    state.CurView = state.GridView[state.ActiveGrid == 2 ? 2 : 1];
    if (state.CurView != 30)
        return false;
    ViewContext ctx = w.context();
    StoreGridView(ctx);
    SetupView(ctx);
    FillView(ctx);
    return true;
}

void showViewCommand(WindowCore& w, int view)
{
    ViewState& v = w.model.view;
    const unsigned long before[3] = { 0, v.Grid[1].revision(), v.Grid[2].revision() };
    ViewContext ctx = w.context();
    ShowView(ctx, view);
    for (int g = 1; g <= 2; ++g)
        if (v.Grid[g].revision() != before[g])
            w.model.scrollHome[g] = true;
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

void prepareViewMenu(WindowCore& w)
{
    if (w.model.view.ActiveGrid == 0)
        w.notifier().messageBox(jp("どちらの表か選択されていません"), "ERR");
}

void enlargeGridFont(WindowCore& w)
{
    ++w.settings().FontDelta;
    w.model.view.messageLine.Text =
        format(jp(" ◎Fontサイズを%+d調整します。再起動すると有効になります。").c_str(), w.settings().FontDelta);
}

void shrinkGridFont(WindowCore& w)
{
    --w.settings().FontDelta;
    w.model.view.messageLine.Text =
        format(jp(" ◆Fontサイズを%+d調整します。再起動すると有効になります。").c_str(), w.settings().FontDelta);
}

void clearRowMarks(WindowCore& w)
{
    ViewState& state = w.model.view;
    const int gridNo = state.ActiveGrid == 2 ? 2 : 1;
    if (state.GridView[gridNo] == 30)
        return;
    GridModel& grid = state.Grid[gridNo];
    for (int r = 1; r < grid.rowCount(); ++r)
        grid.setCell(1, r, std::string());
    repaintGrid(w, gridNo);
}

void setInitialView(WindowCore& w)
{
    ViewState& state = w.model.view;
    const int gridNo = state.ActiveGrid == 2 ? 2 : 1;
    w.notifier().messageBox(gridNo == 1 ? jp("画面<1>を初期画面としてセットしました")
                                        : jp("画面<2>を初期画面としてセットしました"),
                            jp("初期画面の設定"));
    w.settings().InitialView = state.GridView[gridNo];
    state.messageLine.Text = jp("次回起動時に、初期画面として表示されます");
}

FitResult fitWindowToGrids(WindowCore& w, const FitMetrics& m)
{
    const ViewState& state = w.model.view;
    const int layout = state.LayoutIndex;
    FitResult result;
    result.grid1PanelWidth = contentWidth(state.Grid[1]);
    result.grid1PanelHeight = contentHeight(state.Grid[1]) + m.grid1TitleBarHeight;
    int width = result.grid1PanelWidth;
    int height = result.grid1PanelHeight;
    if (layout > 0) {
        result.grid2PanelSized = true;
        result.grid2PanelWidth = contentWidth(state.Grid[2]);
        result.grid2PanelHeight = contentHeight(state.Grid[2]) + m.grid2TitleBarHeight;
    }
    if (layout == 1) {
        width = result.grid1PanelWidth + result.grid2PanelWidth;
        height = std::max(result.grid1PanelHeight, result.grid2PanelHeight);
    } else if (layout == 2) {
        height = result.grid1PanelHeight + result.grid2PanelHeight;
        width = std::max(result.grid1PanelWidth, result.grid2PanelWidth);
    }
    const int wantedWidth = width + m.VScrollWidth + 2 * m.FrameThickness;
    if (wantedWidth > m.ScreenWidth) {
        result.WindowWidth = m.ScreenWidth;
        result.MoveToOrigin = true;
    } else {
        result.WindowWidth = wantedWidth;
    }
    const int wantedHeight = m.MenuHeight + m.topBarHeight + height + m.CaptionHeight + m.messageLineHeight
        + m.HScrollHeight + 2 * m.FrameThickness + 4 * m.GridLineWidth;
    result.WindowHeight = std::min(wantedHeight, m.ScreenHeight - m.CaptionHeight);
    return result;
}

void markCurrentRow(WindowCore& w)
{
    if (w.model.LineColorCaption == "***")
        return;
    ViewState& state = w.model.view;
    const int gridNo = state.ActiveGrid == 2 ? 2 : 1;
    GridModel& grid = state.Grid[gridNo];
    const int row = grid.currentRow();
    if (row < 1 || row >= grid.rowCount())
        return;
    grid.setCell(1, row, "1");
    repaintGrid(w, gridNo);
}

void clearRowMarksFromPopup(WindowCore& w)
{
    clearRowMarks(w);
}

} // namespace tabelix
