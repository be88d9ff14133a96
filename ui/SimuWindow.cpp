#include "ui/SimuWindow.h"

#include "window/WindowPlacement.h"

#include "prediction/ApplyPredictions.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "ui/GridFont.h"
#include "ui/GridWidget.h"
#include "prediction/PredictionEntry.h"
#include "prediction/PredictionFile.h"
#include "prediction/PredictionState.h"
#include "ui/QtCanvas.h"
#include "prediction/SimuGrid.h"
#include "window/WindowCore.h"
#include "ui/WidgetHelpers.h"

#include <QFile>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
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
constexpr int grid1PanelHeight = 65;
constexpr int Label1Height = 16;
constexpr int HelpWidth = 369;
constexpr int HelpHeight = 194;
constexpr int grid2PanelWidth = 301;
constexpr int grid2PanelHeight = 73;
// The inactive caption's gradient colour of the classic desktop.
constexpr Color GradientInactiveCaption = 0xF2E4D7;

// A label of the design: named and placed where the design has it.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, int x, int y)
{
    QLabel* label = tabelix::makeLabel(parent, text, font);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    return label;
}

QString choosePredictionFile(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent, QStringLiteral("保管済み予想ファイルを指定"), folder,
                       QStringLiteral("jsm (*.jsm);;全てのファイル (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectNameFilter(QStringLiteral("jsm (*.jsm)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return local;
}

} // namespace

SimuWindow::SimuWindow(WindowCore& core, QWidget* parent)
    : QMainWindow(parent, Qt::Window)
    , m_core(core)
    , m_gridFont(designFont(QString::fromUtf16(u"ＭＳ 明朝"), 16))
    , m_chooser(choosePredictionFile)
    , m_clock(localNow)
{
    setObjectName(QStringLiteral("SimuF"));
    setFont(designFont(QStringLiteral("Tahoma"), 11));
    buildControls();
    buildMenus();
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    render();
}

SimuWindow::~SimuWindow() = default;

void SimuWindow::buildControls()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_panel1 = new QFrame(central);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setFixedHeight(grid1PanelHeight);
    setBackground(m_panel1, GradientInactiveCaption);
    m_label2 = makeLabel(m_panel1, "Label2", QString(), font(), 16, 6);

    m_button1 = new QPushButton(QStringLiteral("元画面に反映"), m_panel1);
    m_button1->setObjectName(QStringLiteral("Button1"));
    m_button1->setFont(designFont(QString::fromUtf16(u"ＭＳ Ｐゴシック"), 13, true));
    // Red while it can be pressed; disabled it greys out like any button.
    QPalette red = m_button1->palette();
    red.setColor(QPalette::Active, QPalette::ButtonText, toQColor(Colors::clRed));
    red.setColor(QPalette::Inactive, QPalette::ButtonText, toQColor(Colors::clRed));
    m_button1->setPalette(red);
    m_button1->setGeometry(8, 25, 105, 28);
    connect(m_button1, &QPushButton::clicked, this, &SimuWindow::applyPredictions);

    m_button2 = new QPushButton(QStringLiteral("閉じる"), m_panel1);
    m_button2->setObjectName(QStringLiteral("Button2"));
    m_button2->setGeometry(144, 23, 75, 28);
    connect(m_button2, &QPushButton::clicked, this, &SimuWindow::closePredictionWindow);

    const QFont legend = designFont(QString::fromUtf16(u"ＭＳ ゴシック"), 15);
    makeLabel(m_panel1, "Label6", QStringLiteral("H: Homeの勝 (1-0)"), legend, 277, 6);
    makeLabel(m_panel1, "Label7", QStringLiteral("A: Awayの勝 (0-1)"), legend, 277, 22);
    makeLabel(m_panel1, "Label8", QStringLiteral("D: ドロー   (0-0)"), legend, 277, 38);
    column->addWidget(m_panel1);

    m_grid = new GridWidget(central);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setModel(&m_form.Grid);
    m_grid->setGridFont(m_gridFont);
    m_grid->setEditableColumns({ SimuCol::HomeGoals, SimuCol::AwayGoals });
    m_grid->setCellPainter(
        [this](int c, int r, const Rect& rect, Canvas& canvas) { DrawSimuCell(m_form.Grid, c, r, rect, canvas); });
    m_grid->setKeyHook([this](int c, int r, QChar ch) { return keyHook(c, r, ch); });
    connect(m_grid, &GridWidget::cellDoubleClicked, this, &SimuWindow::chooseRowAsBaseTeam);
    column->addWidget(m_grid, 1);

    m_label1 = new QLabel(central);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFont(designFont(QString::fromUtf16(u"ＭＳ Ｐゴシック"), 16));
    // The designed 16 pixels would clip the 16-pixel font's descenders.
    m_label1->setFixedHeight(std::max(Label1Height, m_label1->sizeHint().height()));
    column->addWidget(m_label1);

    m_memo1 = new QPlainTextEdit(central);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setFont(designFont(QString::fromUtf16(u"メイリオ"), 15));
    m_memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo1->setReadOnly(true);
    QStringList help;
    for (const std::string& line : simuHelpLines())
        help << qs(line);
    m_memo1->setPlainText(help.join(QLatin1Char('\n')));
    m_memo1->resize(HelpWidth, HelpHeight);
    m_memo1->hide();

    m_panel2 = new QFrame(central);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    m_panel2->setFrameShape(QFrame::Panel);
    m_panel2->setFrameShadow(QFrame::Raised);
    setBackground(m_panel2, Colors::clMoneyGreen);
    makeLabel(m_panel2, "Label3", QStringLiteral("出力File名"),
              designFont(QString::fromUtf16(u"ＭＳ Ｐ明朝"), 13, true), 8, 8);
    const QFont names = designFont(QString::fromUtf16(u"ＭＳ 明朝"), 15);
    m_label4 = makeLabel(m_panel2, "Label4", QString(), names, 8, 30);
    m_label5 = makeLabel(m_panel2, "Label5", QString(), names, 8, 50);
    m_button3 = new QPushButton(QStringLiteral("確認"), m_panel2);
    m_button3->setObjectName(QStringLiteral("Button3"));
    m_button3->setGeometry(112, 6, 75, 19);
    connect(m_button3, &QPushButton::clicked, this, &SimuWindow::closeOutputFilePanel);
    m_panel2->resize(grid2PanelWidth, grid2PanelHeight);
    m_panel2->hide();

    setCentralWidget(central);
}

QAction* SimuWindow::addCommand(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut,
                                void (SimuWindow::*slot)())
{
    QAction* action = addMenuItem(menu, name, caption, shortcut);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void SimuWindow::buildMenus()
{
    QMenu* process = menuBar()->addMenu(QStringLiteral("処理(&S)"));
    process->setObjectName(QStringLiteral("N1"));
    addCommand(process, "N3", "前回予想FLを開く", {}, &SimuWindow::openPredictionFile);
    addCommand(process, "N6", "予想を保管", {}, &SimuWindow::savePredictions);
    process->addSeparator();
    addCommand(process, "N5", "元画面に反映", {}, &SimuWindow::applyPredictions);

    QMenu* operate = menuBar()->addMenu(QStringLiteral("操作(&O)"));
    operate->setObjectName(QStringLiteral("N7"));
    addCommand(operate, "N9", "基準チームを勝にする", {}, &SimuWindow::makeBaseTeamWin);
    operate->addSeparator();
    addCommand(operate, "extCopy1", "コピー(&C)", QKeySequence(QStringLiteral("Ctrl+C")),
               &SimuWindow::copyPredictionText);
    addCommand(operate, "Copy1", "画像コピー(&G)", QKeySequence(QStringLiteral("Ctrl+G")),
               &SimuWindow::copyPredictionPicture);

    // Help and Ver are commands on the menu bar itself.
    QAction* help = menuBar()->addAction(QStringLiteral("Help(&H)"));
    help->setObjectName(QStringLiteral("Help1"));
    connect(help, &QAction::triggered, this, &SimuWindow::togglePredictionHelp);
    QAction* ver = menuBar()->addAction(QStringLiteral("Ver"));
    ver->setObjectName(QStringLiteral("Ver1"));
}

QAction* SimuWindow::action(const QString& name) const
{
    return findChild<QAction*>(name);
}

std::string SimuWindow::baseTeam() const
{
    // A settings file without "Team=" leaves the name empty: no base team either.
    const std::string& name = m_core.model.view.BaseTeam;
    return name.empty() ? std::string("Non") : name;
}

void SimuWindow::render()
{
    if (!m_form.Caption.empty())
        setWindowTitle(qs(m_form.Caption));
    m_label2->setText(qs(m_form.baseTeamLabel));
    m_label2->adjustSize();
    m_button1->setEnabled(m_form.applyEnabled);
    m_label1->setText(qs(m_form.legendLabel));

    QPalette memo = m_memo1->palette();
    memo.setColor(QPalette::Base, toQColor(m_form.HelpColor));
    m_memo1->setPalette(memo);
    if (m_form.HelpVisible) {
        placeHelp();
        m_memo1->show();
        m_memo1->raise();
    } else {
        m_memo1->hide();
    }

    if (m_form.outputPanel.Visible) {
        const QString folder = qs(m_form.outputPanel.Folder);
        const QString name = qs(m_form.outputPanel.FileName);
        // The panel grows with a long folder, up to the window's width; beyond
        // that the folder is shortened in the middle and shown whole as a tip.
        const int limit = std::max(grid2PanelWidth, centralWidget()->width() - m_grid->x());
        const QFontMetrics metrics(m_label4->font());
        const int wanted = std::max(metrics.horizontalAdvance(folder), metrics.horizontalAdvance(name)) + 16;
        const int width = std::clamp(wanted, grid2PanelWidth, limit);
        m_label4->setText(metrics.elidedText(folder, Qt::ElideMiddle, width - 16));
        m_label4->setToolTip(folder);
        m_label4->adjustSize();
        m_label5->setText(metrics.elidedText(name, Qt::ElideMiddle, width - 16));
        m_label5->adjustSize();
        m_panel2->setGeometry(m_grid->x(), m_grid->y(), width, grid2PanelHeight);
        m_panel2->show();
        m_panel2->raise();
    } else {
        m_panel2->hide();
    }
    m_grid->modelChanged();
}

void SimuWindow::openPredictionWindow()
{
    if (isVisible()) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        return;
    }
    show();
    raise();
    activateWindow();
}

void SimuWindow::placeBesideOwner()
{
    QWidget* owner = parentWidget();
    if (owner == nullptr || owner->screen() == nullptr)
        return;
    const QRect frame = owner->frameGeometry();
    const QRect available = owner->screen()->availableGeometry();
    // Before its first show this window knows no frame of its own: the
    // owner's frame is the best guess of its decoration.
    const QSize decoration = frame.size() - owner->size();
    const Rect place =
        placeBeside(Rect { frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1 },
                    width() + decoration.width(), height() + decoration.height(),
                    Rect { available.left(), available.top(), available.right() + 1, available.bottom() + 1 });
    move(place.Left, place.Top);
}

Notifier& SimuWindow::notifier()
{
    // Message boxes of this window's commands stand over this window; a
    // notifier of the caller's own (tests) gets them as it is.
    if (dynamic_cast<MessageBoxNotifier*>(&m_core.notifier()) != nullptr)
        return m_messageBoxes;
    return m_core.notifier();
}

bool SimuWindow::offerToSavePredictions()
{
    if (!isVisible() || !m_unsaved)
        return true;
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, QStringLiteral("Tabelix2026"),
                              QStringLiteral("保管していない勝敗予想があります。\n終了する前に予想を保管しますか？"),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Save) {
        savePredictions();
        return !m_unsaved;
    }
    return true;
}

void SimuWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    showPredictionWindow();
}

void SimuWindow::showPredictionWindow()
{
    // Only a hidden window rebuilds: a restored or re-shown one keeps its entries.
    if (!tabelix::openPredictionWindow(m_form, m_core.season(), baseTeam(), fontUnit(m_gridFont)))
        return;
    const int frame = frameGeometry().width() - geometry().width();
    resize(std::max(m_form.WindowWidth - frame, 1), height());
    m_grid->modelChanged();
    m_grid->scrollTo(SimuCol::Fixed, 1);
    if (m_form.Grid.rowCount() > 1)
        m_grid->setCurrentCell(SimuCol::HomeGoals, 1);
    m_unsaved = false;
    // Placed once it has its width: beside the main window, or cascaded.
    if (!m_placed) {
        placeBesideOwner();
        m_placed = true;
    }
    m_grid->setFocus(Qt::OtherFocusReason);
    render();
}

void SimuWindow::closeEvent(QCloseEvent* event)
{
    CloseSimu();
    event->accept();
}

void SimuWindow::CloseSimu()
{
    if (m_grid->isEditing())
        m_grid->commitEditing();
    tabelix::CloseSimu(m_form);
}

void SimuWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeHelpText();
}

void SimuWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activatePredictionWindow();
}

void SimuWindow::activatePredictionWindow()
{
    tabelix::activatePredictionWindow(m_form, baseTeam());
    m_label2->setText(qs(m_form.baseTeamLabel));
    m_label2->adjustSize();
}

void SimuWindow::placeHelpText()
{
    if (m_form.HelpVisible)
        placeHelp();
    activatePredictionWindow();
}

void SimuWindow::placeHelp()
{
    // The layout places the grid only once the window is laid out.
    centralWidget()->layout()->activate();
    const QRect g = m_grid->geometry();
    const Rect grid { g.left(), g.top(), g.left() + g.width(), g.top() + g.height() };
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const Rect help = PlaceHelp(grid, m_panel1->height(), HelpHeight, scrollBar);
    m_memo1->setGeometry(help.Left, std::max(help.Top, 0), std::max(help.width(), 1), help.height());
}

bool SimuWindow::keyHook(int c, int r, QChar ch)
{
    // A character beyond the basic plane comes as two halves; the first one
    // was already rejected, so the second is only dropped.
    if (ch.isLowSurrogate())
        return true;
    const EntryResult result = predictionKey(m_form.Grid, notifier(), c, r, ch.unicode());
    afterEntry(c, r, result.CloseEditor, result.Moved, result.Changed);
    return result.Swallow;
}

void SimuWindow::chooseRowAsBaseTeam(int c, int r)
{
    const EntryResult result = countUpScore(m_form.Grid, c, r);
    afterEntry(c, r, result.CloseEditor, result.Moved, result.Changed);
}

void SimuWindow::afterEntry(int c, int r, bool closeEditor, bool moved, bool changed)
{
    if (closeEditor && m_grid->isEditing()) {
        // The editor would write its own text back over the outcome.
        const std::string outcome = m_form.Grid.cell(c, r);
        m_grid->commitEditing();
        m_form.Grid.setCell(c, r, outcome);
    }
    if (moved)
        m_grid->setCurrentCell(m_form.Grid.currentCol(), m_form.Grid.currentRow());
    if (changed) {
        m_unsaved = true;
        m_grid->refresh();
    }
}

void SimuWindow::applyPredictions()
{
    if (m_grid->isEditing())
        m_grid->commitEditing();
    tabelix::applyPredictions(m_form.Grid, m_core.season(), notifier());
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
    if (m_core.session.refuseWhenReadOnly())
        return;
    if (tabelix::savePredictions(m_form, m_core.season(), m_core.session.files(), m_clock()) == 0)
        m_unsaved = false;
    render();
}

void SimuWindow::closeOutputFilePanel()
{
    tabelix::closeOutputFilePanel(m_form);
    render();
}

void SimuWindow::openPredictionFile()
{
    const QString path = m_chooser(this, QFile::decodeName(QByteArray::fromStdString(m_core.folder())));
    if (path.isEmpty())
        return;
    if (m_grid->isEditing())
        m_grid->commitEditing();
    tabelix::openPredictionFile(m_form.Grid, QFile::encodeName(path).toStdString(), m_core.season(), notifier());
    m_grid->refresh();
}

void SimuWindow::makeBaseTeamWin()
{
    if (m_grid->isEditing())
        m_grid->commitEditing();
    tabelix::makeBaseTeamWin(m_form, notifier(), baseTeam());
    m_unsaved = true;
    render();
}

void SimuWindow::copyPredictionText()
{
    QGuiApplication::clipboard()->setText(qs(simuCopyText(m_form.Grid)));
}

void SimuWindow::copyPredictionPicture()
{
    const QImage picture = centralWidget()->grab().toImage();
    QGuiApplication::clipboard()->setImage(picture);
    noteImageCopied(m_form);
    render();
}

void SimuWindow::togglePredictionHelp()
{
    tabelix::togglePredictionHelp(m_form);
    render();
}

} // namespace tabelix
