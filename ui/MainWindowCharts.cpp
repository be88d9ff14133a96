/*
 * Sends each chart of the chart menu either into a grid slot, in place of that slot's grid, or
 * into a separate chart window, and redraws both when the window's state is rendered. The
 * constructor connects every panel's chart widget and the chart window to the same baseTeamChosen
 * signal. It also gives the chart window callbacks that build charts and odds from the core's
 * season, category, model and zones as they are at call time. open and setInPlace only change the
 * model's slots and the remembered chart, then call the render callback, and render reads the
 * slots back to show a chart or a grid.
 */
#include "ui/MainWindowCharts.h"

#include "outlook/SeasonOutlook.h"
#include "outlook/ZoneFile.h"
#include "ui/CalibrationRun.h"
#include "ui/ChartCommands.h"
#include "ui/ChartWidget.h"
#include "ui/ChartWindow.h"
#include "ui/GridPanel.h"
#include "ui/GridWidget.h"
#include "ui/WidgetHelpers.h"
#include "window/WindowCore.h"
#include "window/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

namespace tabelix {

namespace {

// The chart a slot holds for a chart of the menu.
InPlaceChart inPlaceChart(ChartKind kind, bool heatMap)
{
    // The heat-map flag wins over the kind, so open(ChartKind::Rank, true) gives
    // InPlaceChart::HeatMap.
    if (heatMap)
        return InPlaceChart::HeatMap;
    switch (kind) {
    case ChartKind::Points: return InPlaceChart::Points;
    case ChartKind::GoalDifference: return InPlaceChart::GoalDifference;
    case ChartKind::Rank: break;
    }
    // Rank, and any kind the switch does not name, ends up here as Rank.
    return InPlaceChart::Rank;
}

ChartKind chartKindOf(InPlaceChart chart)
{
    switch (chart) {
    case InPlaceChart::Points: return ChartKind::Points;
    case InPlaceChart::GoalDifference: return ChartKind::GoalDifference;
    // HeatMap and None also give Rank; render calls this only for a slot that holds neither.
    default: return ChartKind::Rank;
    }
}

} // namespace

MainWindowCharts::MainWindowCharts(WindowCore& core, QWidget* window, std::array<GridPanel*, 2> panels,
                                   std::function<void()> render)
    : QObject(window)
    , m_core(core)
    , m_window(window)
    , m_panels(panels)
    , m_render(std::move(render))
{
    for (GridPanel* panel : m_panels) {
        ChartWidget* chart = panel->chart();
        connect(chart, &ChartWidget::baseTeamChosen, this, &MainWindowCharts::baseTeamChosen);
        addChartCommands(chart, m_core.folder(), m_core.writer(), m_core.notifier());
    }
    // Hidden until a chart of the menu is chosen.
    m_chartWindow = new ChartWindow(
        [this](ChartKind kind, const ChartOptions& asked) {
            // The chart window builds its chart through this lambda each time it asks, so it draws
            // the current state with freshly looked-up zones.
            return shownChart(m_core.season(), m_core.session.category, m_core.model, zones(), kind, asked);
        },
        m_core.folder(), m_core.writer(), m_core.notifier(), window);
    m_chartWindow->setHeatMapSource([this] { return odds(); });
    connect(m_chartWindow, &ChartWindow::baseTeamChosen, this, &MainWindowCharts::baseTeamChosen);
}

void MainWindowCharts::open(ChartKind kind, bool heatMap)
{
    // Remembered even when the chart window is used instead, so that a later setInPlace(true) puts
    // this chart in a grid's place.
    m_inPlaceKind = kind;
    m_inPlaceHeatMap = heatMap;
    for (GridSlot& slot : m_core.model.gridSlots) {
        // A slot already holding a chart in place is switched to the new chart, and the chart
        // window is left untouched; only the first such slot counts.
        if (slot.chartInPlace != InPlaceChart::None) {
            slot.chartInPlace = inPlaceChart(kind, heatMap);
            m_render();
            return;
        }
    }
    if (heatMap)
        m_chartWindow->showHeatMap();
    else
        m_chartWindow->showChart(kind);
    showChartWindow();
}

void MainWindowCharts::openCalibration()
{
    startCalibrationRun(m_window, m_core.folder(), m_core.notifier(), [this](CalibrationDiagram diagram) {
        m_chartWindow->showCalibration(std::move(diagram));
        showChartWindow();
    });
}

void MainWindowCharts::showChartWindow()
{
    // Placement happens only when the window is hidden, so a visible window keeps wherever the
    // user moved it; with no screen it opens where it was.
    if (!m_chartWindow->isVisible() && m_window->screen() != nullptr) {
        // Beside the main window where it fits, as the prediction window opens;
        // before its first show the chart window's frame is guessed from this one's.
        const QRect frame = m_window->frameGeometry();
        const QRect available = m_window->screen()->availableGeometry();
        // Frame size minus client size, e.g. 820x640 around 800x600 gives 20x40, which is added to
        // the chart window's client size to estimate its frame.
        const QSize decoration = frame.size() - m_window->size();
        // QRect's right() and bottom() are inclusive, hence the +1 to pass exclusive edges.
        const Rect place =
            placeBeside(Rect { frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1 },
                        m_chartWindow->width() + decoration.width(), m_chartWindow->height() + decoration.height(),
                        Rect { available.left(), available.top(), available.right() + 1, available.bottom() + 1 });
        m_chartWindow->move(place.left, place.top);
    }
    m_chartWindow->show();
    m_chartWindow->raise();
    m_chartWindow->activateWindow();
}

void MainWindowCharts::setInPlace(bool on)
{
    WindowModel& v = m_core.model;
    // Clearing every slot first keeps at most one chart in place.
    for (GridSlot& slot : v.gridSlots)
        slot.chartInPlace = InPlaceChart::None;
    // With a nonzero layout the chart takes the second slot, beside grid 1; otherwise it replaces
    // grid 1.
    if (on)
        v.slot(v.layout != 0 ? GridIndex::Second : GridIndex::First).chartInPlace =
            inPlaceChart(m_inPlaceKind, m_inPlaceHeatMap);
    m_render();
}

void MainWindowCharts::render(bool grid1Visible)
{
    for (GridIndex g : { GridIndex::First, GridIndex::Second }) {
        GridPanel* panel = m_panels[static_cast<size_t>(g)];
        ChartWidget* chart = panel->chart();
        const InPlaceChart inPlace = m_core.model.slot(g).chartInPlace;
        if (inPlace == InPlaceChart::None) {
            chart->hide();
            // Only the second slot's grid is shown again here; the first slot's grid is not shown
            // here.
            if (g == GridIndex::Second)
                panel->grid()->show();
            continue;
        }
        panel->grid()->hide();
        // A chart in the first slot follows grid1Visible, while one in the second slot is always
        // shown.
        chart->setVisible(g != GridIndex::First || grid1Visible);
        std::string title;
        if (inPlace == InPlaceChart::HeatMap) {
            ShownOdds shown = odds();
            chart->setHeatMap(std::move(shown.odds), shown.computing);
            title = chart->heatMap().title;
        } else {
            chart->setChart(
                shownChart(m_core.season(), m_core.session.category, m_core.model, zones(), chartKindOf(inPlace), {}));
            title = chart->chart().title;
        }
        panel->setChartTitle(qs(title));
    }
    // A hidden chart window is not refreshed.
    if (m_chartWindow->isVisible())
        m_chartWindow->refresh();
}

std::vector<outlook::Zone> MainWindowCharts::zones()
{
    // The zones the user set for the category and season, as the outlook views use them.
    const Season& season = m_core.season();
    // The team count is passed along with category and season year to pick the zones.
    return outlook::zonesFor(m_core.folder(), m_core.session.category, outlook::seasonYear(season),
                             static_cast<int>(season.teams.size()));
}

ShownOdds MainWindowCharts::odds()
{
    const Season& season = m_core.season();
    // An empty season gives default odds without looking up zones or simulating.
    if (season.empty())
        return {};
    // View 111 and the heat map share one simulation of the state.
    return shownOdds(season, m_core.session.category, m_core.model, zones());
}

} // namespace tabelix
