#pragma once

#include "views/Color.h"
#include "views/WindowModel.h"

#include <QWidget>

class QFrame;
class QLabel;

namespace tabelix {

class ChartWidget;
class GridWidget;

// One grid of the main window: its title bar with the marker "<N>" and the
// title, the grid, and the chart that may stand in the grid's place.
class GridPanel : public QWidget {
    Q_OBJECT

public:
    // Pixel size of the title as designed; the views may give another.
    static constexpr int TitlePixels = 16;

    GridPanel(int gridNo, QWidget* parent);

    int gridNo() const { return m_gridNo; }
    QFrame* titleBar() const { return m_titleBar; }
    QLabel* title() const { return m_title; }
    GridWidget* grid() const { return m_grid; }
    ChartWidget* chart() const { return m_chart; }

    // A part that stands at the top of the panel, below the others, when shown.
    void addAtTop(QWidget* part);
    // The marker and the title on one line in `titleFont`, the bar as high as the title.
    void layOutTitle(const QFont& titleFont);
    // The title bar as the view state has it.
    void renderTitle(Color barColor, const LabelState& title);
    // The grid's model changed when its revision did: only then is it painted
    // again, as every paint makes its view the current one.
    void renderGrid(const GridModel& model, bool scrollHome);
    // The title of a chart standing in the grid's place.
    void setChartTitle(const QString& title);

private:
    int m_gridNo;
    QFrame* m_titleBar = nullptr;
    QLabel* m_marker = nullptr;
    QLabel* m_title = nullptr;
    GridWidget* m_grid = nullptr;
    ChartWidget* m_chart = nullptr;
    unsigned long m_renderedRevision = ~0UL;
};

} // namespace tabelix
