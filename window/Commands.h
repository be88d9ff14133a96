#pragma once

#include "window/WindowCore.h"

#include <span>

namespace tabelix {

// The main window's menus in the order of the menu bar; the grid's pop-up
// menu last.
enum class MenuId { File, Edit, Views, Outlook, Charts, Screen, Predictions, Info, GridPopup };

// Every command of the main window's menus, the views aside (they come from
// the view catalogue). A new id goes last: the table checks its size by the last.
enum class CommandId {
    OpenWebPage,
    EditWebAddress,
    OpenFile,
    writeDatedCopy,
    Quit,
    Paste,
    ZoneSettings,
    RankChart,
    PointsChart,
    GoalDifferenceChart,
    OddsChart,
    Calibration,
    ChartInPlace,
    EnlargeFont,
    ShrinkFont,
    ClearRowMarks,
    SaveCapture,
    CopyCapture,
    FitWindow,
    CopyCells,
    SaveCsv,
    Redisplay,
    SetInitialView,
    OpenPredictions,
    CancelPredictions,
    OpenProgramFolder,
    ShowExecutablePath,
    ShowKeys,
    MarkRow,
    ClearRowMarksFromPopup,
};

// A menu of the main window. Texts are UTF-8.
struct Menu {
    MenuId id;
    const char* objectName;
    const char* caption; // null for the pop-up menu
};

// A command as its menu shows it. Texts are UTF-8; the shortcut is a key text
// as "Ctrl+O" or "F5", empty for none.
struct Command {
    CommandId id;
    MenuId menu;
    const char* objectName;
    const char* caption;
    const char* shortcut;
    // What the command does to the window core; null when it needs the
    // toolkit (a dialog, the clipboard, the screen, another window).
    void (*run)(WindowCore&);
    bool separatorBefore = false;
    bool checkable = false;
};

// The menus in menu bar order, the pop-up menu last.
std::span<const Menu> mainWindowMenus();
// The commands in menu order.
std::span<const Command> mainWindowCommands();
// The command of an id; every id has one.
const Command& findCommand(CommandId id);

} // namespace tabelix
