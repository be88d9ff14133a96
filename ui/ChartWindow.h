#pragma once

#include "charts/CalibrationChart.h"
#include "charts/ChartData.h"
#include "charts/HeatMapChart.h"
#include "charts/ShownCharts.h"

#include <QMainWindow>

#include <functional>
#include <string>

class QAction;
class QLabel;

namespace tabelix {

class ChartWidget;
class FileWriter;
class Notifier;

// The charts in a window of their own beside the main window: the chart
// chosen in its menu or the heat map of final positions, redrawn when the
// season or the base team changes; a copy of the picture (Ctrl+G) and saving
// it as PNG or SVG.
class ChartWindow : public QMainWindow {
    Q_OBJECT

public:
    // `makeChart` gives the chart of a kind for the season the main window
    // shows now, with its base team; `folder` is where saving starts (the
    // system's bytes with a trailing separator).
    ChartWindow(std::function<ChartData(ChartKind, const ChartOptions&)> makeChart, std::string folder,
                FileWriter& writer, Notifier& notifier, QWidget* parent = nullptr);

    void showChart(ChartKind kind);
    // The heat map of final positions: `makeOdds` gives it for the season the
    // main window shows now, or says it is being computed (the main window
    // then refreshes this window when it is in); the window offers it once it
    // has a source.
    void setHeatMapSource(std::function<ShownOdds()> makeOdds);
    void showHeatMap();
    bool showsHeatMap() const { return m_heatMap; }
    // The reliability diagram of a back-test; it stays until another chart
    // is chosen, whatever the main window shows meanwhile.
    void showCalibration(CalibrationDiagram diagram);
    bool showsCalibration() const { return m_calibration; }
    // Draws the chart again from the season, e.g. after the base team changed.
    void refresh();
    ChartKind kind() const { return m_kind; }
    ChartWidget* chartWidget() const { return m_chart; }

    // The commands of the menu, also for tests.
    void copyPicture();
    // `path` in the system's bytes; ".svg" saves an SVG document, else PNG.
    bool savePicture(const std::string& path);

signals:
    void baseTeamChosen(const std::string& team);

private:
    void saveWithDialog(const char* filter, const char* extension);

    std::function<ChartData(ChartKind, const ChartOptions&)> m_makeChart;
    std::function<ShownOdds()> m_makeOdds;
    bool m_heatMap = false;
    bool m_calibration = false;
    QAction* m_heatMapItem = nullptr;
    std::string m_folder;
    FileWriter& m_writer;
    Notifier& m_notifier;
    ChartWidget* m_chart = nullptr;
    QLabel* m_point = nullptr;
    QAction* m_possible = nullptr;
    ChartKind m_kind = ChartKind::Rank;
};

} // namespace tabelix
