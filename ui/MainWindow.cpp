/*
 * Builds the main window's widgets, wires their signals to the window core, and renders the core's
 * state back onto them. Nearly every command goes through run, which calls a core function and
 * then render, so the widgets show WindowModel as it stands after each action. render pushes the
 * model to the top bar, message row, both grid panels, start hint, title and charts. Splitter
 * orientation and shares come from the model's layout and m_splitPermille, which is read from
 * settings on first show and saved on close. Paths cross between Qt strings and the core's
 * system-byte strings through the two local helpers.
 */
#include "ui/MainWindow.h"

#include "outlook/SeasonOutlook.h"
#include "outlook/ZoneFile.h"
#include "output/CellCopy.h"
#include "output/PredictedExport.h"
#include "season/Cp932.h"
#include "ui/ElidedLabel.h"
#include "ui/FileDialogs.h"
#include "ui/GridFont.h"
#include "ui/GridWidget.h"
#include "ui/MessageRow.h"
#include "ui/ObjectNames.h"
#include "ui/OutlookRun.h"
#include "ui/PastePanel.h"
#include "ui/ScreenPlace.h"
#include "ui/SimuWindow.h"
#include "ui/StartHint.h"
#include "ui/WidgetHelpers.h"
#include "ui/ZoneFileWatcher.h"
#include "ui/ZoneSettingsDialog.h"
#include "views/CellRenderer.h"
#include "views/PredictedMark.h"
#include "window/BaseTeamRowMark.h"
#include "window/CsvSave.h"
#include "window/FileCommands.h"
#include "window/GroupChoice.h"
#include "window/Startup.h"
#include "window/TeamChoice.h"
#include "window/WindowLogic.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace tabelix {

namespace {

// The client area of the design, below the menu bar.
constexpr int ClientWidth = 907;
// Added to the menu bar's height in the constructor, so the area below the menu bar starts at this
// size.
constexpr int ClientHeight = 729;
// Used both as the handle width and in applyLayoutPixels, where it is subtracted so the two panels
// plus the handle fill the splitter.
constexpr int SplitterWidth = 3;

// Turns a path held in the system's bytes, as the core keeps its folder, into a QString using Qt's
// file-name decoding. toSystemBytes below does the reverse before chosen paths go back to the
// core.
QString fromSystemBytes(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string toSystemBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

// m_core takes references to m_messageBoxes, m_measurer and m_atomicWriter as fallbacks when
// notifier or writer is null. This works only because those members are declared, and so
// constructed, before m_core.
MainWindow::MainWindow(std::string folder, Notifier* notifier, FileWriter* writer, QWidget* parent)
    : QMainWindow(parent)
    , m_messageBoxes(this)
    , m_core(*this, notifier ? *notifier : m_messageBoxes, m_measurer, writer ? *writer : m_atomicWriter,
             std::move(folder))
{
    // The measurer the core was given starts with the default grid font; applyGridFont later
    // changes it together with both grids.
    m_measurer.setFont(gridFont());
    setFont(designFont(QStringLiteral("Tahoma"), 11));
    // The panels must exist before MainWindowCharts, which receives m_panels. render, called last,
    // dereferences the menus, charts, paste panel, start hint and prediction window, so all must
    // be built first.
    buildControls();
    m_charts = new MainWindowCharts(m_core, this, m_panels, [this] { render(); });
    connect(m_charts, &MainWindowCharts::baseTeamChosen, this, &MainWindow::chooseChartTeam);
    buildMenus();
    setAcceptDrops(true);
    // Desktop default; tests swap it through setUrlOpener to avoid launching anything.
    m_urlOpener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // The prediction window, hidden until "予想画面表示"; applying repaints this window.
    m_predictionWindow = new SimuWindow(m_core, this);
    connect(m_predictionWindow, &SimuWindow::seasonChanged, this, &MainWindow::render);
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    render();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    // One column with no margins or spacing: top bar, then the splitter, then the message row.
    m_central = new QWidget(this);
    auto* column = new QVBoxLayout(m_central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_topBar = new TopBar(m_central);
    wireTopBar();
    column->addWidget(m_topBar);

    m_gridSplitter = new QSplitter(Qt::Horizontal, m_central);
    m_gridSplitter->setObjectName(objectNames::gridSplitter);
    m_gridSplitter->setHandleWidth(SplitterWidth);
    m_gridSplitter->setChildrenCollapsible(false);
    m_gridSplitter->setStyleSheet(
        QStringLiteral("QSplitter::handle { background-color: %1; }").arg(toQColor(Colors::TealColor).name()));
    // Panels go into m_panels in slot order, and each grid is bound to its own slot of the model.
    for (GridIndex g : { GridIndex::First, GridIndex::Second }) {
        m_panels[static_cast<size_t>(g)] = new GridPanel(gridNumber(g), m_gridSplitter);
        m_gridSplitter->addWidget(panel(g));
        wireGrid(g);
    }
    // Stretch 1 gives the splitter all the height the two bars leave.
    column->addWidget(m_gridSplitter, 1);

    m_pastePanel = new PastePanel(panel(GridIndex::First), font());
    panel(GridIndex::First)->addAtTop(m_pastePanel);
    connect(m_pastePanel, &PastePanel::pasteClicked, this, &MainWindow::pasteFromClipboard);
    // Cancel goes through run so the render that follows can hide the panel once the core clears
    // pastePanelVisible.
    connect(m_pastePanel, &PastePanel::cancelClicked, this, [this] { run([&] { cancelPaste(m_core); }); });

    // Parented to grid 1's viewport, so the hint is drawn over that grid's cells.
    m_startHint = new StartHint(grid(1)->viewport());

    m_messageRow = new MessageRow(m_central, m_central);
    column->addWidget(m_messageRow);
    setCentralWidget(m_central);
    m_capture = std::make_unique<WindowCapture>(this, m_topBar, m_messageRow);
}

void MainWindow::wireTopBar()
{
    connect(m_topBar, &TopBar::categoryPicked, this, [this](int index) { run([&] { pickCategory(m_core, index); }); });
    connect(m_topBar, &TopBar::groupPicked, this, [this](int index) { run([&] { pickGroup(m_core, index); }); });
    // The in-place chart is unchecked before the layout changes. After run has rendered,
    // applyLayoutPixels sets the splitter's orientation and sizes for the new layout.
    connect(m_topBar, &TopBar::layoutPicked, this, [this](int index) {
        // The grids come back in the new layout.
        m_menus->action(CommandId::ChartInPlace)->setChecked(false);
        run([&] { pickLayout(m_core, index); });
        applyLayoutPixels();
    });
    // Each edit is copied into the model without a render, so the entry and the model's text stay
    // equal.
    connect(m_topBar, &TopBar::matchdayEdited, this,
            [this](const QString& text) { m_core.model.matchdayEntry = cp932(text); });
    // On Enter the text is copied again so the core sees the latest entry, then '\r' is handed to
    // the core. The result tells the top bar whether the core used the key.
    m_topBar->setMatchdayEnter([this] {
        m_core.model.matchdayEntry = cp932(matchdayEntry()->text());
        bool used = false;
        run([&] { used = matchdayEntryKey(m_core, '\r'); });
        return used;
    });
}

// The grid only points at the slot's GridModel inside m_core.model; the core owns it.
void MainWindow::wireGrid(GridIndex g)
{
    GridWidget* grid = panel(g)->grid();
    grid->setModel(&m_core.model.slot(g).grid);
    grid->setGridFont(gridFont());
    // Cells are drawn by the slot's view, then the base team's row gets its frame on top.
    grid->setCellPainter([this, g](int c, int r, const Rect& rect, Canvas& canvas) {
        const WindowModel& v = m_core.model;
        drawGridCellForGrid(v, g, c, r, rect, canvas);
        // The base team's row is framed over whatever colours its view gave it.
        if (isBaseTeamRow(m_core.season(), v, g, r))
            drawBaseTeamRowMark(v.slot(g).grid, c, rect, canvas);
    });
    // No coordinates are passed on: the grid's model, which keeps the current cell and selection,
    // already holds them for clickGrid.
    connect(grid, &GridWidget::cellClicked, this, [this, g](int, int) { run([&] { clickGrid(m_core, g); }); });
    connect(grid, &GridWidget::fixedCellClicked, this,
            [this, g](int c, int r) { run([&] { clickFixedCell(m_core, g, c, r); }); });
    connect(grid, &GridWidget::cellDoubleClicked, this,
            [this, g](int, int) { run([&] { chooseRowAsBaseTeam(m_core, g); }); });
    // The shared popup menu opens at the global position the grid reports.
    connect(grid, &GridWidget::contextMenuRequested, this, [this](const QPoint& pos) { popupMenu()->popup(pos); });
}

void MainWindow::buildMenus()
{
    MenuBuilder::Handlers handlers;
    // Menu actions come back here: commands to runCommand, view choices to showView.
    handlers.runCommand = [this](const Command& command, bool checked) { runCommand(command, checked); };
    handlers.showView = [this](int view) { showView(view); };
    m_menus = std::make_unique<MenuBuilder>(menuBar(), this, std::move(handlers));

    // The outlook reads the user's zones from the program's folder; its
    // searches and simulations, the heat map's too, run in a worker, the
    // views and charts drawn again when a result arrives.
    outlook::useZoneFolder(m_core.folder());
    // Results from the worker reach the grids through run, so a render always follows the
    // redisplay.
    runOutlookViewsInWorker(this, [this] { run([this] { m_core.redisplay(); }); });
    // The window is rendered only when redisplayOnZoneChange, comparing with m_shownZones, reports
    // that the zones changed.
    watchZoneFile(this, fromSystemBytes(m_core.folder()), [this] {
        if (redisplayOnZoneChange(m_core, m_shownZones))
            render();
    });
}

void MainWindow::runCommand(const Command& command, bool checked)
{
    // A command with a core function runs it; one without is dispatched by id to the window's own
    // handling.
    if (command.run != nullptr)
        run([&] { command.run(m_core); });
    else
        runWindowCommand(command.id, checked);
}

void MainWindow::runWindowCommand(CommandId id, bool checked)
{
    switch (id) {
    case CommandId::EditWebAddress: editWebAddress(); break;
    case CommandId::OpenFile: {
        // The chooser returns an empty path when cancelled, and then nothing opens.
        const QString path = chooseResultsFile(this, fromSystemBytes(m_core.folder()));
        if (!path.isEmpty())
            openResultsFile(path);
        break;
    }
    case CommandId::Quit: close(); break;
    case CommandId::Paste: pasteFromClipboard(); break;
    case CommandId::ZoneSettings: openZoneSettings(); break;
    case CommandId::RankChart: m_charts->open(ChartKind::Rank, false); break;
    case CommandId::PointsChart: m_charts->open(ChartKind::Points, false); break;
    case CommandId::GoalDifferenceChart: m_charts->open(ChartKind::GoalDifference, false); break;
    // The odds chart is the rank chart opened with its flag set.
    case CommandId::OddsChart: m_charts->open(ChartKind::Rank, true); break;
    case CommandId::Calibration: m_charts->openCalibration(); break;
    // `checked` is the menu action's new check state.
    case CommandId::ChartInPlace: m_charts->setInPlace(checked); break;
    case CommandId::SaveCapture: captureWindow(CaptureDestination::File); break;
    case CommandId::CopyCapture: captureWindow(CaptureDestination::Clipboard); break;
    case CommandId::FitWindow: fitSize(); break;
    case CommandId::CopyCells: copyAllCells(); break;
    case CommandId::SaveCsv: {
        const QString path = chooseCsvPath(this, fromSystemBytes(proposedCsvPath(m_core)));
        if (!path.isEmpty())
            saveCsv(path);
        break;
    }
    case CommandId::OpenPredictions: m_predictionWindow->openPredictionWindow(); break;
    case CommandId::OpenProgramFolder: openProgramFolder(); break;
    case CommandId::ShowExecutablePath:
        m_core.notifier().messageBox(cp932(QCoreApplication::applicationFilePath()) + "\n", "Tabelix2026");
        break;
    case CommandId::ShowKeys: m_core.notifier().messageBox(cp932(m_menus->keyHelp()), "Tabelix2026"); break;
    default: break; // the core's commands run in runCommand
    }
}

// Both title bars take grid 1's title font and grid 1's title height plus 2, so they line up. Grid
// 2 and the paste panel stay hidden until the layout or render shows them.
void MainWindow::initMainLayout()
{
    const QFont titleFont = panel(GridIndex::First)->title()->font();
    for (GridPanel* gridPanel : m_panels) {
        gridPanel->layOutTitle(titleFont);
        gridPanel->titleBar()->setFixedHeight(panel(GridIndex::First)->title()->height() + 2);
    }
    panel(GridIndex::Second)->hide();
    m_pastePanel->hide();
}

// Layout 0 shows one grid, 1 places the grids side by side, and any other value stacks them.
// Example: a splitter 1003 wide at 500‰ gives first = 501 and second = max(0, 1003 − 501 − 3) =
// 499.
void MainWindow::applyLayoutPixels()
{
    const WindowModel& v = m_core.model;
    if (v.layout == 0) {
        panel(GridIndex::Second)->hide();
        return;
    }
    const bool sideBySide = v.layout == 1;
    m_gridSplitter->setOrientation(sideBySide ? Qt::Horizontal : Qt::Vertical);
    panel(GridIndex::Second)->show();
    const int extent = sideBySide ? m_gridSplitter->width() : m_gridSplitter->height();
    const int first = extent * m_splitPermille / 1000;
    m_gridSplitter->setSizes({ first, std::max(0, extent - first - SplitterWidth) });
}

int MainWindow::applyGridFont(int pointSize)
{
    // The point size is converted to pixels. The font unit returned is what the core lays out
    // columns with.
    const QFont font = gridFont(pointsToPixels(pointSize));
    for (GridPanel* gridPanel : m_panels)
        gridPanel->grid()->setGridFont(font);
    m_measurer.setFont(font);
    return fontUnit(font);
}

void MainWindow::repaintGrid(GridIndex grid)
{
    panel(grid)->grid()->refresh();
}

void MainWindow::setBusyCursor(bool busy)
{
    // Qt stacks override cursors, so each busy call must be matched by a non-busy one or the wait
    // cursor stays.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindow::openUrl(const std::string& url)
{
    // The URL is parsed in strict mode; the opener's result is not checked here.
    m_urlOpener(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

void MainWindow::openZoneSettings()
{
    const Season& season = m_core.season();
    const DataFolder files = m_core.session.files();
    // The dialog edits zones for the shown category, season year and team count.
    ZoneSettingsDialog dialog(this, files, m_core.session.category, outlook::seasonYear(season),
                              static_cast<int>(season.teams.size()));
    if (dialog.exec() == QDialog::Accepted)
        run([this] { redisplayOnZoneChange(m_core, m_shownZones); });
}

void MainWindow::showView(int view)
{
    // A view chosen for the grid a chart stands in for brings the grid back.
    if (m_core.model.activeSlot().chartInPlace != InPlaceChart::None)
        m_menus->action(CommandId::ChartInPlace)->setChecked(false);
    run([&] { showViewCommand(m_core, view); });
}

void MainWindow::pasteFromClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A clipboard without text leaves everything as it was.
    if (data == nullptr || !data->hasText())
        return;
    pasteText(data->text().toStdU16String());
}

void MainWindow::pasteText(const std::u16string& text)
{
    // The core gets a pointer to `text`; this holds only because run calls the command before
    // returning.
    run([&] { tabelix::pasteFromClipboard(m_core, &text); });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    // A drag is accepted when its first URL is a local file or when it carries text.
    const bool file = data->hasUrls() && !data->urls().isEmpty() && data->urls().first().isLocalFile();
    if (file || data->hasText())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // When a drop carries both, the file wins over the text.
    if (data->hasUrls() && !data->urls().isEmpty() && data->urls().first().isLocalFile()) {
        dropFile(data->urls().first().toLocalFile());
        event->acceptProposedAction();
    } else if (data->hasText()) {
        pasteText(data->text().toStdU16String());
        event->acceptProposedAction();
    }
}

void MainWindow::dropFile(const QString& path)
{
    // A file of the program's folder opens as "別File開く" opens it; a file
    // from elsewhere is taken in as its text pasted, so it gets its own
    // season file here.
    if (QFileInfo(path).absoluteDir() == QDir(fromSystemBytes(m_core.folder()))) {
        openResultsFile(path);
        return;
    }
    run([&] { pasteDroppedFile(m_core, toSystemBytes(path)); });
}

void MainWindow::openResultsFile(const QString& path)
{
    run([&] { openChosenFile(m_core, toSystemBytes(path)); });
}

void MainWindow::captureWindow(CaptureDestination destination)
{
    // Only saving to a file is refused in read-only mode; copying to the clipboard still works.
    if (destination == CaptureDestination::File && m_core.session.refuseWhenReadOnly())
        return;
    std::tm now {};
    // A test clock fixes the time stamp; otherwise local time is used.
    if (m_clock) {
        now = m_clock();
    } else {
        const std::time_t t = std::time(nullptr);
        localtime_r(&t, &now);
    }
    run([&] {
        captureWindowPicture(destination, *m_capture, m_core.session.category, m_core.model, m_core.folder(),
                             m_core.writer(), m_core.notifier(), now);
        // The capture's message keeps saying that predictions are applied.
        markPredictedState(m_core.model, m_core.model.predictedMatches);
    });
}

void MainWindow::fitSize()
{
    // Screen metrics are completed with the bars' measured heights before the fit is worked out.
    FitMetrics m = screenFitMetrics(this);
    m.topBarHeight = m_topBar->height();
    m.messageLineHeight = m_messageRow->messageLine()->height();
    m.grid1TitleBarHeight = panel(GridIndex::First)->titleBar()->height();
    m.grid2TitleBarHeight = panel(GridIndex::Second)->titleBar()->height();
    const FitResult r = fitWindowToGrids(m_core, m);

    // The splitter is resized only when the fit sized grid 2's panel, taking widths or heights
    // according to the current orientation.
    if (r.grid2PanelSized) {
        const bool sideBySide = m_gridSplitter->orientation() == Qt::Horizontal;
        m_gridSplitter->setSizes(sideBySide ? QList<int> { r.grid1PanelWidth, r.grid2PanelWidth }
                                            : QList<int> { r.grid1PanelHeight, r.grid2PanelHeight });
    }
    applyFittedSize(this, r, m);
    render();
}

void MainWindow::copyAllCells()
{
    const WindowModel& v = m_core.model;
    // The active grid is copied with the predicted-match marks the screen shows.
    const std::string text = cellCopyText(gridWithPredictedMark(v.activeSlot().grid, v.predictedMatches));
    QGuiApplication::clipboard()->setText(qs(text));
}

bool MainWindow::saveCsv(const QString& path)
{
    return saveActiveGridCsv(m_core, toSystemBytes(path));
}

void MainWindow::chooseChartTeam(const std::string& team)
{
    run([&] { chooseTeamAsBaseTeam(m_core, team); });
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Startup runs only on the first show; later shows, such as after a restore, skip it.
    if (m_started)
        return;
    m_started = true;
    showStartup(m_core);
    restoreScreenPlace(this, m_core.settings().mainWindowPlace);
    // The saved share is read before applyLayoutPixels, which needs the splitter's real size,
    // known only once the window is shown.
    m_splitPermille = m_core.settings().splitPermille;
    applyLayoutPixels();
    render();
}

int MainWindow::splitPermille() const
{
    const QList<int> sizes = m_gridSplitter->sizes();
    // With one grid, fewer than two sizes or no size at all, the stored share is kept. Example:
    // sizes 600 and 400 give lround(1000 × 600 / 1000) = 600.
    if (m_core.model.layout == 0 || sizes.size() < 2 || sizes[0] + sizes[1] <= 0)
        return m_splitPermille;
    return static_cast<int>(std::lround(1000.0 * sizes[0] / (sizes[0] + sizes[1])));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // When the prediction window declines, such as when saving is cancelled, the close is ignored
    // and nothing is noted.
    if (!m_predictionWindow->offerToSavePredictions()) {
        event->ignore();
        return;
    }
    // Place and share are noted before the core closes.
    noteWindowPlace(m_core, closingScreenPlace(this), splitPermille());
    closeMainWindow(m_core);
    event->accept();
}

void MainWindow::openProgramFolder()
{
    const QString folder = fromSystemBytes(m_core.folder());
    // When no file manager opens the folder, a message box tells the user its path.
    if (m_urlOpener(QUrl::fromLocalFile(folder)))
        return;
    // Without a file manager the user at least learns where the folder is.
    m_core.notifier().messageBox(
        jp("アプリフォルダーは次の場所にあります：\n") + cp932(QDir::toNativeSeparators(folder)), "Tabelix2026");
}

void MainWindow::editWebAddress()
{
    const std::string current = m_core.settings().webAddress;
    // The editor starts from a suggested address when none is set. A cancelled dialog returns
    // nothing, and the setting stays.
    const std::optional<QString> address =
        askWebAddress(this, current.empty() ? QString::fromLatin1(suggestedWebAddress()) : qs(current));
    if (address)
        run([&] { setWebAddress(m_core, cp932(*address)); });
}

// Commands capture locals by reference; this is sound only because each command runs to completion
// before render.
template<typename F> void MainWindow::run(F&& command)
{
    command();
    render();
}

void MainWindow::render()
{
    WindowModel& m = m_core.model;
    m_topBar->render(m, m_core.settings().category, tabelix::groupSelector(m_core.season()), m.topBarColor);
    m_messageRow->render(m.messageLine, readOnlyNote(m_core), m.buildNote);

    // Grid 1 is hidden when the model says so or when a chart stands in its place.
    grid(1)->setVisible(m.grid1Visible && m.slot(GridIndex::First).chartInPlace == InPlaceChart::None);
    m_pastePanel->setVisible(m.pastePanelVisible);
    // The mark-row action's caption follows the model.
    m_menus->action(CommandId::MarkRow)->setText(qs(m.lineColorCaption));
    for (GridIndex g : { GridIndex::First, GridIndex::Second }) {
        GridSlot& slot = m.slot(g);
        panel(g)->renderTitle(slot.titleBarColor, slot.title);
        // scrollHome is handed over once and then cleared, so the jump to the top happens only on
        // the render after it was set.
        panel(g)->renderGrid(slot.grid, slot.scrollHome);
        slot.scrollHome = false;
    }
    // The hint gets grid 1's total height, or 0 when that grid has no model.
    m_startHint->render(startHintShown(m_core), grid(1)->model() ? grid(1)->model()->totalHeight() : 0);
    setWindowTitle(qs(mainWindowTitle(m_core)));
    m_charts->render(m.grid1Visible);
}

} // namespace tabelix
