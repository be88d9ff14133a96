#pragma once

#include "output/Capture.h"
#include "season/AtomicFile.h"
#include "ui/GridFontMeasurer.h"
#include "ui/GridPanel.h"
#include "ui/MainWindowCharts.h"
#include "ui/MenuBuilder.h"
#include "ui/MessageBoxNotifier.h"
#include "ui/TopBar.h"
#include "ui/WindowCapture.h"
#include "window/Commands.h"
#include "window/WindowCore.h"
#include "window/ZoneRefresh.h"

#include <QMainWindow>

#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QSplitter;
class QUrl;

namespace tabelix {

class ChartWidget;
class ChartWindow;
class GridWidget;
class MessageRow;
class PastePanel;
class SimuWindow;
class StartHint;

// The main window: it lays out its parts, runs every command on the window
// core and renders the core's state afterwards.
class MainWindow : public QMainWindow, public WindowParts {
    Q_OBJECT

public:
    // `folder` is the program's folder in the system's bytes, with its trailing
    // separator. A null notifier shows message boxes; tests give their own.
    explicit MainWindow(std::string folder, Notifier* notifier = nullptr, FileWriter* writer = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    WindowCore& core() { return m_core; }
    // Grid 1 or 2 as the window names them.
    GridWidget* grid(int gridNo) const { return panel(gridIndexOfNumber(gridNo))->grid(); }
    QAction* action(const QString& name) const { return findChild<QAction*>(name); }
    QMenu* popupMenu() const { return m_menus->popup(); }
    QLineEdit* matchdayEntry() const { return m_topBar->matchdayEntry(); }
    QComboBox* layoutSelector() const { return m_topBar->layoutSelector(); }
    QComboBox* categorySelector() const { return m_topBar->categorySelector(); }
    QComboBox* groupSelector() const { return m_topBar->groupSelector(); }
    SimuWindow* predictionWindow() const { return m_predictionWindow; }
    ChartWindow* chartWindow() const { return m_charts->chartWindow(); }
    // The chart standing in a grid's place, shown or not.
    ChartWidget* chartInPlace(int gridNo) const { return panel(gridIndexOfNumber(gridNo))->chart(); }
    // Opens a folder or web address on the desktop; false when nothing could
    // open it. Replaceable in tests.
    void setUrlOpener(std::function<bool(const QUrl&)> opener) { m_urlOpener = std::move(opener); }
    // The clock of the capture commands, replaceable in tests.
    void setClock(std::function<std::tm()> clock) { m_clock = std::move(clock); }

    // Shows the current state: labels, colours, panels and grids.
    void render();

    // WindowParts
    void initMainLayout() override;
    int applyGridFont(int pointSize) override;
    void repaintGrid(GridIndex grid) override;
    void setBusyCursor(bool busy) override;
    void openUrl(const std::string& url) override;

    // Commands without a dialog of their own, callable from tests.
    void pasteFromClipboard();
    // Pastes a text as "貼付け" pastes the clipboard's.
    void pasteText(const std::u16string& text);
    // A file dropped on the window: opened when it lies in the program's
    // folder, else its text is pasted.
    void dropFile(const QString& path);
    void openResultsFile(const QString& path);
    void captureWindow(CaptureDestination destination);
    void fitSize();
    void copyAllCells();
    void showView(int view);
    // "ゾーン設定…": the zones of the shown category and season.
    void openZoneSettings();
    // "CSVで保存…" after its dialog chose `path`.
    bool saveCsv(const QString& path);
    // A team double-clicked on a chart becomes the base team.
    void chooseChartTeam(const std::string& team);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void wireTopBar();
    GridPanel* panel(GridIndex grid) const { return m_panels[static_cast<size_t>(grid)]; }
    void wireGrid(GridIndex grid);
    void buildMenus();
    // A command of the menus: the core's when it has one, else the window's.
    void runCommand(const Command& command, bool checked);
    void runWindowCommand(CommandId id, bool checked);
    void applyLayoutPixels();
    // Grid 1's share of the two grids in thousandths.
    int splitPermille() const;
    // Runs a command of the logic, then renders.
    template<typename F> void run(F&& command);

    void editWebAddress();
    void openProgramFolder();

    MessageBoxNotifier m_messageBoxes;
    AtomicFileWriter m_atomicWriter;
    GridFontMeasurer m_measurer;
    WindowCore m_core;
    std::function<std::tm()> m_clock;
    bool m_started = false;

    QWidget* m_central = nullptr;
    TopBar* m_topBar = nullptr;
    QSplitter* m_gridSplitter = nullptr;
    std::array<GridPanel*, 2> m_panels {}; // in slot order
    PastePanel* m_pastePanel = nullptr;
    MessageRow* m_messageRow = nullptr;
    StartHint* m_startHint = nullptr;
    std::unique_ptr<WindowCapture> m_capture;
    SimuWindow* m_predictionWindow = nullptr;
    MainWindowCharts* m_charts = nullptr;
    std::unique_ptr<MenuBuilder> m_menus;
    int m_splitPermille = 500; // grid 1's share when two grids show
    std::function<bool(const QUrl&)> m_urlOpener;
    // The zones the grids were last drawn with: a change of the user's zone
    // table, by the dialog or on disk, redraws the outlook views and charts.
    ShownZones m_shownZones;
};

} // namespace tabelix
