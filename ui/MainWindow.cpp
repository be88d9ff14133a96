#include "MainWindow.h"

#include "CellCopy.h"
#include "CellRenderer.h"
#include "Cp932.h"
#include "DataFiles.h"
#include "FileCommands.h"
#include "GridFont.h"
#include "GridWidget.h"
#include "PredictionState.h"
#include "SimuWindow.h"
#include "Startup.h"
#include "OutlookRun.h"
#include "OutlookViews.h"
#include "ViewCatalogue.h"
#include "ViewProtocol.h"
#include "WidgetHelpers.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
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
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include <ctime>
#include <map>

namespace tabelix {

namespace {

// The client area of the design, below the menu bar.
constexpr int ClientWidth = 907;
constexpr int ClientHeight = 729;
constexpr int topBarHeight = 32;
constexpr int SplitterWidth = 3;
// Designed pixel sizes of the labels whose size the views may change.
constexpr int TitlePixels = 16;
constexpr int MessagePixels = 13;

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

int GridFontMeasurer::textWidth(const std::string& text) const
{
    return m_measurer ? m_measurer->textWidth(text) : 0;
}

int GridFontMeasurer::textHeight(const std::string& text) const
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
    setWindowTitle(QStringLiteral("Tabelix2026 Jリーグ試合結果"));
    setFont(designFont(QStringLiteral("Tahoma"), 11));
    buildControls();
    buildMenus();
    // The prediction window, hidden until "予想画面表示"; applying repaints this window.
    auto* simu = new SimuWindow(m_core, this);
    connect(simu, &SimuWindow::seasonChanged, this, &MainWindow::render);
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

    // The top bar.
    m_fixP = new QFrame(m_central);
    m_fixP->setObjectName("FixP");
    m_fixP->setFixedHeight(topBarHeight);
    column->addWidget(m_fixP);

    m_lseason = makeLabel(m_fixP, QString(), designFont(QStringLiteral("ＭＳ ゴシック"), 21, true));
    m_lseason->setObjectName("Lseason");
    m_comboBox2 = new QComboBox(m_fixP);
    m_comboBox2->setObjectName("ComboBox2");
    m_comboBox2->addItems({ "J1", "J2", "J3" });
    m_comboBox2->setFixedWidth(56);
    connect(m_comboBox2, &QComboBox::activated, this,
            [this](int index) { run([&] { pickCategory(m_core, index); }); });

    m_panel3 = new QFrame(m_fixP);
    m_panel3->setObjectName("Panel3");
    setBackground(m_panel3, Colors::clSilver);
    auto* panel3Row = new QHBoxLayout(m_panel3);
    panel3Row->setContentsMargins(3, 2, 3, 2);
    panel3Row->setSpacing(3);
    m_edit1 = new QLineEdit(m_panel3);
    m_edit1->setObjectName("Edit1");
    m_edit1->setFont(designFont(QStringLiteral("ＭＳ ゴシック"), 15));
    m_edit1->setFixedWidth(48);
    m_edit1->installEventFilter(this);
    connect(m_edit1, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_core.model.view.matchdayEntry = cp932(text); });
    panel3Row->addWidget(m_edit1);
    panel3Row->addWidget(makeLabel(m_panel3, QStringLiteral("節"), designFont(QStringLiteral("ＭＳ ゴシック"), 15)));
    m_panel3->setGeometry(160, 1, 90, topBarHeight - 2);

    m_labelSeleTeam = makeLabel(m_fixP, QString(), designFont(QStringLiteral("ＭＳ Ｐゴシック"), 16));
    m_labelSeleTeam->setObjectName("LabelSeleTeam");
    m_comboBox1 = new QComboBox(m_fixP);
    m_comboBox1->setObjectName("ComboBox1");
    m_comboBox1->addItems({ QStringLiteral("1画面"), QStringLiteral("横2画面"), QStringLiteral("縦2画面") });
    m_comboBox1->setFixedWidth(96);
    connect(m_comboBox1, &QComboBox::activated, this, [this](int index) {
        run([&] { pickLayout(m_core, index); });
        applyLayoutPixels();
    });
    m_lflnm = makeLabel(m_fixP, QString(), font());
    m_lflnm->setObjectName("Lflnm");
    m_l123 = makeLabel(m_fixP, QStringLiteral("L123"), designFont(QStringLiteral("ＭＳ ゴシック"), 24, true));
    m_l123->setObjectName("L123");
    m_l123->hide();

    // The grids, one or two, with their title bars.
    m_backP = new QSplitter(Qt::Horizontal, m_central);
    m_backP->setObjectName("BackP");
    m_backP->setHandleWidth(SplitterWidth);
    m_backP->setChildrenCollapsible(false);
    m_backP->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: %1; }")
                               .arg(toQColor(Colors::clTeal).name()));
    column->addWidget(m_backP, 1);
    for (int g = 1; g <= 2; ++g) {
        auto* panel = new QWidget(m_backP);
        panel->setObjectName(QStringLiteral("Panel%1").arg(g));
        auto* stack = new QVBoxLayout(panel);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        auto* subP = new QFrame(panel);
        subP->setObjectName(QStringLiteral("SubP%1").arg(g));
        m_markers[g] = makeLabel(subP, QStringLiteral("<%1>").arg(g), designFont(QStringLiteral("メイリオ"), 15));
        m_markers[g]->setObjectName(QStringLiteral("L9%1").arg(g));
        m_titles[g] = makeLabel(subP, QString(), designFont(QStringLiteral("メイリオ"), TitlePixels));
        m_titles[g]->setObjectName(QStringLiteral("Label10%1").arg(g));
        stack->addWidget(subP);
        auto* grid = new GridWidget(panel);
        grid->setObjectName(QStringLiteral("StringGrid%1").arg(g));
        stack->addWidget(grid, 1);
        m_panels[g] = panel;
        m_subPanels[g] = subP;
        m_grids[g] = grid;
        m_backP->addWidget(panel);
        wireGrid(g);
    }

    // The paste panel takes grid 1's place while the user copies the table.
    m_webP = new QFrame(m_panels[1]);
    m_webP->setObjectName("WebP");
    setBackground(m_webP, Colors::clMoneyGreen);
    auto* webRow = new QHBoxLayout(m_webP);
    webRow->setContentsMargins(12, 12, 12, 12);
    webRow->setSpacing(12);
    webRow->addWidget(makeLabel(m_webP, QStringLiteral("Webサイトを貼り付ける"), font()));
    auto* button1 = new QPushButton(QStringLiteral("貼付け"), m_webP);
    button1->setObjectName("Button1");
    connect(button1, &QPushButton::clicked, this, &MainWindow::pasteFromClipboard);
    auto* button2 = new QPushButton(QStringLiteral("キャンセル"), m_webP);
    button2->setObjectName("Button2");
    connect(button2, &QPushButton::clicked, this, [this] { run([&] { cancelPaste(m_core); }); });
    webRow->addWidget(button1);
    webRow->addWidget(button2);
    webRow->addStretch(1);
    m_webP->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    static_cast<QVBoxLayout*>(m_panels[1]->layout())->addWidget(m_webP, 0, Qt::AlignTop);
    m_webP->hide();

    m_labelMess = makeLabel(m_central, QString(), designFont(QStringLiteral("ＭＳ 明朝"), MessagePixels, true));
    m_labelMess->setObjectName("LabelMess");
    column->addWidget(m_labelMess);
    m_label3 = makeLabel(m_central, QStringLiteral("Tabelix2026　"), designFont(QStringLiteral("ＭＳ 明朝"), 15));
    m_label3->setObjectName("Label3");
    setTextColor(m_label3, Colors::clRed);
    m_label3->hide();

    setCentralWidget(m_central);
}

void MainWindow::wireGrid(int g)
{
    GridWidget* grid = m_grids[g];
    grid->setModel(&m_core.model.view.Grid[g]);
    grid->setGridFont(gridFont());
    grid->setCellPainter([this, g](int c, int r, const Rect& rect, Canvas& canvas) {
        ViewContext ctx = m_core.context();
        drawGridCellForGrid(ctx, g, c, r, rect, canvas);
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
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName("File1");
    addCommand(file, "Web1", "Webサイトを開く", {}, &MainWindow::openWebPage);
    addCommand(file, "F2inp", "別File開く", {}, &MainWindow::openChosenFile);
    addCommand(file, "F2out", "別名で保存", {}, &MainWindow::saveAsDatedCopy);
    file->addSeparator();
    addCommand(file, "N12", "終了", QKeySequence(QStringLiteral("Ctrl+Q")), &MainWindow::quitProgram);

    QMenu* views = menuBar()->addMenu(QStringLiteral("結果表示"));
    views->setObjectName("N1");
    connect(views, &QMenu::aboutToShow, this, &MainWindow::prepareViewMenu);
    buildViewMenu(views);

    // The outlook beside the views: the probabilities need a simulation,
    // which runs in a worker with its own progress dialog first.
    QMenu* outlookMenu = menuBar()->addMenu(QStringLiteral("見通し"));
    outlookMenu->setObjectName("N110");
    for (const CatalogueItem& item : outlookCatalogue()) {
        QAction* entry = outlookMenu->addAction(QString::fromUtf8(item.caption));
        entry->setObjectName(QString::fromLatin1(item.menuItem));
        const int view = item.view;
        connect(entry, &QAction::triggered, this, [this, view] {
            if (view == 111)
                startOutlookSimulation(this, m_core.season(), [this] { showView(111); });
            else
                showView(view);
        });
    }

    QMenu* screen = menuBar()->addMenu(QStringLiteral("画面"));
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
    screen->addSeparator();
    addCommand(screen, "ReDisp", "再表示", {}, &MainWindow::redisplay);
    addCommand(screen, "N8", "初期画面に設定する", {}, &MainWindow::setInitialView);

    QMenu* prediction = menuBar()->addMenu(QStringLiteral("勝敗予想"));
    prediction->setObjectName("N13");
    addCommand(prediction, "N14", "予想画面表示", {}, &MainWindow::openPredictionWindow);
    addCommand(prediction, "N15", "予想を取り消す", {}, &MainWindow::cancelPredictions);

    QMenu* info = menuBar()->addMenu(QStringLiteral("Info"));
    info->setObjectName("Info1");
    addCommand(info, "Path1", "アプリフォルダーを開く", {}, &MainWindow::openProgramFolder);
    addCommand(info, "EXEPath1", "EXE.Path", {}, &MainWindow::showExecutablePath);

    m_popup = new QMenu(this);
    m_popup->setObjectName("PopupMenu1");
    m_lineColor = addCommand(m_popup, "LineColor", "この行に色を付ける", {}, &MainWindow::markCurrentRow);
    addCommand(m_popup, "LineColorCLR", "行の色をクリアー", {}, &MainWindow::clearRowMarksFromPopup);
}

void MainWindow::buildViewMenu(QMenu* menu)
{
    std::map<std::string, QMenu*> submenus;
    for (const CatalogueItem& item : viewCatalogue()) {
        if (item.caption == nullptr)
            continue;
        QMenu* parent = menu;
        if (item.submenu != nullptr) {
            QMenu*& sub = submenus[item.submenu];
            if (sub == nullptr) {
                sub = menu->addMenu(QString::fromUtf8(item.submenu));
                sub->setObjectName(QString::fromLatin1(item.submenuItem ? item.submenuItem : ""));
            }
            parent = sub;
        }
        QAction* action = parent->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.menuItem ? item.menuItem : ""));
        const int view = item.view;
        connect(action, &QAction::triggered, this, [this, view] { showView(view); });
    }
}

QAction* MainWindow::action(const QString& name) const
{
    return findChild<QAction*>(name);
}

template <typename F> void MainWindow::run(F&& command)
{
    command();
    render();
}

void MainWindow::placeTopBar()
{
    m_lseason->adjustSize();
    m_lseason->move(8, (topBarHeight - m_lseason->height()) / 2);
    // The category selector stands right of the season label, wherever its text ends.
    const int left = m_lseason->text().isEmpty() ? 8 : m_lseason->x() + m_lseason->width() + 3;
    m_comboBox2->move(left, (topBarHeight - m_comboBox2->sizeHint().height()) / 2);
    m_panel3->move(std::max(160, m_comboBox2->x() + m_comboBox2->width() + 8), 1);
    m_labelSeleTeam->adjustSize();
    m_labelSeleTeam->move(m_panel3->x() + m_panel3->width() + 10, (topBarHeight - m_labelSeleTeam->height()) / 2);
    const int selectorLeft = std::max(600, m_labelSeleTeam->x() + m_labelSeleTeam->width() + 10);
    m_comboBox1->move(selectorLeft, (topBarHeight - m_comboBox1->sizeHint().height()) / 2);
    m_lflnm->adjustSize();
    m_lflnm->move(m_comboBox1->x() + m_comboBox1->width() + 10, (topBarHeight - m_lflnm->height()) / 2);
}

void MainWindow::render()
{
    WindowModel& m = m_core.model;
    ViewState& v = m.view;

    m_lseason->setText(qs(v.seasonLabel));
    m_comboBox2->setCurrentIndex(m_core.settings().Categ);
    m_panel3->setVisible(v.matchdayEntryVisible);
    if (cp932(m_edit1->text()) != v.matchdayEntry)
        m_edit1->setText(qs(v.matchdayEntry));
    if (v.matchdayEntryFocusRequested) {
        v.matchdayEntryFocusRequested = false;
        m_edit1->setFocus();
        m_edit1->selectAll();
    }
    renderLabel(m_labelSeleTeam, v.baseTeamLabel, 16);
    m_comboBox1->setCurrentIndex(v.LayoutIndex);
    m_lflnm->setText(qs(v.resultsFileLabel));
    placeTopBar();
    setBackground(m_fixP, m.topBarColor);

    setBackground(m_subPanels[1], v.grid1TitleBarColor);
    setBackground(m_subPanels[2], v.grid2TitleBarColor);
    renderLabel(m_titles[1], v.grid1Title, TitlePixels);
    renderLabel(m_titles[2], v.grid2Title, TitlePixels);
    for (int g = 1; g <= 2; ++g)
        m_titles[g]->adjustSize();
    renderLabel(m_labelMess, v.messageLine, MessagePixels);

    m_grids[1]->setVisible(m.grid1Visible);
    m_webP->setVisible(m.pastePanelVisible);
    m_lineColor->setText(qs(m.LineColorCaption));
    // Only a grid whose content changed is painted again: every paint of a
    // grid makes its view the current one.
    for (int g = 1; g <= 2; ++g) {
        const unsigned long revision = v.Grid[g].revision();
        if (revision != m_renderedRevision[g]) {
            m_renderedRevision[g] = revision;
            m_grids[g]->modelChanged();
        }
    }
}

void MainWindow::initMainLayout()
{
    for (int g = 1; g <= 2; ++g) {
        QLabel* title = m_titles[g];
        QLabel* marker = m_markers[g];
        title->setFont(m_titles[1]->font());
        title->adjustSize();
        marker->adjustSize();
        title->move(title->x(), 1);
        marker->move(10, title->y());
        title->move(marker->x() + marker->width() + 15, title->y());
        m_subPanels[g]->setFixedHeight(m_titles[1]->height() + 2);
    }
    m_panels[2]->hide();
    m_webP->hide();
}

void MainWindow::applyLayoutPixels()
{
    const ViewState& v = m_core.model.view;
    if (v.LayoutNo == 0) {
        m_panels[2]->hide();
        return;
    }
    const bool sideBySide = v.LayoutNo == 1;
    m_backP->setOrientation(sideBySide ? Qt::Horizontal : Qt::Vertical);
    m_panels[2]->show();
    const int extent = sideBySide ? m_backP->width() : m_backP->height();
    const int first = extent / 2;
    m_backP->setSizes({ first, std::max(0, extent - first - SplitterWidth) });
}

int MainWindow::applyGridFont(int pointSize)
{
    const QFont font = gridFont(pointsToPixels(pointSize));
    for (int g = 1; g <= 2; ++g)
        m_grids[g]->setGridFont(font);
    m_measurer.setFont(font);
    return fontUnit(font);
}

void MainWindow::repaintGrid(int gridNo)
{
    m_grids[gridNo == 2 ? 2 : 1]->refresh();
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
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

void MainWindow::dress(const std::string& category)
{
    m_l123->setText(qs(category));
    m_l123->adjustSize();
    m_l123->move(m_comboBox2->pos());
    m_l123->show();
    m_comboBox2->hide();
    m_comboBox1->hide();
    m_label3->adjustSize();
    m_label3->move(m_labelMess->x() + m_labelMess->width() - m_label3->width() - 10, m_labelMess->y());
    m_label3->show();
    m_label3->raise();
}

void MainWindow::undress()
{
    m_l123->hide();
    m_label3->hide();
    m_comboBox1->show();
    m_comboBox2->show();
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
    const QImage picture = QImage::fromData(
        QByteArray::fromRawData(jpeg.data(), static_cast<qsizetype>(jpeg.size())), "JPG");
    QGuiApplication::clipboard()->setImage(picture);
}

void MainWindow::showView(int view)
{
    run([&] {
        ViewContext ctx = m_core.context();
        ShowView(ctx, view);
    });
}

void MainWindow::pasteFromClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText())
        return;
    const std::u16string text = data->text().toStdU16String();
    run([&] { tabelix::pasteFromClipboard(m_core, &text); });
}

void MainWindow::openResultsFile(const QString& path)
{
    run([&] { tabelix::openChosenFile(m_core, cp932(path)); });
}

void MainWindow::captureWindow(CaptureDestination destination)
{
    std::tm now {};
    if (m_clock) {
        now = m_clock();
    } else {
        const std::time_t t = std::time(nullptr);
        localtime_r(&t, &now);
    }
    run([&] {
        CaptureWindow(destination, *this, m_core.session.category, m_core.model.view, m_core.folder(), m_core.writer(),
                      m_core.notifier(), now);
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
    m.topBarHeight = m_fixP->height();
    m.messageLineHeight = m_labelMess->height();
    m.grid1TitleBarHeight = m_subPanels[1]->height();
    m.grid2TitleBarHeight = m_subPanels[2]->height();
    const FitResult r = tabelix::fitWindowToGrids(m_core, m);

    if (r.grid2PanelSized) {
        const bool sideBySide = m_backP->orientation() == Qt::Horizontal;
        m_backP->setSizes(sideBySide ? QList<int> { r.grid1PanelWidth, r.grid2PanelWidth }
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
    ViewState& v = m_core.model.view;
    v.CurGrid = v.ActiveGrid == 2 ? 2 : 1;
    const std::string text = cellCopyText(v.Grid[v.CurGrid]);
    QGuiApplication::clipboard()->setText(qs(text));
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    showStartup(m_core);
    applyLayoutPixels();
    render();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    closeMainWindow(m_core);
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_core.model.view.matchdayEntry = cp932(m_edit1->text());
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
    QFileDialog dialog(this, QStringLiteral("読込む結果Fileを指定"), QString::fromStdString(nativePath(m_core.folder())),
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

void MainWindow::prepareViewMenu()
{
    run([&] { tabelix::prepareViewMenu(m_core); });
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
    if (auto* simu = findChild<SimuWindow*>())
        simu->openPredictionWindow();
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
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(nativePath(m_core.folder()))));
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
