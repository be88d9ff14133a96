/*
 * Qt shell of the prediction window. It builds the widgets at the design's fixed positions and
 * passes menu commands, keys and double-clicks to the prediction logic, which works on the form
 * kept in m_form. Most handlers first commit a running grid edit so the logic sees the typed text,
 * then call the logic, then call render, which copies the form's captions, flags and panel state
 * onto the widgets. Showing the window rebuilds the form from the season only when it was hidden.
 * Closing first settles unsaved predictions through settleUnsaved.
 */
#include "ui/SimuWindow.h"
#include "ui/ObjectNames.h"

#include "window/WindowPlacement.h"

#include "prediction/ApplyPredictions.h"
#include "prediction/PredictionEntry.h"
#include "prediction/PredictionFile.h"
#include "prediction/PredictionState.h"
#include "prediction/SimuGrid.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "ui/GridFont.h"
#include "ui/GridWidget.h"
#include "ui/QtCanvas.h"
#include "ui/WidgetHelpers.h"
#include "window/WindowCore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace tabelix {

namespace {

// The client area of the design, below the menu bar.
constexpr int ClientWidth = 481;
constexpr int ClientHeight = 584;
constexpr int TopBarHeight = 65;
constexpr int LegendLabelHeight = 16;
// HelpWidth sizes the help only until placeHelp sets its geometry, which is worked out from
// helpRect.
constexpr int HelpWidth = 369;
constexpr int HelpHeight = 194;
// The output file panel's least size; it widens for a long folder.
constexpr int OutputPanelWidth = 301;
constexpr int OutputPanelHeight = 73;
// The inactive caption's gradient colour of the classic desktop.
constexpr Color GradientInactiveCaption = 0xF2E4D7;

// A label named by its role and placed where the design has it.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, int x, int y)
{
    // Qualified, so it calls the shared helper and not this overload of the same name.
    QLabel* label = tabelix::makeLabel(parent, text, font);
    // Under its role name, findChild and the window's code can reach the label.
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    return label;
}

QString choosePredictionFile(QWidget* parent, const QString& folder)
{
    // Both filters are offered, with jsm chosen first. ExistingFile lets only a file that is
    // present be picked.
    QFileDialog dialog(parent, QStringLiteral("保管済み予想ファイルを指定"), folder,
                       QStringLiteral("jsm (*.jsm);;全てのファイル (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectNameFilter(QStringLiteral("jsm (*.jsm)"));
    // A cancelled dialog gives an empty string, which openPredictionFile takes to mean nothing to
    // open.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

std::tm localNow()
{
    // localtime_r fills the caller's own tm rather than a shared static one.
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return local;
}

} // namespace

// The file chooser and the clock start as the dialog and the local time. Commands reach them only
// through these members.
SimuWindow::SimuWindow(WindowCore& core, QWidget* parent)
    : QMainWindow(parent, Qt::Window)
    , m_core(core)
    , m_gridFont(designFont(QString::fromUtf16(u"ＭＳ 明朝"), 16))
    , m_chooser(choosePredictionFile)
    , m_clock(localNow)
{
    setObjectName(objectNames::predictionWindow);
    setFont(designFont(QStringLiteral("Tahoma"), 11));
    buildControls();
    buildMenus();
    // The design's 481 by 584 lies below the menu bar, so the bar's height is added: a 24-pixel
    // bar gives 481 by 608.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    // Run before any show, this fills the labels from the form as it is now. The entries are built
    // once the window is shown.
    render();
}

SimuWindow::~SimuWindow() = default;

void SimuWindow::buildControls()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopBar(central));
    // The output file panel takes its own place above the grid, so that no
    // row hides under it; the grid gets the place back when it closes.
    buildOutputFilePanel(central);
    // Aligned left, so the panel keeps the width render gives it and is not stretched across the
    // column.
    column->addWidget(m_outputFilePanel, 0, Qt::AlignLeft);
    // With stretch 1, the grid gets all the height that the fixed top bar, the panel and the
    // legend leave.
    column->addWidget(buildGrid(central), 1);
    column->addWidget(buildLegendLabel(central));
    // The help floats over the grid when shown.
    buildHelpText(central);
    // This must follow buildGrid: the note is a child of the grid's viewport, so it lies in the
    // grid's drawing area.
    buildNoOpenMatchesNote();
    setCentralWidget(central);
}

QWidget* SimuWindow::buildTopBar(QWidget* parent)
{
    m_topBar = new QFrame(parent);
    m_topBar->setObjectName(objectNames::predictionTopBar);
    m_topBar->setFixedHeight(TopBarHeight);
    setBackground(m_topBar, GradientInactiveCaption);
    // The text starts empty; render and activatePredictionWindow fill it from the form.
    m_baseTeamLabel = makeLabel(m_topBar, objectNames::predictionBaseTeamLabel, QString(), font(), 16, 6);
    // This needs m_topBar already set, because the button is its child.
    buildApplyButton();

    m_closeButton = new QPushButton(QStringLiteral("閉じる"), m_topBar);
    m_closeButton->setObjectName(objectNames::predictionCloseButton);
    m_closeButton->setGeometry(144, 23, 75, 28);
    connect(m_closeButton, &QPushButton::clicked, this, &SimuWindow::closePredictionWindow);

    // The keys that enter a whole result.
    const QFont legend = designFont(QString::fromUtf16(u"ＭＳ ゴシック"), 15);
    makeLabel(m_topBar, objectNames::homeWinKeyLabel, QStringLiteral("H: Homeの勝 (1-0)"), legend, 277, 6);
    makeLabel(m_topBar, objectNames::awayWinKeyLabel, QStringLiteral("A: Awayの勝 (0-1)"), legend, 277, 22);
    makeLabel(m_topBar, objectNames::drawKeyLabel, QStringLiteral("D: ドロー   (0-0)"), legend, 277, 38);
    return m_topBar;
}

void SimuWindow::buildApplyButton()
{
    m_applyButton = new QPushButton(QStringLiteral("元画面に反映"), m_topBar);
    m_applyButton->setObjectName(objectNames::applyButton);
    m_applyButton->setFont(designFont(QString::fromUtf16(u"ＭＳ Ｐゴシック"), 13, true));
    // Red while it can be pressed; disabled it greys out like any button.
    QPalette red = m_applyButton->palette();
    // Both the active and the inactive groups are set, so the text stays red when the window loses
    // focus.
    red.setColor(QPalette::Active, QPalette::ButtonText, toQColor(Colors::RedColor));
    red.setColor(QPalette::Inactive, QPalette::ButtonText, toQColor(Colors::RedColor));
    m_applyButton->setPalette(red);
    m_applyButton->setGeometry(8, 25, 105, 28);
    connect(m_applyButton, &QPushButton::clicked, this, &SimuWindow::applyPredictions);
}

QWidget* SimuWindow::buildGrid(QWidget* parent)
{
    m_grid = new GridWidget(parent);
    m_grid->setObjectName(objectNames::predictionList);
    // The grid reads its cells straight from the form, so the logic's changes show as soon as the
    // grid is refreshed or told the model changed.
    m_grid->setModel(&m_form.grid);
    m_grid->setGridFont(m_gridFont);
    // Only the two goal columns open an editor. Every other cell changes through keys and
    // commands.
    m_grid->setEditableColumns({ SimuCol::HomeGoals, SimuCol::AwayGoals });
    m_grid->setCellPainter([this](int c, int r, const Rect& rect, Canvas& canvas) {
        drawPredictionCell(m_form.grid, c, r, rect, canvas);
    });
    // The hook's return value tells the grid whether the key is swallowed.
    m_grid->setKeyHook([this](int c, int r, QChar ch) { return keyHook(c, r, ch); });
    // A double-click goes to countUpScore on the clicked cell and is then finished like a typed
    // key.
    connect(m_grid, &GridWidget::cellDoubleClicked, this, &SimuWindow::chooseRowAsBaseTeam);
    return m_grid;
}

void SimuWindow::buildNoOpenMatchesNote()
{
    // Lies below the header row when the season has nothing left to predict.
    m_noOpenMatchesNote =
        tabelix::makeLabel(m_grid->viewport(), QString(), designFont(QString::fromUtf16(u"メイリオ"), 15));
    m_noOpenMatchesNote->setObjectName(objectNames::noOpenMatchesNote);
    m_noOpenMatchesNote->setContentsMargins(12, 10, 12, 10);
    m_noOpenMatchesNote->hide();
}

QWidget* SimuWindow::buildLegendLabel(QWidget* parent)
{
    m_legendLabel = new QLabel(parent);
    m_legendLabel->setObjectName(objectNames::predictionLegend);
    m_legendLabel->setFont(designFont(QString::fromUtf16(u"ＭＳ Ｐゴシック"), 16));
    // The designed 16 pixels would clip the 16-pixel font's descenders.
    m_legendLabel->setFixedHeight(std::max(LegendLabelHeight, m_legendLabel->sizeHint().height()));
    return m_legendLabel;
}

void SimuWindow::buildHelpText(QWidget* parent)
{
    m_helpText = new QPlainTextEdit(parent);
    m_helpText->setObjectName(objectNames::predictionHelp);
    m_helpText->setFont(designFont(QString::fromUtf16(u"メイリオ"), 15));
    m_helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_helpText->setReadOnly(true);
    QStringList help;
    // Each line of simuHelpLines becomes one line of the text, joined with line feeds.
    for (const std::string& line : simuHelpLines())
        help << qs(line);
    m_helpText->setPlainText(help.join(QLatin1Char('\n')));
    m_helpText->resize(HelpWidth, HelpHeight);
    m_helpText->hide();
}

void SimuWindow::buildOutputFilePanel(QWidget* parent)
{
    m_outputFilePanel = new QFrame(parent);
    m_outputFilePanel->setObjectName(objectNames::outputFilePanel);
    m_outputFilePanel->setFrameShape(QFrame::Panel);
    m_outputFilePanel->setFrameShadow(QFrame::Raised);
    setBackground(m_outputFilePanel, Colors::MoneyGreenColor);
    makeLabel(m_outputFilePanel, objectNames::outputFileHeading, QStringLiteral("出力File名"),
              designFont(QString::fromUtf16(u"ＭＳ Ｐ明朝"), 13, true), 8, 8);
    const QFont names = designFont(QString::fromUtf16(u"ＭＳ 明朝"), 15);
    m_outputFolderLabel = makeLabel(m_outputFilePanel, objectNames::outputFolderLabel, QString(), names, 8, 30);
    m_outputFileLabel = makeLabel(m_outputFilePanel, objectNames::outputFileLabel, QString(), names, 8, 50);
    m_outputFileOkButton = new QPushButton(QStringLiteral("確認"), m_outputFilePanel);
    m_outputFileOkButton->setObjectName(objectNames::outputFileOkButton);
    m_outputFileOkButton->setGeometry(112, 6, 75, 19);
    connect(m_outputFileOkButton, &QPushButton::clicked, this, &SimuWindow::closeOutputFilePanel);
    // Held at the least size for now; render widens it to fit the folder each time it shows.
    m_outputFilePanel->setFixedSize(OutputPanelWidth, OutputPanelHeight);
    m_outputFilePanel->hide();
}

QAction* SimuWindow::addCommand(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut,
                                void (SimuWindow::*slot)())
{
    // The menu item is made by the shared helper; its trigger runs the given member of this
    // window.
    QAction* action = addMenuItem(menu, name, caption, shortcut);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void SimuWindow::buildMenus()
{
    QMenu* process = menuBar()->addMenu(QStringLiteral("処理(&S)"));
    process->setObjectName(objectNames::predictionProcessMenu);
    // An empty key sequence leaves the command with no shortcut.
    addCommand(process, objectNames::openPredictionFileAction, "前回予想FLを開く", {}, &SimuWindow::openPredictionFile);
    addCommand(process, objectNames::savePredictionsAction, "予想を保管", {}, &SimuWindow::savePredictions);
    process->addSeparator();
    addCommand(process, objectNames::applyPredictionsAction, "元画面に反映", {}, &SimuWindow::applyPredictions);

    QMenu* operate = menuBar()->addMenu(QStringLiteral("操作(&O)"));
    operate->setObjectName(objectNames::predictionOperateMenu);
    addCommand(operate, objectNames::baseTeamWinsAction, "基準チームを勝にする", {}, &SimuWindow::makeBaseTeamWin);
    operate->addSeparator();
    addCommand(operate, objectNames::copyPredictionTextAction, "コピー(&C)", QKeySequence(QStringLiteral("Ctrl+C")),
               &SimuWindow::copyPredictionText);
    addCommand(operate, objectNames::copyPredictionPictureAction, "画像コピー(&G)",
               QKeySequence(QStringLiteral("Ctrl+G")), &SimuWindow::copyPredictionPicture);

    // Help and Ver are commands on the menu bar itself.
    QAction* help = menuBar()->addAction(QStringLiteral("Help(&H)"));
    help->setObjectName(objectNames::predictionHelpAction);
    connect(help, &QAction::triggered, this, &SimuWindow::togglePredictionHelp);
    QAction* ver = menuBar()->addAction(QStringLiteral("Ver"));
    ver->setObjectName(objectNames::predictionVersionAction);
    connect(ver, &QAction::triggered, this, &SimuWindow::showVersion);
}

QAction* SimuWindow::action(const QString& name) const
{
    // This searches all of the window's descendants by object name; a name that no action carries
    // gives null.
    return findChild<QAction*>(name);
}

std::string SimuWindow::baseTeam() const
{
    // A settings file without "Team=" leaves the name empty: no base team either.
    const std::string& name = m_core.model.baseTeam;
    return name.empty() ? std::string("Non") : name;
}

void SimuWindow::render()
{
    // An empty caption leaves the title as it was.
    if (!m_form.caption.empty())
        setWindowTitle(qs(m_form.caption));
    m_baseTeamLabel->setText(qs(m_form.baseTeamLabel));
    // The labels are placed by hand, not by a layout, so each is resized to its new text.
    m_baseTeamLabel->adjustSize();
    m_applyButton->setEnabled(m_form.applyEnabled);
    m_legendLabel->setText(qs(m_form.legendLabel));

    QPalette memo = m_helpText->palette();
    memo.setColor(QPalette::Base, toQColor(m_form.helpColor));
    m_helpText->setPalette(memo);
    if (m_form.helpVisible) {
        placeHelp();
        m_helpText->show();
        // Raised above the grid, a sibling built before it that would otherwise cover it.
        m_helpText->raise();
    } else {
        m_helpText->hide();
    }

    if (m_form.outputPanel.visible) {
        const QString folder = qs(m_form.outputPanel.folder);
        const QString name = qs(m_form.outputPanel.fileName);
        // The panel grows with a long folder, up to the window's width; beyond
        // that the folder is shortened in the middle and shown whole as a tip.
        const int limit = std::max(OutputPanelWidth, centralWidget()->width() - m_grid->x());
        const QFontMetrics metrics(m_outputFolderLabel->font());
        // The 16 allows 8 pixels on each side, as the labels sit at x 8. A 600-pixel folder wants
        // 616; in a 481-wide limit the panel gets 481, and the folder is shortened to 465.
        const int wanted = std::max(metrics.horizontalAdvance(folder), metrics.horizontalAdvance(name)) + 16;
        const int width = std::clamp(wanted, OutputPanelWidth, limit);
        m_outputFolderLabel->setText(metrics.elidedText(folder, Qt::ElideMiddle, width - 16));
        m_outputFolderLabel->setToolTip(folder);
        m_outputFolderLabel->adjustSize();
        m_outputFileLabel->setText(metrics.elidedText(name, Qt::ElideMiddle, width - 16));
        m_outputFileLabel->adjustSize();
        // setFixedWidth replaces the width fixed at build time, leaving the height alone.
        m_outputFilePanel->setFixedWidth(width);
        m_outputFilePanel->show();
    } else {
        m_outputFilePanel->hide();
    }
    // The text is empty while there is still a match to predict, and then the note is hidden.
    const std::string nothingOpen = noOpenMatchesNote(m_form);
    m_noOpenMatchesNote->setText(qs(nothingOpen));
    if (!nothingOpen.empty()) {
        m_noOpenMatchesNote->adjustSize();
        // Placed 8 pixels under the rows the model holds, in the viewport's coordinates, since the
        // note is the viewport's child.
        m_noOpenMatchesNote->move(16, m_form.grid.totalHeight() + 8);
    }
    m_noOpenMatchesNote->setVisible(!nothingOpen.empty());
    // Told after the panel has shown or hidden, so the grid lays itself out in the place it has
    // now.
    m_grid->modelChanged();
    // The help stands on the grid, which moved when the panel came or went.
    if (m_form.helpVisible)
        placeHelp();
}

void SimuWindow::openPredictionWindow()
{
    // A window already visible is only brought forward, so its form is not rebuilt.
    if (isVisible()) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        return;
    }
    // show runs showEvent, which asks the logic whether to rebuild the entries.
    show();
    raise();
    activateWindow();
}

void SimuWindow::placeBesideOwner()
{
    QWidget* owner = parentWidget();
    // With no owner or no screen, the window stays where Qt put it.
    if (owner == nullptr || owner->screen() == nullptr)
        return;
    const QRect frame = owner->frameGeometry();
    const QRect available = owner->screen()->availableGeometry();
    // Before its first show this window knows no frame of its own: the
    // owner's frame is the best guess of its decoration.
    const QSize decoration = frame.size() - owner->size();
    // Rectangles are built one past the last pixel. The size passed is this window's inner size
    // plus the decoration guessed from the owner.
    const Rect place =
        placeBeside(Rect { frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1 },
                    width() + decoration.width(), height() + decoration.height(),
                    Rect { available.left(), available.top(), available.right() + 1, available.bottom() + 1 });
    move(place.left, place.top);
}

Notifier& SimuWindow::notifier()
{
    // Message boxes of this window's commands stand over this window; a
    // notifier of the caller's own (tests) gets them as it is.
    if (dynamic_cast<MessageBoxNotifier*>(&m_core.notifier()) != nullptr)
        return m_messageBoxes;
    return m_core.notifier();
}

bool SimuWindow::hasUnsavedPredictions()
{
    // The typed text is committed first, so it counts as an entry when unsaved entries are
    // checked.
    if (m_grid->isEditing())
        m_grid->commitEditing();
    return tabelix::hasUnsavedPredictions(m_form);
}

bool SimuWindow::offerToSavePredictions()
{
    return settleUnsaved(UnsavedMoment::Quit);
}

bool SimuWindow::settleUnsaved(UnsavedMoment moment)
{
    // With nothing unsaved, this goes on without asking.
    if (!hasUnsavedPredictions())
        return true;
    // A hidden prediction window leaves the question to stand over the main window.
    QWidget* over = isVisible() || parentWidget() == nullptr ? this : parentWidget();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tabelix2026"), qs(unsavedPredictionsQuestion(moment)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, over);
    box.button(QMessageBox::Save)->setText(QStringLiteral("保管"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("破棄"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル"));
    // Save is the default button, so Enter saves.
    box.setDefaultButton(QMessageBox::Save);
    const int button = box.exec();
    // Any result other than Save or Discard, such as closing the box, counts as Cancel.
    const UnsavedAnswer answer = button == QMessageBox::Save ? UnsavedAnswer::Save
        : button == QMessageBox::Discard                     ? UnsavedAnswer::Discard
                                                             : UnsavedAnswer::Cancel;
    // The save callback answers true only if nothing is left unsaved afterwards. A save refused on
    // a read-only session therefore answers false.
    const bool goOn = settleUnsavedPredictions(m_form, answer, [this] {
        savePredictions();
        return !tabelix::hasUnsavedPredictions(m_form);
    });
    // Rendered whatever the answer, since saving or discarding may have changed the form.
    render();
    return goOn;
}

void SimuWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Called after the base class, once the window counts as shown.
    showPredictionWindow();
}

void SimuWindow::showPredictionWindow()
{
    // Only a hidden window rebuilds: a restored or re-shown one keeps its entries.
    if (!tabelix::openPredictionWindow(m_form, m_core.season(), baseTeam(), fontUnit(m_gridFont)))
        return;
    // The form's windowWidth is an outer width, so the side decoration is taken off before resize,
    // which sets the inner width. At least one pixel is kept.
    const int frame = frameGeometry().width() - geometry().width();
    resize(std::max(m_form.windowWidth - frame, 1), height());
    m_grid->modelChanged();
    // Row 0 is the header, so the cursor goes to the first match's home goals only when such a row
    // exists.
    m_grid->scrollTo(SimuCol::Fixed, 1);
    if (m_form.grid.rowCount() > 1)
        m_grid->setCurrentCell(SimuCol::HomeGoals, 1);
    // Placed once it has its width: beside the main window, or cascaded.
    if (!m_placed) {
        placeBesideOwner();
        // Set once, so later shows keep wherever the user has moved the window.
        m_placed = true;
    }
    m_grid->setFocus(Qt::OtherFocusReason);
    render();
}

void SimuWindow::closeEvent(QCloseEvent* event)
{
    if (!settleUnsaved(UnsavedMoment::CloseWindow)) {
        // An ignored close event keeps the window open after Cancel.
        event->ignore();
        return;
    }
    prepareToClose();
    event->accept();
}

void SimuWindow::prepareToClose()
{
    if (m_grid->isEditing())
        m_grid->commitEditing();
    // The form records the close; the next showEvent asks the logic again whether to rebuild.
    tabelix::closePredictionWindow(m_form);
}

void SimuWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A resize moves the grid, so the help follows it, and the base team label is read again too.
    placeHelpText();
}

void SimuWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Each time the window becomes active, the base team is read again from the core's model and
    // its label rewritten.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activatePredictionWindow();
}

void SimuWindow::activatePredictionWindow()
{
    tabelix::activatePredictionWindow(m_form, baseTeam());
    m_baseTeamLabel->setText(qs(m_form.baseTeamLabel));
    m_baseTeamLabel->adjustSize();
}

void SimuWindow::placeHelpText()
{
    if (m_form.helpVisible)
        placeHelp();
    activatePredictionWindow();
}

void SimuWindow::placeHelp()
{
    // The layout places the grid only once the window is laid out.
    centralWidget()->layout()->activate();
    const QRect g = m_grid->geometry();
    // Built one past the last pixel, from the grid's place in the central widget.
    const Rect grid { g.left(), g.top(), g.left() + g.width(), g.top() + g.height() };
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Measured from the grid's own top: the output file panel may stand above it.
    const Rect help = helpRect(grid, g.top(), HelpHeight, scrollBar);
    // Kept from going above the window's top and from a zero or negative width.
    m_helpText->setGeometry(help.left, std::max(help.top, 0), std::max(help.width(), 1), help.height());
}

bool SimuWindow::keyHook(int c, int r, QChar ch)
{
    // A character beyond the basic plane comes as two halves; the first one
    // was already rejected, so the second is only dropped.
    if (ch.isLowSurrogate())
        return true;
    // Messages about a refused key go to this window's notifier.
    const EntryResult result = predictionKey(m_form.grid, notifier(), c, r, ch.unicode());
    afterEntry(c, r, result.closeEditor, result.moved, result.changed);
    // True makes the grid drop the key; false lets it type as usual.
    return result.swallow;
}

void SimuWindow::chooseRowAsBaseTeam(int c, int r)
{
    const EntryResult result = countUpScore(m_form.grid, c, r);
    afterEntry(c, r, result.closeEditor, result.moved, result.changed);
}

void SimuWindow::afterEntry(int c, int r, bool closeEditor, bool moved, bool changed)
{
    if (closeEditor && m_grid->isEditing()) {
        // The editor would write its own text back over the outcome.
        const std::string outcome = m_form.grid.cell(c, r).str();
        m_grid->commitEditing();
        m_form.grid.setCell(c, r, outcome);
    }
    // The grid's cursor follows the current cell that the logic left in the form.
    if (moved)
        m_grid->setCurrentCell(m_form.grid.currentCol(), m_form.grid.currentRow());
    // The grid repaints only when a cell's content changed.
    if (changed)
        m_grid->refresh();
}

void SimuWindow::applyPredictions()
{
    if (m_grid->isEditing())
        m_grid->commitEditing();
    applyFormPredictions(m_form, m_core.season(), notifier());
    // The main window is redrawn from the changed season, and the signal tells any other
    // listeners.
    m_core.redisplay();
    emit seasonChanged();
}

void SimuWindow::closePredictionWindow()
{
    close();
}

void SimuWindow::savePredictions()
{
    if (m_grid->isEditing())
        m_grid->commitEditing();
    // A read-only session refuses and the form stays as it was, so the entries remain unsaved.
    if (m_core.session.refuseWhenReadOnly())
        return;
    // The clock's time goes to the logic along with the form, the season and the session's files.
    tabelix::savePredictions(m_form, m_core.season(), m_core.session.files(), m_clock());
    render();
}

void SimuWindow::closeOutputFilePanel()
{
    tabelix::closeOutputFilePanel(m_form);
    render();
}

void SimuWindow::openPredictionFile()
{
    // decodeName and encodeName convert between the core's byte paths and Qt's strings in the
    // local file name encoding.
    const QString path = m_chooser(this, QFile::decodeName(QByteArray::fromStdString(m_core.folder())));
    if (path.isEmpty())
        return;
    // This commits only after a path was chosen, so a cancelled dialog leaves the editor open.
    if (m_grid->isEditing())
        m_grid->commitEditing();
    openFormPredictionFile(m_form, QFile::encodeName(path).toStdString(), m_core.season(), notifier());
    m_grid->refresh();
}

void SimuWindow::makeBaseTeamWin()
{
    if (m_grid->isEditing())
        m_grid->commitEditing();
    tabelix::makeBaseTeamWin(m_form, notifier(), baseTeam());
    render();
}

void SimuWindow::copyPredictionText()
{
    // The grid's text as simuCopyText lays it out replaces whatever the clipboard held.
    QGuiApplication::clipboard()->setText(qs(simuCopyText(m_form.grid)));
}

void SimuWindow::copyPredictionPicture()
{
    // Grabs the central widget as it shows now: the top bar, an open output panel, the grid and
    // the legend, but not the menu bar.
    const QImage picture = centralWidget()->grab().toImage();
    QGuiApplication::clipboard()->setImage(picture);
    // The form notes the copy, and render shows what that changed.
    noteImageCopied(m_form);
    render();
}

void SimuWindow::showVersion()
{
    const QString folder = QFile::decodeName(QByteArray::fromStdString(m_core.folder()));
    // The text is turned into code page 932 bytes, the encoding the notifier takes. The folder is
    // shown with the platform's separators.
    notifier().messageBox(cp932(QStringLiteral("Tabelix2026 バージョン %1\nフォルダー：%2")
                                    .arg(QStringLiteral(TABELIX_VERSION), QDir::toNativeSeparators(folder))),
                          "Ver");
}

void SimuWindow::togglePredictionHelp()
{
    tabelix::togglePredictionHelp(m_form);
    render();
}

} // namespace tabelix
