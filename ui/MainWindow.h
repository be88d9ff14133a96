#pragma once

#include "charts/ChartData.h"
#include "charts/HeatMapChart.h"
#include "charts/ShownCharts.h"
#include "outlook/Zones.h"
#include "season/AtomicFile.h"
#include "output/Capture.h"
#include "ui/MessageBoxNotifier.h"
#include "ui/QtCanvas.h"
#include "window/WindowCore.h"
#include "window/WindowLogic.h"
#include "window/ZoneRefresh.h"

#include <QFont>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTimer;
class QUrl;

namespace tabelix {

class ChartWidget;
class ChartWindow;
class ElidedLabel;
class GridWidget;
class SimuWindow;

// The grid font's measurer, replaced when the settings give another font.
class GridFontMeasurer : public TextMeasurer {
public:
    void setFont(const QFont& font) { m_measurer = std::make_unique<QtTextMeasurer>(font); }
    int textWidth(std::string_view text) const override;
    int textHeight(std::string_view text) const override;

private:
    std::unique_ptr<QtTextMeasurer> m_measurer;
};

// The main window `Form1`: it forwards every event to the window logic and
// renders the logic's state afterwards.
class MainWindow : public QMainWindow, public WindowParts, public CaptureSurface {
    Q_OBJECT

public:
    // `folder` is the program's folder in the system's bytes, with its trailing
    // separator. A null notifier shows message boxes; tests give their own.
    explicit MainWindow(std::string folder, Notifier* notifier = nullptr, FileWriter* writer = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    WindowCore& core() { return m_core; }
    GridWidget* grid(int gridNo) const { return m_grids[gridNumber(gridIndexOfNumber(gridNo))]; }
    QAction* action(const QString& name) const;
    QMenu* popupMenu() const { return m_popup; }
    QLineEdit* matchdayEntry() const { return m_matchdayEntry; }
    QComboBox* layoutSelector() const { return m_layoutSelector; }
    QComboBox* categorySelector() const { return m_categorySelector; }
    SimuWindow* predictionWindow() const { return m_predictionWindow; }
    ChartWindow* chartWindow() const { return m_chartWindow; }
    // The chart standing in a grid's place, shown or not.
    ChartWidget* chartInPlace(int gridNo) const { return m_panelCharts[gridNumber(gridIndexOfNumber(gridNo))]; }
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

    // CaptureSurface
    void dress(const std::string& category) override;
    void undress() override;
    std::string grabJpeg() override;
    void setClipboardPicture(const std::string& jpeg) override;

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    QWidget* buildTopBar();
    void buildMatchdayPanel();
    QWidget* buildGridPanels();
    QWidget* buildGridPanel(int gridNo);
    void buildPastePanel();
    void buildStartHint();
    QLayout* buildMessageRow();
    void renderStartHint();
    void appendShortcuts(QMenu* menu, QStringList& lines) const;
    void buildMenus();
    void buildViewMenu(QMenu* menu);
    void buildChartMenu();
    // A chart of the "グラフ" menu: in place of a grid while that is chosen,
    // else in the chart window.
    void openChart(ChartKind kind, bool heatMap);
    // Back-tests the folder's complete seasons and shows the reliability
    // diagram in the chart window.
    void openCalibration();
    void showChartWindow();
    void setChartInPlace(bool on);
    void renderCharts();
    ShownOdds shownOdds();
    // The zones every chart of the window draws.
    std::vector<outlook::Zone> chartZones();
    QAction* addCommand(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut,
                        void (MainWindow::*slot)());
    void wireGrid(int gridNo);
    void applyLayoutPixels();
    // The place and size the window closed in, when it is on a screen still.
    void restoreWindowPlace();
    // Grid 1's share of the two grids in thousandths.
    int splitPermille() const;
    void placeTopBar();
    // Runs a command of the logic, then renders.
    template<typename F> void run(F&& command);

    // Menu commands.
    void openWebPage();
    void editWebAddress();
    void showKeyboardHelp();
    void openMenuBar();
    void openChosenFile();
    void saveAsDatedCopy();
    void quitProgram();
    void enlargeGridFont();
    void shrinkGridFont();
    void clearRowMarks();
    void saveCapture();
    void copyCapture();
    void saveCsvWithDialog();
    void fitWindowToGrids();
    void redisplay();
    void setInitialView();
    void openPredictionWindow();
    void cancelPredictions();
    void openProgramFolder();
    void showExecutablePath();
    void markCurrentRow();
    void clearRowMarksFromPopup();

    MessageBoxNotifier m_messageBoxes;
    AtomicFileWriter m_atomicWriter;
    GridFontMeasurer m_measurer;
    WindowCore m_core;
    std::function<std::tm()> m_clock;
    bool m_started = false;
    std::array<unsigned long, 3> m_renderedRevision { ~0UL, ~0UL, ~0UL };

    QWidget* m_central = nullptr;
    QFrame* m_topBar = nullptr;
    QLabel* m_seasonLabel = nullptr;
    QComboBox* m_categorySelector = nullptr;
    QFrame* m_matchdayPanel = nullptr;
    QLineEdit* m_matchdayEntry = nullptr;
    QLabel* m_baseTeamLabel = nullptr;
    QComboBox* m_layoutSelector = nullptr;
    QLabel* m_resultsFileLabel = nullptr;
    QLabel* m_captureCategory = nullptr;
    QSplitter* m_gridSplitter = nullptr;
    std::array<QWidget*, 3> m_gridPanels {};
    std::array<QFrame*, 3> m_titleBars {};
    std::array<QLabel*, 3> m_gridMarkers {};
    std::array<QLabel*, 3> m_gridTitles {};
    std::array<GridWidget*, 3> m_grids {};
    QFrame* m_pastePanel = nullptr;
    ElidedLabel* m_messageLine = nullptr;
    ElidedLabel* m_buildNote = nullptr;
    QTimer* m_buildNoteTimer = nullptr;
    QLabel* m_readOnlyNote = nullptr;
    QLabel* m_startHint = nullptr;
    SimuWindow* m_predictionWindow = nullptr;
    ChartWindow* m_chartWindow = nullptr;
    std::array<ChartWidget*, 3> m_panelCharts {};
    QAction* m_inPlaceItem = nullptr;
    int m_splitPermille = 500; // grid 1's share when two grids show
    // The chart last chosen in the menu: what "グリッドの代わりに表示" puts in a grid's place.
    ChartKind m_inPlaceKind = ChartKind::Rank;
    bool m_inPlaceHeatMap = false;
    std::function<bool(const QUrl&)> m_urlOpener;
    QLabel* m_captureSignature = nullptr;
    QMenu* m_popup = nullptr;
    QAction* m_markRowItem = nullptr;
    // The zones the grids were last drawn with: a change of the user's zone
    // table, by the dialog or on disk, redraws the outlook views and charts.
    ShownZones m_shownZones;
};

} // namespace tabelix
