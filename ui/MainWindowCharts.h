#pragma once

#include "charts/ShownCharts.h"
#include "outlook/Zones.h"

#include <QObject>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tabelix {

class ChartWindow;
class GridPanel;
class WindowCore;

// The charts of the "グラフ" menu for the main window's season: in the chart
// window, or in place of a grid while "グリッドの代わりに表示" is chosen.
class MainWindowCharts : public QObject {
    Q_OBJECT

public:
    // `panels` are the grid panels in slot order; `render` shows the window's
    // state again.
    MainWindowCharts(WindowCore& core, QWidget* window, std::array<GridPanel*, 2> panels, std::function<void()> render);

    ChartWindow* chartWindow() const { return m_chartWindow; }
    // A chart of the menu: in place of a grid while that is chosen, else in the chart window.
    void open(ChartKind kind, bool heatMap);
    // Back-tests the folder's complete seasons and shows the reliability
    // diagram in the chart window.
    void openCalibration();
    // Beside a grid when two are shown, else in the one grid's place; off brings the grid back.
    void setInPlace(bool on);
    // Fills the chart in place and the chart window from the shown state.
    void render(bool grid1Visible);

signals:
    // A team double-clicked on a chart.
    void baseTeamChosen(const std::string& team);

private:
    void showChartWindow();
    // The zones every chart of the window draws.
    std::vector<outlook::Zone> zones();
    ShownOdds odds();

    WindowCore& m_core;
    QWidget* m_window;
    std::array<GridPanel*, 2> m_panels;
    std::function<void()> m_render;
    ChartWindow* m_chartWindow = nullptr;
    // The chart last chosen in the menu: what "グリッドの代わりに表示" puts in a grid's place.
    ChartKind m_inPlaceKind = ChartKind::Rank;
    bool m_inPlaceHeatMap = false;
};

} // namespace tabelix
