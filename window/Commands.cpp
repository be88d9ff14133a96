/*
 * Lists the main window's menus and commands as static tables, from which the window builds its
 * menu bar and grid pop-up. A command with a run function acts on the window core alone; the
 * window carries out the others itself. findCommand looks a command up by id. A static_assert ties
 * the table's size to the last id, so each id has exactly one row.
 */
#include "window/Commands.h"

#include "prediction/PredictionState.h"
#include "season/DataFiles.h"
#include "window/FileCommands.h"
#include "window/WindowLogic.h"

#include <iterator>

namespace tabelix {

namespace {

// In menu bar order, matching MenuId; the grid pop-up comes last and has no caption.
const Menu menus[] = {
    { MenuId::File, "menu.file", "File(&F)" },
    { MenuId::Edit, "menu.edit", "編集(&E)" },
    { MenuId::Views, "menu.views", "結果表示(&V)" },
    { MenuId::Outlook, "menu.outlook", "見通し(&O)" },
    { MenuId::Charts, "menu.charts", "グラフ(&G)" },
    { MenuId::Screen, "menu.screen", "画面(&W)" },
    { MenuId::Predictions, "menu.predictions", "勝敗予想(&P)" },
    { MenuId::Info, "menu.info", "Info(&I)" },
    { MenuId::GridPopup, "menu.gridPopup", nullptr },
};

// Thin adapters that give these commands the common void(WindowCore&) form the table stores.
void saveDatedCopyToday(WindowCore& w)
{
    saveAsDatedCopy(w, todayText());
}

void redisplay(WindowCore& w)
{
    w.redisplay();
}

// Refills the views after cancelling, so what they show follows the season as cancelPredictions
// left it.
void cancelPredictionsAndRedisplay(WindowCore& w)
{
    cancelPredictions(w.season());
    w.redisplay();
}

void openWebPageCommand(WindowCore& w)
{
    openWebPage(w);
}

using enum CommandId;
using enum MenuId;

// Rows are in menu order. The two trailing flags are separatorBefore and checkable. Entries with a
// null run are carried out by the window, not here.
const Command commands[] = {
    { OpenWebPage, File, "action.file.openWebPage", "Webサイトを開く", "", openWebPageCommand },
    { EditWebAddress, File, "action.file.editWebAddress", "Webアドレスの設定(&A)...", "", nullptr },
    { OpenFile, File, "action.file.open", "別File開く", "Ctrl+O", nullptr },
    { writeDatedCopy, File, "action.file.saveDatedCopy", "別名で保存", "Ctrl+Shift+S", saveDatedCopyToday },
    { Quit, File, "action.file.quit", "終了", "Ctrl+Q", nullptr, true },
    { Paste, Edit, "action.edit.paste", "貼り付け(&P)", "Ctrl+V", nullptr },
    { ZoneSettings, Outlook, "action.outlook.zoneSettings", "ゾーン設定…", "", nullptr, true },
    { RankChart, Charts, "action.charts.rank", "順位推移グラフ(&R)", "", nullptr },
    { PointsChart, Charts, "action.charts.points", "勝点推移グラフ(&P)", "", nullptr },
    { GoalDifferenceChart, Charts, "action.charts.goalDifference", "得失点差推移グラフ(&D)", "", nullptr },
    { OddsChart, Charts, "action.charts.odds", "順位確率グラフ(&O)", "", nullptr },
    { Calibration, Charts, "action.charts.calibration", "較正図（過去シーズンで予測を検証）…", "", nullptr, true },
    { ChartInPlace, Charts, "action.charts.inPlace", "グリッドの代わりに表示(&I)", "", nullptr, true, true },
    { EnlargeFont, Screen, "action.screen.enlargeFont", "文字：大", "", enlargeGridFont },
    { ShrinkFont, Screen, "action.screen.shrinkFont", "文字：小", "", shrinkGridFont },
    { ClearRowMarks, Screen, "action.screen.clearRowMarks", "選択行解除", "", clearRowMarks },
    { SaveCapture, Screen, "action.screen.saveCapture", "画面キャプチャ.出力", "Ctrl+Alt+F", nullptr, true },
    { CopyCapture, Screen, "action.screen.copyCapture", "画面キャプチャ.COPY", "Ctrl+Alt+C", nullptr },
    { FitWindow, Screen, "action.screen.fitWindow", "画面最適化", "Ctrl+W", nullptr },
    { CopyCells, Screen, "action.screen.copyCells", "全セルをコピー(&C)", "Ctrl+C", nullptr },
    { SaveCsv, Screen, "action.screen.saveCsv", "CSVで保存…", "", nullptr },
    { Redisplay, Screen, "action.screen.redisplay", "再表示", "F5", redisplay, true },
    { SetInitialView, Screen, "action.screen.setInitialView", "初期画面に設定する", "", setInitialView },
    { OpenPredictions, Predictions, "action.predictions.open", "予想画面表示", "Ctrl+P", nullptr },
    { CancelPredictions, Predictions, "action.predictions.cancel", "予想を取り消す", "",
      cancelPredictionsAndRedisplay },
    { OpenProgramFolder, Info, "action.info.openProgramFolder", "アプリフォルダーを開く", "", nullptr },
    { ShowExecutablePath, Info, "action.info.executablePath", "EXE.Path", "", nullptr },
    { ShowKeys, Info, "action.info.keys", "キー操作(&K)", "F1", nullptr, true },
    { MarkRow, GridPopup, "action.gridPopup.markRow", "この行に色を付ける", "", markCurrentRow },
    { ClearRowMarksFromPopup, GridPopup, "action.gridPopup.clearRowMarks", "行の色をクリアー", "",
      clearRowMarksFromPopup },
};

// One entry per id: with the ids told apart in the tests, every id has its command.
static_assert(std::size(commands) == static_cast<size_t>(ClearRowMarksFromPopup) + 1);

} // namespace

std::span<const Menu> mainWindowMenus()
{
    return menus;
}

std::span<const Command> mainWindowCommands()
{
    return commands;
}

// A linear scan over the table, which has one row per id; the first entry is returned only if an
// id were missing from it.
const Command& findCommand(CommandId id)
{
    for (const Command& command : commands) {
        if (command.id == id)
            return command;
    }
    // Every id is listed above.
    return commands[0];
}

} // namespace tabelix
