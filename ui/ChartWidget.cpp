#include "ui/ChartWidget.h"

#include "charts/ChartDrawing.h"
#include "charts/ChartPalette.h"
#include "ui/ChartPicture.h"
#include "ui/WidgetHelpers.h"

#include <QMouseEvent>
#include <QPainter>

namespace tabelix {

ChartWidget::ChartWidget(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void ChartWidget::setChart(ChartData data)
{
    const std::string highlight = m_data.highlightTeam;
    m_data = std::move(data);
    m_heatMap = false;
    m_odds = {};
    m_calibration = false;
    m_diagram = {};
    if (m_data.highlightTeam.empty()) {
        for (const ChartSeries& s : m_data.series) {
            if (s.team == highlight)
                m_data.highlightTeam = highlight;
        }
    }
    m_layoutValid = false;
    m_hover = {};
    update();
}

void ChartWidget::setHeatMap(PositionOdds odds, bool computing)
{
    m_odds = std::move(odds);
    m_heatMap = true;
    m_computing = computing;
    m_data = {};
    m_calibration = false;
    m_diagram = {};
    m_layoutValid = false;
    m_hover = {};
    emit pointShown(QString());
    update();
}

void ChartWidget::setCalibration(CalibrationDiagram diagram)
{
    m_diagram = std::move(diagram);
    m_calibration = true;
    m_heatMap = false;
    m_odds = {};
    m_data = {};
    m_layoutValid = false;
    m_hover = {};
    emit pointShown(QString());
    update();
}

const ChartLayout& ChartWidget::layout()
{
    if (!m_layoutValid) {
        m_layout = layoutChart(m_data, width(), height(), QtTextMeasurer(chartFont()));
        m_layoutValid = true;
    }
    return m_layout;
}

QImage ChartWidget::picture() const
{
    const qreal ratio = devicePixelRatioF();
    QImage image(QSize(qRound(width() * ratio), qRound(height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    Cp932TextCache cache;
    if (m_calibration)
        paintCalibration(painter, m_diagram, width(), height(), cache);
    else if (m_heatMap)
        paintHeatMapOrNote(painter, cache);
    else
        paintChart(painter, m_data, width(), height(), cache);
    return image;
}

void ChartWidget::paintHeatMapOrNote(QPainter& painter, Cp932TextCache& cache) const
{
    if (!m_computing) {
        paintHeatMap(painter, m_odds, width(), height(), cache);
        return;
    }
    painter.setFont(chartFont());
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("計算中…"));
}

void ChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_calibration) {
        painter.fillRect(rect(), Qt::white);
        paintCalibration(painter, m_diagram, width(), height(), m_cache);
        return;
    }
    if (m_heatMap) {
        painter.fillRect(rect(), Qt::white);
        paintHeatMapOrNote(painter, m_cache);
        return;
    }
    m_layout = paintChart(painter, m_data, width(), height(), m_cache);
    m_layoutValid = true;
    // The point under the mouse, ringed in its team's colour.
    if (m_hover.series >= 0 && m_hover.series < static_cast<int>(m_layout.points.size())) {
        const size_t k = static_cast<size_t>(m_hover.matchday - m_data.firstMatchday);
        const auto& line = m_layout.points[m_hover.series];
        if (k < line.size()) {
            painter.setPen(QPen(toQColor(paletteColor(m_data.series[m_hover.series].colorIndex)), 2));
            painter.setBrush(Qt::white);
            painter.drawEllipse(QPoint(line[k].X, line[k].Y), 4, 4);
        }
    }
}

void ChartWidget::resizeEvent(QResizeEvent* event)
{
    m_layoutValid = false;
    QWidget::resizeEvent(event);
}

ChartHit ChartWidget::hitAt(const QPoint& point)
{
    if (m_heatMap || m_calibration)
        return {};
    return hitTest(m_data, layout(), point.x(), point.y());
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    const ChartHit hit = hitAt(event->position().toPoint());
    if (hit.series == m_hover.series && hit.matchday == m_hover.matchday)
        return;
    m_hover = hit;
    const QString text = qs(hitText(m_data, hit));
    setToolTip(text);
    emit pointShown(text);
    update();
}

void ChartWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_heatMap || m_calibration)
        return;
    const ChartHit hit = hitAt(event->position().toPoint());
    const std::string team = hit.series >= 0 ? m_data.series[hit.series].team : std::string();
    m_data.highlightTeam = team == m_data.highlightTeam ? std::string() : team;
    m_layoutValid = false;
    update();
}

void ChartWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const ChartHit hit = hitAt(event->position().toPoint());
    if (hit.series >= 0)
        emit baseTeamChosen(m_data.series[hit.series].team);
}

void ChartWidget::leaveEvent(QEvent* event)
{
    if (m_hover.series >= 0) {
        m_hover = {};
        emit pointShown(QString());
        update();
    }
    QWidget::leaveEvent(event);
}

} // namespace tabelix
