#pragma once

#include "window/Commands.h"

#include <QString>

// The Qt object names of the windows' parts, by their role: the widgets set
// them and the tests find the parts by them.
namespace tabelix::objectNames {

// The main window's top bar.
inline constexpr const char* topBar = "topBar";
inline constexpr const char* seasonLabel = "seasonLabel";
inline constexpr const char* categorySelector = "categorySelector";
inline constexpr const char* groupSelector = "groupSelector";
inline constexpr const char* matchdayPanel = "matchdayPanel";
inline constexpr const char* matchdayEntry = "matchdayEntry";
inline constexpr const char* baseTeamLabel = "baseTeamLabel";
inline constexpr const char* layoutSelector = "layoutSelector";
inline constexpr const char* resultsFileLabel = "resultsFileLabel";
// Stands in the category selector's place in a capture.
inline constexpr const char* captureCategoryLabel = "captureCategoryLabel";

// The grids: one panel per grid (1 or 2), with its title bar, marker, title,
// grid and the chart that may stand in the grid's place.
inline constexpr const char* gridSplitter = "gridSplitter";
inline QString gridPanel(int gridNo)
{
    return QStringLiteral("gridPanel.%1").arg(gridNo);
}
inline QString gridTitleBar(int gridNo)
{
    return QStringLiteral("gridTitleBar.%1").arg(gridNo);
}
inline QString gridMarker(int gridNo)
{
    return QStringLiteral("gridMarker.%1").arg(gridNo);
}
inline QString gridTitle(int gridNo)
{
    return QStringLiteral("gridTitle.%1").arg(gridNo);
}
inline QString grid(int gridNo)
{
    return QStringLiteral("grid.%1").arg(gridNo);
}
inline QString chartInPlace(int gridNo)
{
    return QStringLiteral("chartInPlace.%1").arg(gridNo);
}
inline constexpr const char* startHint = "startHint";

// The paste panel over grid 1.
inline constexpr const char* pastePanel = "pastePanel";
inline constexpr const char* pasteButton = "pasteButton";
inline constexpr const char* pasteCancelButton = "pasteCancelButton";

// The message row below the grids.
inline constexpr const char* messageLine = "messageLine";
inline constexpr const char* buildNote = "buildNote";
inline constexpr const char* readOnlyNote = "readOnlyNote";
// The program's name in the message row of a capture.
inline constexpr const char* captureSignature = "captureSignature";

// The main window's menus and commands; the view items are named by their
// view number.
inline const char* menu(MenuId id)
{
    for (const Menu& each : mainWindowMenus()) {
        if (each.id == id)
            return each.objectName;
    }
    return "";
}
inline const char* action(CommandId id)
{
    return findCommand(id).objectName;
}
inline QString viewAction(int view)
{
    return QStringLiteral("action.view.%1").arg(view);
}
// A submenu of the views, named by the first view it holds.
inline QString viewSubmenu(int firstView)
{
    return QStringLiteral("menu.views.%1").arg(firstView);
}

// The prediction window.
inline constexpr const char* predictionWindow = "predictionWindow";
inline constexpr const char* predictionTopBar = "predictionTopBar";
inline constexpr const char* predictionBaseTeamLabel = "predictionBaseTeamLabel";
inline constexpr const char* applyButton = "applyButton";
inline constexpr const char* predictionCloseButton = "predictionCloseButton";
inline constexpr const char* homeWinKeyLabel = "homeWinKeyLabel";
inline constexpr const char* awayWinKeyLabel = "awayWinKeyLabel";
inline constexpr const char* drawKeyLabel = "drawKeyLabel";
inline constexpr const char* predictionList = "predictionList";
inline constexpr const char* noOpenMatchesNote = "noOpenMatchesNote";
inline constexpr const char* predictionLegend = "predictionLegend";
inline constexpr const char* predictionHelp = "predictionHelp";
inline constexpr const char* outputFilePanel = "outputFilePanel";
inline constexpr const char* outputFileHeading = "outputFileHeading";
inline constexpr const char* outputFolderLabel = "outputFolderLabel";
inline constexpr const char* outputFileLabel = "outputFileLabel";
inline constexpr const char* outputFileOkButton = "outputFileOkButton";
inline constexpr const char* predictionProcessMenu = "menu.prediction.process";
inline constexpr const char* predictionOperateMenu = "menu.prediction.operate";
inline constexpr const char* openPredictionFileAction = "action.prediction.openFile";
inline constexpr const char* savePredictionsAction = "action.prediction.save";
inline constexpr const char* applyPredictionsAction = "action.prediction.apply";
inline constexpr const char* baseTeamWinsAction = "action.prediction.baseTeamWins";
inline constexpr const char* copyPredictionTextAction = "action.prediction.copyText";
inline constexpr const char* copyPredictionPictureAction = "action.prediction.copyPicture";
inline constexpr const char* predictionHelpAction = "action.prediction.help";
inline constexpr const char* predictionVersionAction = "action.prediction.version";

// The chart window and the commands of every chart widget.
inline constexpr const char* chartWindow = "chartWindow";
inline constexpr const char* chartWindowRankAction = "action.chartWindow.rank";
inline constexpr const char* chartWindowPointsAction = "action.chartWindow.points";
inline constexpr const char* chartWindowGoalDifferenceAction = "action.chartWindow.goalDifference";
inline constexpr const char* chartWindowOddsAction = "action.chartWindow.odds";
inline constexpr const char* possiblePointsAction = "action.chartWindow.possiblePoints";
inline constexpr const char* chartWindowCopyAction = "action.chartWindow.copy";
inline constexpr const char* chartWindowPngAction = "action.chartWindow.savePng";
inline constexpr const char* chartWindowSvgAction = "action.chartWindow.saveSvg";
inline constexpr const char* chartWindowCloseAction = "action.chartWindow.close";
inline constexpr const char* chartCopyAction = "action.chart.copy";
inline constexpr const char* chartPngAction = "action.chart.savePng";
inline constexpr const char* chartSvgAction = "action.chart.saveSvg";

// The zone settings dialog.
inline constexpr const char* zoneSettingsDialog = "zoneSettingsDialog";
inline constexpr const char* zoneTable = "zoneTable";
inline constexpr const char* addZoneButton = "addZoneButton";
inline constexpr const char* removeZoneButton = "removeZoneButton";
inline constexpr const char* resetZonesButton = "resetZonesButton";
inline constexpr const char* refusedZoneLinesNote = "refusedZoneLinesNote";

} // namespace tabelix::objectNames
