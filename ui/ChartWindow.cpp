/*
 * Builds the chart window around a ChartWidget and routes every menu choice through refresh, which
 * asks the supplied makeChart or makeOdds callback for fresh data and hands the result to the
 * widget. Two flags, m_heatMap and m_calibration, decide which of three views refresh rebuilds.
 * The calibration diagram is pushed in from outside, and its flag makes refresh do nothing until
 * showChart or showHeatMap clears it. The widget's hover text feeds a status-bar label, and its
 * double-click is forwarded as baseTeamChosen. Copy and save commands pass the widget, writer,
 * notifier and start folder to shared helpers.
 */
#include "ui/ChartWindow.h"
#include "ui/ObjectNames.h"

#include "ui/ChartCommands.h"
#include "ui/ChartWidget.h"
#include "ui/WidgetHelpers.h"

#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace tabelix {

ChartWindow::ChartWindow(std::function<ChartData(ChartKind, const ChartOptions&)> makeChart, std::string folder,
                         FileWriter& writer, Notifier& notifier, QWidget* parent)
    : QMainWindow(parent)
    , m_makeChart(std::move(makeChart))
    , m_folder(std::move(folder))
    , m_writer(writer)
    , m_notifier(notifier)
{
    setObjectName(objectNames::chartWindow);
    m_chart = new ChartWidget(this);
    setCentralWidget(m_chart);
    m_point = new QLabel(this);
    // Stretch factor 1 lets the label take the status bar's spare width, so long point texts are
    // not cut short early.
    statusBar()->addWidget(m_point, 1);
    connect(m_chart, &ChartWidget::pointShown, m_point, &QLabel::setText);
    connect(m_chart, &ChartWidget::baseTeamChosen, this, &ChartWindow::baseTeamChosen);

    QMenu* menu = menuBar()->addMenu(QStringLiteral("グラフ(&G)"));
    struct KindItem {
        ChartKind kind;
        const char* name;
        const char* caption;
    };
    const KindItem kinds[] = {
        { ChartKind::Rank, objectNames::chartWindowRankAction, "順位推移グラフ(&R)" },
        { ChartKind::Points, objectNames::chartWindowPointsAction, "勝点推移グラフ(&P)" },
        { ChartKind::GoalDifference, objectNames::chartWindowGoalDifferenceAction, "得失点差推移グラフ(&D)" },
    };
    // Each lambda keeps its own copy of the kind through the init-capture, so every action shows
    // the kind it was built for.
    for (const auto& [kind, name, caption] : kinds) {
        QAction* action = addMenuItem(menu, name, caption, QKeySequence());
        connect(action, &QAction::triggered, this, [this, kind = kind] { showChart(kind); });
    }
    m_heatMapItem = addMenuItem(menu, objectNames::chartWindowOddsAction, "順位確率グラフ(&O)", QKeySequence());
    // Stays hidden until setHeatMapSource supplies a non-empty source.
    m_heatMapItem->setVisible(false);
    connect(m_heatMapItem, &QAction::triggered, this, &ChartWindow::showHeatMap);
    m_possible = addMenuItem(menu, objectNames::possiblePointsAction, "取り得る勝点を表示", QKeySequence());
    m_possible->setCheckable(true);
    // Toggling re-runs refresh with the new check state; while the heat map or the diagram is
    // shown, the option has no effect on what is drawn.
    connect(m_possible, &QAction::toggled, this, &ChartWindow::refresh);
    menu->addSeparator();
    connect(
        addMenuItem(menu, objectNames::chartWindowCopyAction, "画像コピー(&G)", QKeySequence(QStringLiteral("Ctrl+G"))),
        &QAction::triggered, this, &ChartWindow::copyPicture);
    connect(addMenuItem(menu, objectNames::chartWindowPngAction, "PNGで保存…", QKeySequence()), &QAction::triggered,
            this, [this] { saveWithDialog("PNG (*.png)", ".png"); });
    connect(addMenuItem(menu, objectNames::chartWindowSvgAction, "SVGで保存…", QKeySequence()), &QAction::triggered,
            this, [this] { saveWithDialog("SVG (*.svg)", ".svg"); });
    menu->addSeparator();
    connect(addMenuItem(menu, objectNames::chartWindowCloseAction, "閉じる", QKeySequence()), &QAction::triggered, this,
            &QWidget::close);
    // Opens at the widget's preferred size, 960 by 640, so the chart starts with room to lay out.
    resize(m_chart->sizeHint());
}

void ChartWindow::showChart(ChartKind kind)
{
    m_kind = kind;
    // Clearing both flags makes refresh take the line-chart branch.
    m_heatMap = false;
    m_calibration = false;
    refresh();
}

void ChartWindow::setHeatMapSource(std::function<ShownOdds()> makeOdds)
{
    m_makeOdds = std::move(makeOdds);
    // An empty function hides the item again, so the menu never offers a heat map that cannot be
    // made.
    m_heatMapItem->setVisible(static_cast<bool>(m_makeOdds));
}

void ChartWindow::showHeatMap()
{
    // Guards calls from outside the menu while no source is set.
    if (!m_makeOdds)
        return;
    m_heatMap = true;
    m_calibration = false;
    refresh();
}

void ChartWindow::showCalibration(CalibrationDiagram diagram)
{
    // Calls no refresh. The flag makes later refresh calls return early, so a season change in the
    // main window leaves the diagram in place.
    m_calibration = true;
    setWindowTitle(qs(diagram.title));
    m_chart->setCalibration(std::move(diagram));
}

void ChartWindow::refresh()
{
    if (m_calibration)
        return;
    if (m_heatMap) {
        // When the odds are still computing, the widget shows only a note. A later refresh
        // replaces it with the finished map.
        ShownOdds shown = m_makeOdds();
        setWindowTitle(qs(shown.odds.title));
        m_chart->setHeatMap(std::move(shown.odds), shown.computing);
        return;
    }
    ChartOptions options;
    // Read fresh on every refresh, so a toggle takes effect on the next redraw of any kind.
    options.possiblePoints = m_possible->isChecked();
    // Carries the current highlight into the new chart, so a redraw after a season or base-team
    // change keeps the chosen team marked.
    options.highlightTeam = m_chart->chart().highlightTeam;
    ChartData data = m_makeChart(m_kind, options);
    setWindowTitle(qs(data.title));
    m_chart->setChart(std::move(data));
}

void ChartWindow::copyPicture()
{
    copyChartPicture(*m_chart, m_notifier);
}

bool ChartWindow::savePicture(const std::string& path)
{
    return saveChartPicture(*m_chart, path, m_writer, m_notifier);
}

void ChartWindow::saveWithDialog(const char* filter, const char* extension)
{
    saveChartWithDialog(this, *m_chart, m_folder, filter, extension, m_writer, m_notifier);
}

} // namespace tabelix
