#pragma once

#include "views/Canvas.h"
#include "views/GridModel.h"

#include <QFont>

#include <functional>
#include <limits>
#include <vector>

class QPainter;

namespace tabelix {

class Cp932TextCache;

// Paints one cell: the platform's default drawing, then the view's rules.
using CellPainter = std::function<void(int c, int r, const Rect& rect, Canvas& canvas)>;

// One shown column or row: its index in the model, where it starts and its
// size in pixels. A one-pixel grid line follows every shown cell; columns and
// rows of size 0 are not shown at all.
struct GridSpan {
    int index = 0;
    int start = 0;
    int size = 0;

    int end() const { return start + size; }
};

// The grid line colours of the classic string grid.
constexpr Color FixedLineColor = Colors::BlackColor;
constexpr Color NormalLineColor = Colors::SilverColor;

// Lays out columns [first, last) (or rows) from `start`, stopping once a span
// starts at or beyond `limit`.
std::vector<GridSpan> layoutColumns(const GridModel& model, int first, int last, int start, int limit);
std::vector<GridSpan> layoutRows(const GridModel& model, int first, int last, int start, int limit);

// The pixel size of the whole grid with its lines, as a picture shows it.
int fullGridWidth(const GridModel& model);
int fullGridHeight(const GridModel& model);

// Paints the cells of the given columns and rows: the grid lines first, then
// every cell through the painter (the default drawing when it is empty), with
// the canvas pen at width 1 at the start, as the classic grid leaves it.
// Nothing shows right of visibleRight (the painted area's right edge).
void paintGridCells(QPainter& painter, const QFont& font, Cp932TextCache& cache, const GridModel& model,
                    const std::vector<GridSpan>& cols, const std::vector<GridSpan>& rows,
                    const CellPainter& cellPainter, bool focused, int visibleRight = std::numeric_limits<int>::max());

} // namespace tabelix
