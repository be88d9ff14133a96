#pragma once

#include "charts/CalibrationChart.h"
#include "charts/ChartData.h"
#include "charts/ChartLayout.h"
#include "charts/HeatMapChart.h"
#include "charts/HeatMapHit.h"
#include "ui/QtCanvas.h"

#include <QImage>
#include <QWidget>

#include <string>

namespace tabelix {

// A chart in the window: painted through the canvas at the widget's size,
// laid out anew when it resizes. A click on a line or a name highlights that
// team (a second click clears it), a double-click asks for it as the base
// team, and the point under the mouse is told as text. It shows the heat map
// of final positions instead when given one, which answers the mouse the same
// way by its rows and cells, or the reliability diagram of a back-test, which
// does not.
class ChartWidget : public QWidget {
    Q_OBJECT

public:
    explicit ChartWidget(QWidget* parent = nullptr);

    // Shows the chart; a highlighted team that is still in it stays highlighted.
    void setChart(ChartData data);
    const ChartData& chart() const { return m_data; }
    // Shows the heat map in the chart's place until the next setChart; while
    // it is `computing` only a note says so.
    void setHeatMap(PositionOdds odds, bool computing = false);
    bool showsHeatMap() const { return m_heatMap; }
    bool heatMapComputing() const { return m_heatMap && m_computing; }
    const PositionOdds& heatMap() const { return m_odds; }
    // The heat map's highlighted team, empty for none.
    const std::string& heatMapHighlight() const { return m_heatHighlight; }
    // Shows the reliability diagram of a back-test in the chart's place until
    // the next setChart or setHeatMap.
    void setCalibration(CalibrationDiagram diagram);
    bool showsCalibration() const { return m_calibration; }
    const CalibrationDiagram& calibration() const { return m_diagram; }

    // The chart as the widget shows it, at the widget's size and pixel ratio.
    QImage picture() const;

    QSize sizeHint() const override { return QSize(960, 640); }
    QSize minimumSizeHint() const override { return QSize(320, 240); }

signals:
    // A double-click on a team's line or name (code page 932).
    void baseTeamChosen(const std::string& team);
    // The values of the point under the mouse, empty when none.
    void pointShown(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ChartHit hitAt(const QPoint& point);
    const ChartLayout& layout();
    void paintHeatMapOrNote(QPainter& painter, Cp932TextCache& cache) const;
    HeatMapLayout heatMapLayout() const;
    HeatMapHit heatMapHitAt(const QPoint& point) const;
    // The highlighted row and, `withHover`, the cell under the mouse, over the heat map.
    void paintHeatMapMarks(QPainter& painter, bool withHover) const;
    // Tells nothing any more: a new chart has no point under the mouse yet.
    void clearPointShown();

    ChartData m_data;
    PositionOdds m_odds;
    bool m_heatMap = false;
    bool m_computing = false;
    CalibrationDiagram m_diagram;
    bool m_calibration = false;
    ChartLayout m_layout;
    bool m_layoutValid = false;
    ChartHit m_hover;
    HeatMapHit m_heatHover;
    std::string m_heatHighlight;
    Cp932TextCache m_cache;
};

} // namespace tabelix
