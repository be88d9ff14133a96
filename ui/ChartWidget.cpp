/*
 * Shows one of three contents at a time: a line chart, a heat map of final positions or a
 * calibration diagram. setChart, setHeatMap and setCalibration each clear the other two and any
 * hover. The line chart's layout is cached and rebuilt after a resize or a change of data or
 * highlight, and paintEvent stores the layout it painted so that hit tests match the screen. Mouse
 * moves report the point under the cursor through pointShown and the tool tip, a click toggles a
 * highlighted team and a double click emits baseTeamChosen.
 */
#include "ui/ChartWidget.h"

#include "charts/ChartDrawing.h"
#include "charts/ChartPalette.h"
#include "ui/ChartPicture.h"
#include "ui/WidgetHelpers.h"

#include <QMouseEvent>

#include <algorithm>
#include <QPainter>

namespace tabelix {

ChartWidget::ChartWidget(QWidget* parent)
    : QWidget(parent)
{
    // Move events then arrive without a pressed button, which the hover display needs.
    setMouseTracking(true);
    // Qt erases no background first; the heat map and calibration paths fill white themselves.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void ChartWidget::setChart(ChartData data)
{
    // A highlight survives new data if that data names none and the team still has a series: a
    // highlighted "A" stays when the new series include A, and is dropped otherwise.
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
    clearPointShown();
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
    // A highlighted team that is still listed stays highlighted.
    if (std::find(m_odds.teams.begin(), m_odds.teams.end(), m_heatHighlight) == m_odds.teams.end())
        m_heatHighlight.clear();
    clearPointShown();
    update();
}

void ChartWidget::clearPointShown()
{
    m_hover = {};
    m_heatHover = {};
    setToolTip(QString());
    emit pointShown(QString());
}

void ChartWidget::setCalibration(CalibrationDiagram diagram)
{
    m_diagram = std::move(diagram);
    m_calibration = true;
    m_heatMap = false;
    m_odds = {};
    m_data = {};
    m_layoutValid = false;
    clearPointShown();
    update();
}

const ChartLayout& ChartWidget::layout()
{
    if (!m_layoutValid) {
        // Measured with a text measurer rather than a painter, so hits work before the first
        // paint.
        m_layout = layoutChart(m_data, width(), height(), QtTextMeasurer(chartFont()));
        m_layoutValid = true;
    }
    return m_layout;
}

QImage ChartWidget::picture() const
{
    // The copy matches the screen's device pixels and uses its own text cache, leaving m_cache to
    // paintEvent.
    const qreal ratio = devicePixelRatioF();
    QImage image(QSize(qRound(width() * ratio), qRound(height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    Cp932TextCache cache;
    if (m_calibration)
        paintCalibration(painter, m_diagram, width(), height(), cache);
    else if (m_heatMap) {
        paintHeatMapOrNote(painter, cache);
        // A copy shows the highlight, not where the mouse happened to be.
        paintHeatMapMarks(painter, false);
    } else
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
    // While the odds are computing only this note is drawn, and no marks.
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
        paintHeatMapMarks(painter, true);
        return;
    }
    // Kept as the cached layout, so hitAt tests the positions just painted.
    m_layout = paintChart(painter, m_data, width(), height(), m_cache);
    m_layoutValid = true;
    // The point under the mouse, ringed in its team's colour.
    if (m_hover.series >= 0 && m_hover.series < static_cast<int>(m_layout.points.size())) {
        // The matchday's index in the series: matchday 5 with first matchday 3 is point 2. A
        // matchday before the first wraps to a huge size_t and fails the bound check.
        const size_t k = static_cast<size_t>(m_hover.matchday - m_data.firstMatchday);
        const auto& line = m_layout.points[m_hover.series];
        if (k < line.size()) {
            painter.setPen(QPen(toQColor(paletteColor(m_data.series[m_hover.series].colorIndex)), 2));
            painter.setBrush(Qt::white);
            painter.drawEllipse(QPoint(line[k].x, line[k].y), 4, 4);
        }
    }
}

HeatMapLayout ChartWidget::heatMapLayout() const
{
    // Recomputed on each call, not cached like the line chart's layout.
    return layoutHeatMap(m_odds, width(), height(), QtTextMeasurer(chartFont()));
}

HeatMapHit ChartWidget::heatMapHitAt(const QPoint& point) const
{
    if (!m_heatMap || m_computing)
        return {};
    return hitHeatMap(m_odds, heatMapLayout(), point.x(), point.y());
}

void ChartWidget::paintHeatMapMarks(QPainter& painter, bool withHover) const
{
    if (m_computing)
        return;
    const HeatMapLayout layout = heatMapLayout();
    const auto rowRect = [&](int team) {
        // Rows stack down from cells.top: team 2 with cellHeight 18 starts 36 pixels below it.
        const int top = layout.cells.top + team * layout.cellHeight;
        return QRect(QPoint(1, top), QPoint(layout.cells.right - 1, top + layout.cellHeight - 1));
    };
    const auto listed = std::find(m_odds.teams.begin(), m_odds.teams.end(), m_heatHighlight);
    if (!m_heatHighlight.empty() && listed != m_odds.teams.end()) {
        painter.setPen(QPen(toQColor(Colors::RedColor), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rowRect(static_cast<int>(listed - m_odds.teams.begin())));
    }
    if (withHover && m_heatHover.team >= 0 && m_heatHover.position > 0) {
        // Positions are 1-based: position 3 with cellWidth 20 and cells.left 100 starts at x 140.
        // The rectangle is inset one pixel on each side.
        const int left = layout.cells.left + (m_heatHover.position - 1) * layout.cellWidth;
        const int top = layout.cells.top + m_heatHover.team * layout.cellHeight;
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(left + 1, top + 1, layout.cellWidth - 2, layout.cellHeight - 2));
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
    if (m_heatMap) {
        const HeatMapHit hit = heatMapHitAt(event->position().toPoint());
        // An unchanged hit returns early, so the mouse can move within the same hit without a
        // signal or a repaint.
        if (hit == m_heatHover)
            return;
        m_heatHover = hit;
        const QString text = qs(heatMapHitText(m_odds, hit));
        setToolTip(text);
        emit pointShown(text);
        update();
        return;
    }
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
    if (m_heatMap) {
        // A click on a team's row highlights it; a second click, or one beside
        // the rows, clears the highlight.
        const HeatMapHit hit = heatMapHitAt(event->position().toPoint());
        const std::string team = hit.team >= 0 ? m_odds.teams[static_cast<size_t>(hit.team)] : std::string();
        m_heatHighlight = team == m_heatHighlight ? std::string() : team;
        update();
        return;
    }
    if (m_calibration)
        return;
    const ChartHit hit = hitAt(event->position().toPoint());
    const std::string team = hit.series >= 0 ? m_data.series[hit.series].team : std::string();
    m_data.highlightTeam = team == m_data.highlightTeam ? std::string() : team;
    // The layout is rebuilt with the new highlight on the next paint or hit test.
    m_layoutValid = false;
    update();
}

// Overridden without calling the base, so the second click of a pair does not reach
// mousePressEvent and only the first press toggles the highlight. A calibration diagram has no
// hits, since hitAt returns an empty one there.
void ChartWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_heatMap) {
        const HeatMapHit hit = heatMapHitAt(event->position().toPoint());
        if (hit.team >= 0)
            emit baseTeamChosen(m_odds.teams[static_cast<size_t>(hit.team)]);
        return;
    }
    const ChartHit hit = hitAt(event->position().toPoint());
    if (hit.series >= 0)
        emit baseTeamChosen(m_data.series[hit.series].team);
}

void ChartWidget::leaveEvent(QEvent* event)
{
    // Clears only when something was shown, sparing a signal and a repaint on every leave.
    if (m_hover.series >= 0 || m_heatHover.team >= 0) {
        m_hover = {};
        m_heatHover = {};
        emit pointShown(QString());
        update();
    }
    QWidget::leaveEvent(event);
}

} // namespace tabelix
