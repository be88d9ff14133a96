#pragma once

#include "RecordingNotifier.h"
#include "season/AtomicFile.h"
#include "ui/GridFont.h"
#include "ui/GridWidget.h"
#include "ui/QtCanvas.h"
#include "views/CellRenderer.h"
#include "views/ViewProtocol.h"
#include "window/WindowCore.h"

#include <QImage>

#include <string>

namespace tabelix::bench {

// The main window's core with its grid 1 on a grid widget of the window's
// size, without a window: what the paint benchmarks show views on. Make the
// application first (ensureApplication).
struct BenchWindow {
    QFont font = gridFont();
    QtTextMeasurer measurer { font };
    test::RecordingNotifier notifier;
    WindowCore core { notifier, measurer, defaultFileWriter() };
    WindowModel& state = core.view();
    ViewContext ctx = core.context();
    GridWidget widget;
    QImage target { 907, 650, QImage::Format_RGB32 };

    BenchWindow() = default;
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    // Builds a table (code page 932) as the window does and puts grid 1 on
    // the widget; false when the table does not build.
    bool load(const std::string& table)
    {
        state.fontUnit = fontUnit(font);
        if (core.showTable(table) != 0)
            return false;
        widget.setGridFont(font);
        widget.setModel(&state.slot(GridIndex::First).grid);
        widget.setCellPainter([this](int c, int r, const Rect& rect, Canvas& canvas) {
            drawGridCellForGrid(state, GridIndex::First, c, r, rect, canvas);
        });
        widget.resize(target.size());
        return true;
    }

    // Sets up and fills a view, as a menu command does, and tells the widget.
    void show(int view)
    {
        showView(ctx, view);
        widget.modelChanged();
    }

    void paint() { widget.viewport()->render(&target); }
};

} // namespace tabelix::bench
