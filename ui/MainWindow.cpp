#include "ui/MainWindow.h"

#include "charts/ShownCharts.h"
#include "output/CellCopy.h"
#include "output/PredictedExport.h"
#include "views/CellRenderer.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "ui/CalibrationRun.h"
#include "ui/ChartCommands.h"
#include "ui/ChartWidget.h"
#include "ui/ChartWindow.h"
#include "ui/ElidedLabel.h"
#include "window/FileCommands.h"
#include "ui/GridFont.h"
#include "ui/GridWidget.h"
#include "prediction/PredictionState.h"
#include "ui/SimuWindow.h"
#include "window/BaseTeamRowMark.h"
#include "window/CsvSave.h"
#include "window/Startup.h"
#include "window/TeamChoice.h"
#include "window/WindowPlacement.h"
#include "ui/OutlookRun.h"
#include "ui/ZoneSettingsDialog.h"
#include "outlook/SeasonOutlook.h"
#include "outlook/ZoneFile.h"
#include "views/OutlookViews.h"
#include "views/ViewRegistry.h"
#include "views/PredictedMark.h"
#include "views/ViewProtocol.h"
#include "ui/WidgetHelpers.h"

#include <QFile>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QInputDialog>
#include <QMessageBox>
#include <QFileDialog>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <ctime>
#include <map>
#include <optional>

namespace tabelix {

namespace {

// The chart the slot holds for a chart of the menu.
InPlaceChart inPlaceChart(ChartKind kind, bool heatMap)
{
    if (heatMap)
        return InPlaceChart::HeatMap;
    switch (kind) {
    case ChartKind::Points: return InPlaceChart::Points;
    case ChartKind::GoalDifference: return InPlaceChart::GoalDifference;
    case ChartKind::Rank: break;
    }
    return InPlaceChart::Rank;
}

ChartKind chartKindOf(InPlaceChart chart)
{
    switch (chart) {
    case InPlaceChart::Points: return ChartKind::Points;
    case InPlaceChart::GoalDifference: return ChartKind::GoalDifference;
    default: return ChartKind::Rank;
    }
}

// The client area of the design, below the menu bar.
constexpr int ClientWidth = 907;
constexpr int ClientHeight = 729;
constexpr int topBarHeight = 32;
constexpr int SplitterWidth = 3;
// Designed pixel sizes of the labels whose size the views may change.
constexpr int TitlePixels = 16;
constexpr int MessagePixels = 13;
// Room between the message row's texts and the window's edges.
constexpr int MessageRowMargin = 6;
// How long the note of a paste or open stays.
constexpr int BuildNoteMilliseconds = 10000;

// What the empty grid area says until a season is loaded.
const QString StartHintText =
    QStringLiteral("はじめに\n"
                   "・リーグの試合日程・結果の一覧をブラウザーで全て選んでコピーし、\n"
                   "　Ctrl+V（編集 → 貼り付け）で貼り付けます。\n"
                   "　「File」→「Webサイトを開く」→「貼付け」でも同じです。\n"
                   "・保存したシーズンファイルは Ctrl+O（「File」→「別File開く」）で開きます。\n"
                   "・結果ファイルや一覧のテキストをこの窓にドロップしても読み込めます。");

// A submenu's caption with the digit of its place as its mnemonic.
QString withMnemonic(const QString& caption, size_t place)
{
    return place < 10 ? QStringLiteral("%1(&%2)").arg(caption).arg(place) : caption;
}

// The views used most have Ctrl and a digit, in the order of the menu.
QKeySequence viewShortcut(const ViewDefinition& view)
{
    if (view.shortcutDigit == 0)
        return {};
    return QKeySequence(QStringLiteral("Ctrl+%1").arg(view.shortcutDigit));
}

void setTextColor(QLabel* label, Color color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    label->setPalette(palette);
}

// A label as the views left it: text, colour, and a size in points (0 keeps
// the designed pixel size).
void renderLabel(QLabel* label, const LabelState& state, int designPixels)
{
    label->setText(qs(state.Text));
    setTextColor(label, state.FontColor);
    QFont font = label->font();
    font.setPixelSize(state.FontSize > 0 ? pointsToPixels(state.FontSize) : designPixels);
    label->setFont(font);
}

} // namespace

int GridFontMeasurer::textWidth(std::string_view text) const
{
    return m_measurer ? m_measurer->textWidth(text) : 0;
}

int GridFontMeasurer::textHeight(std::string_view text) const
{
    return m_measurer ? m_measurer->textHeight(text) : 0;
}

MainWindow::MainWindow(std::string folder, Notifier* notifier, FileWriter* writer, QWidget* parent)
    : QMainWindow(parent)
    , m_messageBoxes(this)
    , m_core(*this, notifier ? *notifier : m_messageBoxes, m_measurer, writer ? *writer : m_atomicWriter,
             std::move(folder))
{
    m_measurer.setFont(gridFont());
    setFont(designFont(QStringLiteral("Tahoma"), 11));
    buildControls();
    buildMenus();
    setAcceptDrops(true);
    m_urlOpener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // The prediction window, hidden until "予想画面表示"; applying repaints this window.
    m_predictionWindow = new SimuWindow(m_core, this);
    connect(m_predictionWindow, &SimuWindow::seasonChanged, this, &MainWindow::render);
    // The chart window, hidden until a chart of the "グラフ" menu is chosen.
    m_chartWindow = new ChartWindow(
        [this](ChartKind kind, const ChartOptions& asked) {
            return shownChart(m_core.season(), m_core.session.category, m_core.model, chartZones(), kind, asked);
        },
        m_core.folder(), m_core.writer(), m_core.notifier(), this);
    m_chartWindow->setHeatMapSource([this] { return shownOdds(); });
    connect(m_chartWindow, &ChartWindow::baseTeamChosen, this, &MainWindow::chooseChartTeam);
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    render();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    m_central = new QWidget(this);
    auto* column = new QVBoxLayout(m_central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopBar());
    column->addWidget(buildGridPanels(), 1);
    buildPastePanel();
    buildStartHint();
    column->addLayout(buildMessageRow());
    setCentralWidget(m_central);
}

QWidget* MainWindow::buildTopBar()
{
    m_topBar = new QFrame(m_central);
    m_topBar->setObjectName("FixP");
    m_topBar->setFixedHeight(topBarHeight);

    m_seasonLabel = makeLabel(m_topBar, QString(), designFont(QStringLiteral("ＭＳ ゴシック"), 21, true));
    m_seasonLabel->setObjectName("Lseason");
    m_categorySelector = new QComboBox(m_topBar);
    m_categorySelector->setObjectName("ComboBox2");
    m_categorySelector->addItems({ "J1", "J2", "J3" });
    m_categorySelector->setFixedWidth(56);
    connect(m_categorySelector, &QComboBox::activated, this,
            [this](int index) { run([&] { pickCategory(m_core, index); }); });

    buildMatchdayPanel();

    m_baseTeamLabel = makeLabel(m_topBar, QString(), designFont(QStringLiteral("ＭＳ Ｐゴシック"), 16));
    m_baseTeamLabel->setObjectName("LabelSeleTeam");
    m_layoutSelector = new QComboBox(m_topBar);
    m_layoutSelector->setObjectName("ComboBox1");
    m_layoutSelector->addItems({ QStringLiteral("1画面"), QStringLiteral("横2画面"), QStringLiteral("縦2画面") });
    m_layoutSelector->setFixedWidth(96);
    connect(m_layoutSelector, &QComboBox::activated, this, [this](int index) {
        // The grids come back in the new layout.
        m_inPlaceItem->setChecked(false);
        run([&] { pickLayout(m_core, index); });
        applyLayoutPixels();
    });
    m_resultsFileLabel = makeLabel(m_topBar, QString(), font());
    m_resultsFileLabel->setObjectName("resultsFileLabel");
    m_captureCategory =
        makeLabel(m_topBar, QStringLiteral("L123"), designFont(QStringLiteral("ＭＳ ゴシック"), 24, true));
    m_captureCategory->setObjectName("L123");
    m_captureCategory->hide();
    return m_topBar;
}

void MainWindow::buildMatchdayPanel()
{
    m_matchdayPanel = new QFrame(m_topBar);
    m_matchdayPanel->setObjectName("Panel3");
    setBackground(m_matchdayPanel, Colors::clSilver);
    auto* matchdayRow = new QHBoxLayout(m_matchdayPanel);
    matchdayRow->setContentsMargins(3, 2, 3, 2);
    matchdayRow->setSpacing(3);
    m_matchdayEntry = new QLineEdit(m_matchdayPanel);
    m_matchdayEntry->setObjectName("Edit1");
    m_matchdayEntry->setFont(designFont(QStringLiteral("ＭＳ ゴシック"), 15));
    m_matchdayEntry->setFixedWidth(48);
    m_matchdayEntry->installEventFilter(this);
    connect(m_matchdayEntry, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_core.model.matchdayEntry = cp932(text); });
    matchdayRow->addWidget(m_matchdayEntry);
    matchdayRow->addWidget(
        makeLabel(m_matchdayPanel, QStringLiteral("節"), designFont(QStringLiteral("ＭＳ ゴシック"), 15)));
    m_matchdayPanel->setGeometry(160, 1, 90, topBarHeight - 2);
}

QWidget* MainWindow::buildGridPanels()
{
    m_gridSplitter = new QSplitter(Qt::Horizontal, m_central);
    m_gridSplitter->setObjectName("BackP");
    m_gridSplitter->setHandleWidth(SplitterWidth);
    m_gridSplitter->setChildrenCollapsible(false);
    m_gridSplitter->setStyleSheet(
        QStringLiteral("QSplitter::handle { background-color: %1; }").arg(toQColor(Colors::clTeal).name()));
    for (int g = 1; g <= 2; ++g) {
        m_gridPanels[g] = buildGridPanel(g);
        m_gridSplitter->addWidget(m_gridPanels[g]);
        wireGrid(g);
    }
    return m_gridSplitter;
}

QWidget* MainWindow::buildGridPanel(int g)
{
    auto* panel = new QWidget(m_gridSplitter);
    panel->setObjectName(QStringLiteral("Panel%1").arg(g));
    auto* stack = new QVBoxLayout(panel);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    auto* titleBar = new QFrame(panel);
    titleBar->setObjectName(QStringLiteral("SubP%1").arg(g));
    m_gridMarkers[g] = makeLabel(titleBar, QStringLiteral("<%1>").arg(g), designFont(QStringLiteral("メイリオ"), 15));
    m_gridMarkers[g]->setObjectName(QStringLiteral("L9%1").arg(g));
    m_gridTitles[g] = makeLabel(titleBar, QString(), designFont(QStringLiteral("メイリオ"), TitlePixels));
    m_gridTitles[g]->setObjectName(QStringLiteral("Label10%1").arg(g));
    stack->addWidget(titleBar);
    auto* grid = new GridWidget(panel);
    grid->setObjectName(QStringLiteral("StringGrid%1").arg(g));
    stack->addWidget(grid, 1);
    // A chart may stand in the grid's place; it takes the panel's size, never asks for one.
    auto* chart = new ChartWidget(panel);
    chart->setObjectName(QStringLiteral("ChartInPlace%1").arg(g));
    chart->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    chart->setMinimumSize(1, 1);
    chart->hide();
    stack->addWidget(chart, 1);
    connect(chart, &ChartWidget::baseTeamChosen, this, &MainWindow::chooseChartTeam);
    addChartCommands(chart, m_core.folder(), m_core.writer(), m_core.notifier());
    m_titleBars[g] = titleBar;
    m_grids[g] = grid;
    m_panelCharts[g] = chart;
    return panel;
}

void MainWindow::buildPastePanel()
{
    // The paste panel takes grid 1's place while the user copies the table.
    m_pastePanel = new QFrame(m_gridPanels[1]);
    m_pastePanel->setObjectName("WebP");
    setBackground(m_pastePanel, Colors::clMoneyGreen);
    auto* pasteRow = new QHBoxLayout(m_pastePanel);
    pasteRow->setContentsMargins(12, 12, 12, 12);
    pasteRow->setSpacing(12);
    pasteRow->addWidget(makeLabel(m_pastePanel, QStringLiteral("Webサイトを貼り付ける"), font()));
    auto* pasteButton = new QPushButton(QStringLiteral("貼付け"), m_pastePanel);
    pasteButton->setObjectName("Button1");
    connect(pasteButton, &QPushButton::clicked, this, &MainWindow::pasteFromClipboard);
    auto* cancelButton = new QPushButton(QStringLiteral("キャンセル"), m_pastePanel);
    cancelButton->setObjectName("Button2");
    connect(cancelButton, &QPushButton::clicked, this, [this] { run([&] { cancelPaste(m_core); }); });
    pasteRow->addWidget(pasteButton);
    pasteRow->addWidget(cancelButton);
    pasteRow->addStretch(1);
    m_pastePanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    static_cast<QVBoxLayout*>(m_gridPanels[1]->layout())->addWidget(m_pastePanel, 0, Qt::AlignTop);
    m_pastePanel->hide();
}

void MainWindow::buildStartHint()
{
    // Lies over grid 1's empty area until a season is there.
    m_startHint = makeLabel(m_grids[1]->viewport(), StartHintText, designFont(QStringLiteral("メイリオ"), 15));
    m_startHint->setObjectName("StartHint");
    m_startHint->setTextFormat(Qt::PlainText);
    m_startHint->setContentsMargins(12, 10, 12, 10);
    setBackground(m_startHint, Colors::clWindow);
    m_startHint->hide();
}

QLayout* MainWindow::buildMessageRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(MessageRowMargin, 0, MessageRowMargin, 0);
    row->setSpacing(12);
    m_messageLine = new ElidedLabel(m_central);
    m_messageLine->setFont(designFont(QStringLiteral("ＭＳ 明朝"), MessagePixels, true));
    m_messageLine->setObjectName("LabelMess");
    row->addWidget(m_messageLine, 1);
    // The note of the last paste or open stands right of the message line for a while.
    m_buildNote = new ElidedLabel(m_central);
    m_buildNote->setObjectName("BuildNote");
    m_buildNote->setFont(designFont(QStringLiteral("メイリオ"), MessagePixels));
    setTextColor(m_buildNote, Colors::clNavy);
    m_buildNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_buildNote->hide();
    row->addWidget(m_buildNote, 1);
    // A copy that only reads says so for as long as it runs.
    m_readOnlyNote = new QLabel(m_central);
    m_readOnlyNote->setObjectName("ReadOnlyNote");
    m_readOnlyNote->setFont(designFont(QStringLiteral("メイリオ"), MessagePixels, true));
    setTextColor(m_readOnlyNote, Colors::clRed);
    // Clear of the window's edge.
    m_readOnlyNote->setContentsMargins(0, 0, 8, 0);
    m_readOnlyNote->hide();
    row->addWidget(m_readOnlyNote);
    m_buildNoteTimer = new QTimer(this);
    m_buildNoteTimer->setSingleShot(true);
    m_buildNoteTimer->setInterval(BuildNoteMilliseconds);
    connect(m_buildNoteTimer, &QTimer::timeout, m_buildNote, &QWidget::hide);

    m_captureSignature =
        makeLabel(m_central, QStringLiteral("Tabelix2026　"), designFont(QStringLiteral("ＭＳ 明朝"), 15));
    m_captureSignature->setObjectName("Label3");
    setTextColor(m_captureSignature, Colors::clRed);
    m_captureSignature->hide();
    return row;
}

void MainWindow::wireGrid(int gridNo)
{
    GridWidget* grid = m_grids[gridNo];
    const GridIndex g = gridIndexOfNumber(gridNo);
    grid->setModel(&m_core.model.slot(g).grid);
    grid->setGridFont(gridFont());
    grid->setCellPainter([this, g](int c, int r, const Rect& rect, Canvas& canvas) {
        const ViewState& v = m_core.model;
        drawGridCellForGrid(v, g, c, r, rect, canvas);
        // The base team's row is framed over whatever colours its view gave it.
        if (isBaseTeamRow(v, g, r))
            drawBaseTeamRowMark(v.slot(g).grid, c, rect, canvas);
    });
    connect(grid, &GridWidget::cellClicked, this, [this, g](int, int) { run([&] { clickGrid(m_core, g); }); });
    connect(grid, &GridWidget::fixedCellClicked, this,
            [this, g](int c, int r) { run([&] { clickFixedCell(m_core, g, c, r); }); });
    connect(grid, &GridWidget::cellDoubleClicked, this,
            [this, g](int, int) { run([&] { chooseRowAsBaseTeam(m_core, g); }); });
    connect(grid, &GridWidget::contextMenuRequested, this, [this](const QPoint& pos) { m_popup->popup(pos); });
}

QAction* MainWindow::addCommand(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut,
                                void (MainWindow::*slot)())
{
    QAction* action = addMenuItem(menu, name, caption, shortcut);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File(&F)"));
    file->setObjectName("File1");
    addCommand(file, "Web1", "Webサイトを開く", {}, &MainWindow::openWebPage);
    addCommand(file, "WebAddress", "Webアドレスの設定(&A)...", {}, &MainWindow::editWebAddress);
    addCommand(file, "F2inp", "別File開く", QKeySequence::Open, &MainWindow::openChosenFile);
    addCommand(file, "F2out", "別名で保存", QKeySequence(QStringLiteral("Ctrl+Shift+S")), &MainWindow::saveAsDatedCopy);
    file->addSeparator();
    addCommand(file, "N12", "終了", QKeySequence(QStringLiteral("Ctrl+Q")), &MainWindow::quitProgram);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    edit->setObjectName("Edit");
    addCommand(edit, "Paste", "貼り付け(&P)", QKeySequence::Paste, &MainWindow::pasteFromClipboard);

    QMenu* views = menuBar()->addMenu(QStringLiteral("結果表示(&V)"));
    views->setObjectName("N1");
    buildViewMenu(views);

    // The outlook beside the views.
    QMenu* outlookMenu = menuBar()->addMenu(QStringLiteral("見通し(&O)"));
    outlookMenu->setObjectName("N110");
    for (const ViewDefinition& item : viewsIn(ViewMenu::Outlook)) {
        QAction* entry = outlookMenu->addAction(QString::fromUtf8(item.caption));
        entry->setObjectName(QString::fromStdString(viewActionName(item.number)));
        const int view = item.number;
        connect(entry, &QAction::triggered, this, [this, view] { showView(view); });
    }
    // The outlook reads the user's zones from the program's folder; its
    // searches and simulations, the heat map's too, run in a worker, the
    // views and charts drawn again when a result arrives.
    outlook::useZoneFolder(m_core.folder());
    runOutlookViewsInWorker(this, [this] { run([this] { m_core.redisplay(); }); });
    // The zone table is replaced by a rename, or written in place by an
    // editor: the folder is watched, and the file while it is there.
    auto* folderWatcher = new QFileSystemWatcher(this);
    const QString folder = QFile::decodeName(QByteArray::fromStdString(m_core.folder()));
    const QString zoneFile = folder + QString::fromLatin1(outlook::ZoneFileName);
    const auto zonesMayHaveChanged = [this, folderWatcher, zoneFile] {
        if (QFileInfo::exists(zoneFile))
            folderWatcher->addPath(zoneFile);
        if (redisplayOnZoneChange(m_core, m_shownZones))
            render();
    };
    folderWatcher->addPath(folder);
    if (QFileInfo::exists(zoneFile))
        folderWatcher->addPath(zoneFile);
    connect(folderWatcher, &QFileSystemWatcher::directoryChanged, this, zonesMayHaveChanged);
    connect(folderWatcher, &QFileSystemWatcher::fileChanged, this, zonesMayHaveChanged);
    outlookMenu->addSeparator();
    QAction* zoneSettings = outlookMenu->addAction(QStringLiteral("ゾーン設定…"));
    zoneSettings->setObjectName("ZoneSettings");
    connect(zoneSettings, &QAction::triggered, this, &MainWindow::openZoneSettings);

    buildChartMenu();

    QMenu* screen = menuBar()->addMenu(QStringLiteral("画面(&W)"));
    screen->setObjectName("N2");
    addCommand(screen, "N3", "文字：大", {}, &MainWindow::enlargeGridFont);
    addCommand(screen, "N4", "文字：小", {}, &MainWindow::shrinkGridFont);
    addCommand(screen, "N5", "選択行解除", {}, &MainWindow::clearRowMarks);
    screen->addSeparator();
    addCommand(screen, "HcopyF", "画面キャプチャ.出力", QKeySequence(QStringLiteral("Ctrl+Alt+F")),
               &MainWindow::saveCapture);
    addCommand(screen, "HcopyC", "画面キャプチャ.COPY", QKeySequence(QStringLiteral("Ctrl+Alt+C")),
               &MainWindow::copyCapture);
    addCommand(screen, "FitSize", "画面最適化", QKeySequence(QStringLiteral("Ctrl+W")), &MainWindow::fitWindowToGrids);
    addCommand(screen, "N9", "全セルをコピー(&C)", QKeySequence(QStringLiteral("Ctrl+C")), &MainWindow::copyAllCells);
    addCommand(screen, "CsvSave", "CSVで保存…", {}, &MainWindow::saveCsvWithDialog);
    screen->addSeparator();
    addCommand(screen, "ReDisp", "再表示", QKeySequence(QStringLiteral("F5")), &MainWindow::redisplay);
    addCommand(screen, "N8", "初期画面に設定する", {}, &MainWindow::setInitialView);

    QMenu* prediction = menuBar()->addMenu(QStringLiteral("勝敗予想(&P)"));
    prediction->setObjectName("N13");
    addCommand(prediction, "N14", "予想画面表示", QKeySequence(QStringLiteral("Ctrl+P")),
               &MainWindow::openPredictionWindow);
    addCommand(prediction, "N15", "予想を取り消す", {}, &MainWindow::cancelPredictions);

    QMenu* info = menuBar()->addMenu(QStringLiteral("Info(&I)"));
    info->setObjectName("Info1");
    addCommand(info, "Path1", "アプリフォルダーを開く", {}, &MainWindow::openProgramFolder);
    addCommand(info, "EXEPath1", "EXE.Path", {}, &MainWindow::showExecutablePath);
    info->addSeparator();
    addCommand(info, "KeyHelp", "キー操作(&K)", QKeySequence::HelpContents, &MainWindow::showKeyboardHelp);

    m_popup = new QMenu(this);
    m_popup->setObjectName("PopupMenu1");
    m_markRowItem = addCommand(m_popup, "LineColor", "この行に色を付ける", {}, &MainWindow::markCurrentRow);
    addCommand(m_popup, "LineColorCLR", "行の色をクリアー", {}, &MainWindow::clearRowMarksFromPopup);

    // F10 opens the menu bar on its first menu, as desktop programs do.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, &MainWindow::openMenuBar);
}

void MainWindow::buildChartMenu()
{
    QMenu* charts = menuBar()->addMenu(QStringLiteral("グラフ(&G)"));
    charts->setObjectName("Graph");
    struct ChartItem {
        const char* name;
        const char* caption;
        ChartKind kind;
        bool heatMap;
    };
    const ChartItem items[] = {
        { "GraphRank", "順位推移グラフ(&R)", ChartKind::Rank, false },
        { "GraphPoints", "勝点推移グラフ(&P)", ChartKind::Points, false },
        { "GraphGoalDifference", "得失点差推移グラフ(&D)", ChartKind::GoalDifference, false },
        { "GraphOdds", "順位確率グラフ(&O)", ChartKind::Rank, true },
    };
    for (const ChartItem& item : items) {
        QAction* action = addMenuItem(charts, item.name, item.caption, QKeySequence());
        connect(action, &QAction::triggered, this,
                [this, kind = item.kind, heatMap = item.heatMap] { openChart(kind, heatMap); });
    }
    charts->addSeparator();
    connect(addMenuItem(charts, "GraphCalibration", "較正図（過去シーズンで予測を検証）…", QKeySequence()),
            &QAction::triggered, this, &MainWindow::openCalibration);
    charts->addSeparator();
    m_inPlaceItem = addMenuItem(charts, "GraphInPlace", "グリッドの代わりに表示(&I)", QKeySequence());
    m_inPlaceItem->setCheckable(true);
    connect(m_inPlaceItem, &QAction::toggled, this, &MainWindow::setChartInPlace);
}

void MainWindow::openChart(ChartKind kind, bool heatMap)
{
    m_inPlaceKind = kind;
    m_inPlaceHeatMap = heatMap;
    for (GridSlot& slot : m_core.model.gridSlots) {
        if (slot.chartInPlace != InPlaceChart::None) {
            slot.chartInPlace = inPlaceChart(kind, heatMap);
            render();
            return;
        }
    }
    if (heatMap)
        m_chartWindow->showHeatMap();
    else
        m_chartWindow->showChart(kind);
    showChartWindow();
}

void MainWindow::openCalibration()
{
    startCalibrationRun(this, m_core.folder(), m_core.notifier(), [this](CalibrationDiagram diagram) {
        m_chartWindow->showCalibration(std::move(diagram));
        showChartWindow();
    });
}

void MainWindow::showChartWindow()
{
    if (!m_chartWindow->isVisible() && screen() != nullptr) {
        // Beside the main window where it fits, as the prediction window opens;
        // before its first show the chart window's frame is guessed from this one's.
        const QRect frame = frameGeometry();
        const QRect available = screen()->availableGeometry();
        const QSize decoration = frame.size() - size();
        const Rect place =
            placeBeside(Rect { frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1 },
                        m_chartWindow->width() + decoration.width(), m_chartWindow->height() + decoration.height(),
                        Rect { available.left(), available.top(), available.right() + 1, available.bottom() + 1 });
        m_chartWindow->move(place.Left, place.Top);
    }
    m_chartWindow->show();
    m_chartWindow->raise();
    m_chartWindow->activateWindow();
}

void MainWindow::setChartInPlace(bool on)
{
    // Beside a grid when two are shown, else in the one grid's place.
    ViewState& v = m_core.model;
    for (GridSlot& slot : v.gridSlots)
        slot.chartInPlace = InPlaceChart::None;
    if (on)
        v.slot(v.LayoutNo != 0 ? GridIndex::Second : GridIndex::First).chartInPlace =
            inPlaceChart(m_inPlaceKind, m_inPlaceHeatMap);
    render();
}

void MainWindow::renderCharts()
{
    const WindowModel& m = m_core.model;
    for (int g = 1; g <= 2; ++g) {
        ChartWidget* chart = m_panelCharts[g];
        const InPlaceChart inPlace = m.slot(gridIndexOfNumber(g)).chartInPlace;
        if (inPlace == InPlaceChart::None) {
            chart->hide();
            if (g == 2)
                m_grids[2]->show();
            continue;
        }
        m_grids[g]->hide();
        chart->setVisible(g != 1 || m.grid1Visible);
        std::string title;
        if (inPlace == InPlaceChart::HeatMap) {
            ShownOdds shown = shownOdds();
            chart->setHeatMap(std::move(shown.odds), shown.computing);
            title = chart->heatMap().title;
        } else {
            chart->setChart(
                shownChart(m_core.season(), m_core.session.category, m, chartZones(), chartKindOf(inPlace), {}));
            title = chart->chart().title;
        }
        m_gridTitles[g]->setText(qs(title));
        m_gridTitles[g]->adjustSize();
    }
    if (m_chartWindow->isVisible())
        m_chartWindow->refresh();
}

std::vector<outlook::Zone> MainWindow::chartZones()
{
    // The zones the user set for the category and season, as the outlook views use them.
    const Season& season = m_core.season();
    return outlook::zonesFor(m_core.folder(), m_core.session.category, outlook::seasonYear(season),
                             static_cast<int>(season.TeamL.size()));
}

ShownOdds MainWindow::shownOdds()
{
    const Season& season = m_core.season();
    if (season.empty())
        return {};
    // View 111 and the heat map share one simulation of the state.
    return tabelix::shownOdds(season, m_core.session.category, m_core.model, chartZones());
}

void MainWindow::chooseChartTeam(const std::string& team)
{
    run([&] { chooseTeamAsBaseTeam(m_core, team); });
}

void MainWindow::buildViewMenu(QMenu* menu)
{
    std::map<std::string, QMenu*> submenus;
    for (const ViewDefinition& item : viewsIn(ViewMenu::Results)) {
        if (item.caption == nullptr)
            continue;
        QMenu* parent = menu;
        if (item.submenu != nullptr) {
            QMenu*& sub = submenus[item.submenu->caption];
            if (sub == nullptr) {
                sub = menu->addMenu(withMnemonic(QString::fromUtf8(item.submenu->caption), submenus.size()));
                sub->setObjectName(QString::fromStdString(viewSubmenuName(*item.submenu)));
            }
            parent = sub;
        }
        QAction* action = parent->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromStdString(viewActionName(item.number)));
        const int view = item.number;
        action->setShortcut(viewShortcut(item));
        connect(action, &QAction::triggered, this, [this, view] { showView(view); });
    }
}

QAction* MainWindow::action(const QString& name) const
{
    return findChild<QAction*>(name);
}

template<typename F> void MainWindow::run(F&& command)
{
    command();
    render();
}

void MainWindow::placeTopBar()
{
    m_seasonLabel->adjustSize();
    m_seasonLabel->move(8, (topBarHeight - m_seasonLabel->height()) / 2);
    // The category selector stands right of the season label, wherever its text ends.
    const int left = m_seasonLabel->text().isEmpty() ? 8 : m_seasonLabel->x() + m_seasonLabel->width() + 3;
    m_categorySelector->move(left, (topBarHeight - m_categorySelector->sizeHint().height()) / 2);
    m_matchdayPanel->move(std::max(160, m_categorySelector->x() + m_categorySelector->width() + 8), 1);
    m_baseTeamLabel->adjustSize();
    m_baseTeamLabel->move(m_matchdayPanel->x() + m_matchdayPanel->width() + 10,
                          (topBarHeight - m_baseTeamLabel->height()) / 2);
    const int selectorLeft = std::max(600, m_baseTeamLabel->x() + m_baseTeamLabel->width() + 10);
    m_layoutSelector->move(selectorLeft, (topBarHeight - m_layoutSelector->sizeHint().height()) / 2);
    m_resultsFileLabel->adjustSize();
    m_resultsFileLabel->move(m_layoutSelector->x() + m_layoutSelector->width() + 10,
                             (topBarHeight - m_resultsFileLabel->height()) / 2);
}

void MainWindow::render()
{
    WindowModel& m = m_core.model;
    ViewState& v = m;

    m_seasonLabel->setText(qs(v.seasonLabel));
    m_categorySelector->setCurrentIndex(m_core.settings().Categ);
    m_matchdayPanel->setVisible(v.matchdayEntryVisible);
    if (cp932(m_matchdayEntry->text()) != v.matchdayEntry)
        m_matchdayEntry->setText(qs(v.matchdayEntry));
    if (v.matchdayEntryFocusRequested) {
        v.matchdayEntryFocusRequested = false;
        m_matchdayEntry->setFocus();
        m_matchdayEntry->selectAll();
    }
    renderLabel(m_baseTeamLabel, v.baseTeamLabel, 16);
    m_layoutSelector->setCurrentIndex(v.LayoutIndex);
    m_resultsFileLabel->setText(qs(v.resultsFileLabel));
    placeTopBar();
    setBackground(m_topBar, m.topBarColor);

    for (int g = 1; g <= 2; ++g) {
        setBackground(m_titleBars[g], v.slot(gridIndexOfNumber(g)).titleBarColor);
        renderLabel(m_gridTitles[g], v.slot(gridIndexOfNumber(g)).title, TitlePixels);
    }
    for (int g = 1; g <= 2; ++g)
        m_gridTitles[g]->adjustSize();
    renderLabel(m_messageLine, v.messageLine, MessagePixels);

    m_grids[1]->setVisible(m.grid1Visible && m.slot(GridIndex::First).chartInPlace == InPlaceChart::None);
    m_pastePanel->setVisible(m.pastePanelVisible);
    m_markRowItem->setText(qs(m.LineColorCaption));
    // Only a grid whose content changed is painted again.
    for (int g = 1; g <= 2; ++g) {
        GridSlot& slot = v.slot(gridIndexOfNumber(g));
        const unsigned long revision = slot.grid.revision();
        if (revision != m_renderedRevision[g]) {
            m_renderedRevision[g] = revision;
            m_grids[g]->modelChanged();
        }
        if (slot.scrollHome) {
            slot.scrollHome = false;
            m_grids[g]->scrollTo(slot.grid.fixedCols(), m_grids[g]->topRow());
        }
    }
    renderStartHint();
    setWindowTitle(qs(mainWindowTitle(m_core)));
    const std::string readOnly = readOnlyNote(m_core);
    m_readOnlyNote->setText(qs(readOnly));
    m_readOnlyNote->setVisible(!readOnly.empty());
    renderCharts();
    if (!m.buildNote.empty()) {
        m_buildNote->setText(qs(m.buildNote));
        m_buildNote->show();
        m_buildNoteTimer->start();
        m.buildNote.clear();
    }
}

void MainWindow::renderStartHint()
{
    const bool shown = startHintShown(m_core);
    if (shown) {
        m_startHint->adjustSize();
        const int below = m_grids[1]->model() ? m_grids[1]->model()->totalHeight() : 0;
        m_startHint->move(16, below + 16);
    }
    m_startHint->setVisible(shown);
}

void MainWindow::initMainLayout()
{
    for (int g = 1; g <= 2; ++g) {
        QLabel* title = m_gridTitles[g];
        QLabel* marker = m_gridMarkers[g];
        title->setFont(m_gridTitles[1]->font());
        title->adjustSize();
        marker->adjustSize();
        title->move(title->x(), 1);
        marker->move(10, title->y());
        title->move(marker->x() + marker->width() + 15, title->y());
        m_titleBars[g]->setFixedHeight(m_gridTitles[1]->height() + 2);
    }
    m_gridPanels[2]->hide();
    m_pastePanel->hide();
}

void MainWindow::applyLayoutPixels()
{
    const ViewState& v = m_core.model;
    if (v.LayoutNo == 0) {
        m_gridPanels[2]->hide();
        return;
    }
    const bool sideBySide = v.LayoutNo == 1;
    m_gridSplitter->setOrientation(sideBySide ? Qt::Horizontal : Qt::Vertical);
    m_gridPanels[2]->show();
    const int extent = sideBySide ? m_gridSplitter->width() : m_gridSplitter->height();
    const int first = extent * m_splitPermille / 1000;
    m_gridSplitter->setSizes({ first, std::max(0, extent - first - SplitterWidth) });
}

int MainWindow::applyGridFont(int pointSize)
{
    const QFont font = gridFont(pointsToPixels(pointSize));
    for (int g = 1; g <= 2; ++g)
        m_grids[g]->setGridFont(font);
    m_measurer.setFont(font);
    return fontUnit(font);
}

void MainWindow::repaintGrid(GridIndex grid)
{
    m_grids[gridNumber(grid)]->refresh();
}

void MainWindow::setBusyCursor(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindow::openUrl(const std::string& url)
{
    m_urlOpener(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

void MainWindow::dress(const std::string& category)
{
    m_captureCategory->setText(qs(category));
    m_captureCategory->adjustSize();
    m_captureCategory->move(m_categorySelector->pos());
    m_captureCategory->show();
    m_categorySelector->hide();
    m_layoutSelector->hide();
    m_captureSignature->adjustSize();
    m_captureSignature->move(m_messageLine->x() + m_messageLine->width() - m_captureSignature->width() - 10,
                             m_messageLine->y());
    m_captureSignature->show();
    m_captureSignature->raise();
}

void MainWindow::undress()
{
    m_captureCategory->hide();
    m_captureSignature->hide();
    m_layoutSelector->show();
    m_categorySelector->show();
}

std::string MainWindow::grabJpeg()
{
    const QPixmap client = grab();
    if (client.isNull())
        return {};
    // A picture of the window's outer size; the strip the frame takes is
    // left in the button face colour.
    const QSize outer = frameGeometry().size().expandedTo(size());
    const qreal ratio = client.devicePixelRatio();
    QImage picture(outer * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(toQColor(Colors::clBtnFace));
    {
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, client);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPG", 90))
        return {};
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void MainWindow::setClipboardPicture(const std::string& jpeg)
{
    const QImage picture =
        QImage::fromData(QByteArray::fromRawData(jpeg.data(), static_cast<qsizetype>(jpeg.size())), "JPG");
    QGuiApplication::clipboard()->setImage(picture);
}

void MainWindow::openZoneSettings()
{
    const Season& season = m_core.season();
    const DataFolder files = m_core.session.files();
    ZoneSettingsDialog dialog(this, files, m_core.session.category, outlook::seasonYear(season),
                              static_cast<int>(season.TeamL.size()));
    if (dialog.exec() == QDialog::Accepted)
        run([this] { redisplayOnZoneChange(m_core, m_shownZones); });
}

void MainWindow::showView(int view)
{
    // A view chosen for the grid a chart stands in for brings the grid back.
    if (m_core.model.activeSlot().chartInPlace != InPlaceChart::None)
        m_inPlaceItem->setChecked(false);
    run([&] { showViewCommand(m_core, view); });
}

void MainWindow::pasteFromClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText())
        return;
    pasteText(data->text().toStdU16String());
}

void MainWindow::pasteText(const std::u16string& text)
{
    run([&] { tabelix::pasteFromClipboard(m_core, &text); });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    const bool file = data->hasUrls() && !data->urls().isEmpty() && data->urls().first().isLocalFile();
    if (file || data->hasText())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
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
    const QString folder = QFile::decodeName(QByteArray::fromStdString(m_core.folder()));
    if (QFileInfo(path).absoluteDir() == QDir(folder)) {
        openResultsFile(path);
        return;
    }
    run([&] { pasteDroppedFile(m_core, QFile::encodeName(path).toStdString()); });
}

void MainWindow::openResultsFile(const QString& path)
{
    run([&] { tabelix::openChosenFile(m_core, QFile::encodeName(path).toStdString()); });
}

void MainWindow::captureWindow(CaptureDestination destination)
{
    if (destination == CaptureDestination::File && m_core.session.refuseWhenReadOnly())
        return;
    std::tm now {};
    if (m_clock) {
        now = m_clock();
    } else {
        const std::time_t t = std::time(nullptr);
        localtime_r(&t, &now);
    }
    run([&] {
        CaptureWindow(destination, *this, m_core.session.category, m_core.model, m_core.folder(), m_core.writer(),
                      m_core.notifier(), now);
        // The capture's message keeps saying that predictions are applied.
        markPredictedState(m_core.model, m_core.model.predictedMatches);
    });
}

void MainWindow::fitSize()
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    FitMetrics m;
    m.VScrollWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    m.HScrollHeight = m.VScrollWidth;
    m.FrameThickness = std::max(0, (outer.width() - inner.width()) / 2);
    m.CaptionHeight = std::max(0, outer.height() - inner.height() - 2 * m.FrameThickness);
    m.MenuHeight = menuBar()->height();
    const QRect available = screen()->availableGeometry();
    m.ScreenWidth = available.width();
    m.ScreenHeight = available.height();
    m.topBarHeight = m_topBar->height();
    m.messageLineHeight = m_messageLine->height();
    m.grid1TitleBarHeight = m_titleBars[1]->height();
    m.grid2TitleBarHeight = m_titleBars[2]->height();
    const FitResult r = tabelix::fitWindowToGrids(m_core, m);

    if (r.grid2PanelSized) {
        const bool sideBySide = m_gridSplitter->orientation() == Qt::Horizontal;
        m_gridSplitter->setSizes(sideBySide ? QList<int> { r.grid1PanelWidth, r.grid2PanelWidth }
                                            : QList<int> { r.grid1PanelHeight, r.grid2PanelHeight });
    }
    // The sizes are the window's outer ones; the frame and caption are not ours.
    resize(r.WindowWidth - 2 * m.FrameThickness, r.WindowHeight - m.CaptionHeight - 2 * m.FrameThickness);
    if (r.MoveToOrigin)
        move(available.topLeft());
    render();
}

void MainWindow::copyAllCells()
{
    const ViewState& v = m_core.model;
    const std::string text = cellCopyText(gridWithPredictedMark(v.activeSlot().grid, v.predictedMatches));
    QGuiApplication::clipboard()->setText(qs(text));
}

void MainWindow::saveCsvWithDialog()
{
    const QString start = QFile::decodeName(QByteArray::fromStdString(proposedCsvPath(m_core)));
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("CSVで保存"), start, QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty())
        saveCsv(path);
}

bool MainWindow::saveCsv(const QString& path)
{
    return saveActiveGridCsv(m_core, QFile::encodeName(path).toStdString());
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    showStartup(m_core);
    restoreWindowPlace();
    applyLayoutPixels();
    render();
}

void MainWindow::restoreWindowPlace()
{
    std::vector<Rect> screens;
    for (const QScreen* each : QGuiApplication::screens()) {
        const QRect r = each->availableGeometry();
        screens.push_back(Rect { r.left(), r.top(), r.right() + 1, r.bottom() + 1 });
    }
    const Settings& settings = m_core.settings();
    if (const std::optional<Rect> place = restoredPlace(settings.MainWindowPlace, screens)) {
        resize(place->width(), place->height());
        move(place->Left, place->Top);
        if (settings.MainWindowPlace.maximized)
            showMaximized();
    }
    m_splitPermille = settings.SplitPermille;
}

int MainWindow::splitPermille() const
{
    const QList<int> sizes = m_gridSplitter->sizes();
    if (m_core.model.LayoutNo == 0 || sizes.size() < 2 || sizes[0] + sizes[1] <= 0)
        return m_splitPermille;
    return static_cast<int>(std::lround(1000.0 * sizes[0] / (sizes[0] + sizes[1])));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_predictionWindow->offerToSavePredictions()) {
        event->ignore();
        return;
    }
    // The frame's corner and the inner size; a maximized window keeps the
    // place it returns to, with the flag.
    const bool maximized = isMaximized();
    const QPoint corner = maximized ? normalGeometry().topLeft() : frameGeometry().topLeft();
    const QSize inner = maximized ? normalGeometry().size() : size();
    noteWindowPlace(m_core, WindowPlace { true, corner.x(), corner.y(), inner.width(), inner.height(), maximized },
                    splitPermille());
    closeMainWindow(m_core);
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_matchdayEntry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_core.model.matchdayEntry = cp932(m_matchdayEntry->text());
            bool used = false;
            run([&] { used = matchdayEntryKey(m_core, '\r'); });
            return used;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::openWebPage()
{
    run([&] { tabelix::openWebPage(m_core); });
}

void MainWindow::openChosenFile()
{
    QFileDialog dialog(this, QStringLiteral("読込む結果Fileを指定"),
                       QFile::decodeName(QByteArray::fromStdString(m_core.folder())),
                       QStringLiteral("結果File (*.VKG);;TEXT (*.txt);;全てのファイル (*.*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectNameFilter(QStringLiteral("結果File (*.VKG)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openResultsFile(dialog.selectedFiles().first());
}

void MainWindow::saveAsDatedCopy()
{
    run([&] { tabelix::saveAsDatedCopy(m_core, todayText()); });
}

void MainWindow::quitProgram()
{
    close();
}

void MainWindow::enlargeGridFont()
{
    run([&] { tabelix::enlargeGridFont(m_core); });
}

void MainWindow::shrinkGridFont()
{
    run([&] { tabelix::shrinkGridFont(m_core); });
}

void MainWindow::clearRowMarks()
{
    run([&] { tabelix::clearRowMarks(m_core); });
}

void MainWindow::saveCapture()
{
    captureWindow(CaptureDestination::File);
}

void MainWindow::copyCapture()
{
    captureWindow(CaptureDestination::Clipboard);
}

void MainWindow::fitWindowToGrids()
{
    fitSize();
}

void MainWindow::redisplay()
{
    run([&] { m_core.redisplay(); });
}

void MainWindow::setInitialView()
{
    run([&] { tabelix::setInitialView(m_core); });
}

void MainWindow::openPredictionWindow()
{
    m_predictionWindow->openPredictionWindow();
}

void MainWindow::cancelPredictions()
{
    run([&] {
        tabelix::cancelPredictions(m_core.season());
        m_core.redisplay();
    });
}

void MainWindow::openProgramFolder()
{
    const QString folder = QFile::decodeName(QByteArray::fromStdString(m_core.folder()));
    if (m_urlOpener(QUrl::fromLocalFile(folder)))
        return;
    // Without a file manager the user at least learns where the folder is.
    m_core.notifier().messageBox(
        jp("アプリフォルダーは次の場所にあります：\n") + cp932(QDir::toNativeSeparators(folder)), "Tabelix2026");
}

void MainWindow::editWebAddress()
{
    const std::string current = m_core.settings().WebAddress;
    bool accepted = false;
    const QString address = QInputDialog::getText(
        this, QStringLiteral("Webアドレスの設定"),
        QStringLiteral("貼り付ける試合一覧のページのアドレス（http:// または https://）："), QLineEdit::Normal,
        current.empty() ? QString::fromLatin1(suggestedWebAddress()) : qs(current), &accepted);
    if (accepted)
        run([&] { setWebAddress(m_core, cp932(address.trimmed())); });
}

void MainWindow::showKeyboardHelp()
{
    // Every menu command with a shortcut, as the menus carry them.
    QStringList lines { QStringLiteral("キー操作"), QString() };
    for (QAction* menu : menuBar()->actions())
        appendShortcuts(menu->menu(), lines);
    lines << QString() << QStringLiteral("F10\tメニューバーを開く")
          << QStringLiteral("Alt+下線の文字\tそのメニューを開く");
    m_core.notifier().messageBox(cp932(lines.join(QLatin1Char('\n'))), "Tabelix2026");
}

void MainWindow::appendShortcuts(QMenu* menu, QStringList& lines) const
{
    if (menu == nullptr)
        return;
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr)
            appendShortcuts(action->menu(), lines);
        else if (!action->shortcut().isEmpty())
            lines << action->shortcut().toString(QKeySequence::NativeText) + QLatin1Char('\t')
                    + QString(action->text()).remove(QRegularExpression(QStringLiteral("\\(&.\\)|&|\\.\\.\\.$")));
    }
}

void MainWindow::openMenuBar()
{
    const QList<QAction*> menus = menuBar()->actions();
    if (menus.isEmpty())
        return;
    menuBar()->setFocus(Qt::ShortcutFocusReason);
    menuBar()->setActiveAction(menus.first());
}

void MainWindow::showExecutablePath()
{
    m_core.notifier().messageBox(cp932(QCoreApplication::applicationFilePath()) + "\n", "Tabelix2026");
}

void MainWindow::markCurrentRow()
{
    run([&] { tabelix::markCurrentRow(m_core); });
}

void MainWindow::clearRowMarksFromPopup()
{
    run([&] { tabelix::clearRowMarksFromPopup(m_core); });
}

} // namespace tabelix
