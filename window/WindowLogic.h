#pragma once

#include "window/WindowCore.h"

namespace tabelix {

// The main window's own commands: layouts, the active grid, clicks on the
// grids, the matchday entry, the "画面" menu and the row marks. They change
// the model; the window renders it afterwards.

// Arranges one or two grids after view.layoutIndex (0 one grid, 1 side by
// side, 2 one above the other) and picks the active grid.
void applyScreenLayout(WindowCore& w);
// The layout selector picked item `index`.
void pickLayout(WindowCore& w, int index);

// A click on a grid: activates it and names its current row in the pop-up
// menu.
void clickGrid(WindowCore& w, GridIndex grid);
// A click on a fixed cell: activates the grid and selects the clicked row.
void clickFixedCell(WindowCore& w, GridIndex grid, int col, int row);
// A double-click: the team of the grid's current row becomes the base team.
void chooseRowAsBaseTeam(WindowCore& w, GridIndex grid);

// A key typed into the matchday entry; Enter shows the matchday's results.
// view.matchdayEntry holds the entry's text. Returns true when the key was used.
bool matchdayEntryKey(WindowCore& w, char key);

// A view command: shows view `view` in the active grid; every grid it filled
// is shown from its first scrolling column.
void showViewCommand(WindowCore& w, int view);
// Whether the empty grid area says how to begin: no season is loaded and the
// paste panel is closed. A read-only copy cannot paste: it offers no guide.
bool startHintShown(WindowCore& w);
// The main window's title: a copy that only reads says so in it.
std::string mainWindowTitle(WindowCore& w);
// The note a read-only copy keeps beside the message line; empty for the copy
// that writes.
std::string readOnlyNote(WindowCore& w);

// "文字：大" and "文字：小": the grid font size for the next start.
void enlargeGridFont(WindowCore& w);
void shrinkGridFont(WindowCore& w);
// "選択行解除": clears every row mark of the active grid.
void clearRowMarks(WindowCore& w);
// "初期画面に設定する": the active grid's view is shown first at the next start.
void setInitialView(WindowCore& w);

// What "画面最適化" needs to know of the screen and the window's fixed parts.
struct FitMetrics {
    int verticalScrollBarWidth = 0; // width of a vertical scroll bar
    int horizontalScrollBarHeight = 0; // height of a horizontal scroll bar
    int frameThickness = 0; // sizing frame
    int menuHeight = 0;
    int captionHeight = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int topBarHeight = 0; // top bar
    int messageLineHeight = 0; // message line
    int grid1TitleBarHeight = 0; // title bars
    int grid2TitleBarHeight = 0;
    int gridLineWidth = 1;
};

// The sizes "画面最適化" gives the grid panels and the window.
struct FitResult {
    int grid1PanelWidth = 0;
    int grid1PanelHeight = 0;
    bool grid2PanelSized = false;
    int grid2PanelWidth = 0;
    int grid2PanelHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    bool moveToOrigin = false; // the window goes to the screen's top-left corner
};

// "画面最適化": fits the window to the grids' content.
FitResult fitWindowToGrids(WindowCore& w, const FitMetrics& metrics);

// The pop-up item "この行に色を付ける": marks the active grid's current row.
void markCurrentRow(WindowCore& w);
// The pop-up item "行の色をクリアー": as "選択行解除".
void clearRowMarksFromPopup(WindowCore& w);

} // namespace tabelix
