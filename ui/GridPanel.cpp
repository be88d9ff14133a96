/*
 * Builds one grid's panel in a vertical layout with no margins or spacing: a title bar frame whose
 * marker and title labels are placed by hand, then the grid, then a hidden chart; the grid and the
 * chart stretch alike. renderGrid passes model changes to the grid only when the model's revision
 * moves.
 */
#include "ui/GridPanel.h"

#include "ui/ChartWidget.h"
#include "ui/GridFont.h"
#include "ui/GridWidget.h"
#include "ui/ObjectNames.h"
#include "ui/WidgetHelpers.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace tabelix {

GridPanel::GridPanel(int gridNo, QWidget* parent)
    : QWidget(parent)
    , m_gridNo(gridNo)
{
    setObjectName(objectNames::gridPanel(gridNo));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_titleBar = new QFrame(this);
    m_titleBar->setObjectName(objectNames::gridTitleBar(gridNo));
    m_marker = makeLabel(m_titleBar, QStringLiteral("<%1>").arg(gridNo), designFont(QStringLiteral("メイリオ"), 15));
    m_marker->setObjectName(objectNames::gridMarker(gridNo));
    m_title = makeLabel(m_titleBar, QString(), designFont(QStringLiteral("メイリオ"), TitlePixels));
    m_title->setObjectName(objectNames::gridTitle(gridNo));
    stack->addWidget(m_titleBar);
    m_grid = new GridWidget(this);
    m_grid->setObjectName(objectNames::grid(gridNo));
    stack->addWidget(m_grid, 1);
    // A chart may stand in the grid's place; it takes the panel's size, never asks for one.
    m_chart = new ChartWidget(this);
    m_chart->setObjectName(objectNames::chartInPlace(gridNo));
    m_chart->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_chart->setMinimumSize(1, 1);
    m_chart->hide();
    stack->addWidget(m_chart, 1);
}

void GridPanel::addAtTop(QWidget* part)
{
    // Assumes the layout is the one made in the constructor; the part goes after the chart,
    // aligned to the top.
    static_cast<QVBoxLayout*>(layout())->addWidget(part, 0, Qt::AlignTop);
}

void GridPanel::layOutTitle(const QFont& titleFont)
{
    m_title->setFont(titleFont);
    m_title->adjustSize();
    m_marker->adjustSize();
    // The title sits at y 1, the marker at x 10 on the same y, and the title then moves 15 pixels
    // past the marker's end: a 30-pixel marker puts the title at x 55.
    m_title->move(m_title->x(), 1);
    m_marker->move(10, m_title->y());
    m_title->move(m_marker->x() + m_marker->width() + 15, m_title->y());
}

void GridPanel::renderTitle(Color barColor, const LabelState& title)
{
    setBackground(m_titleBar, barColor);
    renderLabel(m_title, title, TitlePixels);
    m_title->adjustSize();
}

void GridPanel::renderGrid(const GridModel& model, bool scrollHome)
{
    // The revision starts at ~0UL, so the first call notifies the grid unless the model's revision
    // is that value.
    if (model.revision() != m_renderedRevision) {
        m_renderedRevision = model.revision();
        m_grid->modelChanged();
    }
    if (scrollHome)
        m_grid->scrollTo(model.fixedCols(), m_grid->topRow());
}

void GridPanel::setChartTitle(const QString& title)
{
    m_title->setText(title);
    m_title->adjustSize();
}

} // namespace tabelix
