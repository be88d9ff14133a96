/*
 * Shows a GridModel in a scroll area and turns mouse and keys into cursor moves, selections,
 * column resizing and cell edits. The scroll bars count cells, not pixels: the horizontal one
 * holds the first scrolling column from fixedCols, the vertical one the first row below header row
 * 0, mirrored in m_leftCol and m_topRow. visibleColumns and visibleRows lay out the fixed part and
 * then the scrolled part, and painting, hit testing and cellRect all use those spans. Moves go
 * through moveTo, which clamps, commits an open edit and scrolls the target into view; typed keys
 * reach the owner's key hook before the editor.
 */
#include "ui/GridWidget.h"

#include "ui/WidgetHelpers.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace tabelix {

namespace {

// How near a header line the pointer must be to drag it.
constexpr int ResizeGrip = 3;

// Keeps only the spans that reach into [from, to).
std::vector<GridSpan> within(std::vector<GridSpan> spans, int from, int to)
{
    // A span's trailing line pixel counts as part of it: start 10 and size 5 end at 15, so the
    // span is kept for from 15 and dropped for from 16; to is exclusive.
    std::erase_if(spans, [&](const GridSpan& s) { return s.end() + 1 <= from || s.start >= to; });
    return spans;
}

// Where a scrolling part of the grid must start so that cell `last` ends
// inside the room: from `first` on, one cell further while it does not fit.
// The fixed part takes `fixed` of the room; `size` gives a cell's width (or
// height), hidden cells having none. Columns and rows scroll alike.
template<typename Size> int firstShowing(int first, int last, int fixed, int room, Size size)
{
    // Each pass sums from first through last, and the loop stops at last even if that cell alone
    // does not fit; a target before first brings first back to it. Example: fixed 20, room 100,
    // widths 30, first 2, last 5: ends 144, 113, then 82, so the result is 4.
    first = std::min(first, last);
    auto endOf = [&](int from) {
        int end = fixed;
        for (int i = from; i <= last; ++i) {
            const int s = size(i);
            if (s > 0)
                end += s + 1;
        }
        return end;
    };
    while (first < last && endOf(first) > room)
        ++first;
    return first;
}

} // namespace

std::optional<CursorMove> cursorMoveForKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Left: return CursorMove::Left;
    case Qt::Key_Right: return CursorMove::Right;
    case Qt::Key_Up: return CursorMove::Up;
    case Qt::Key_Down: return CursorMove::Down;
    case Qt::Key_PageUp: return CursorMove::PageUp;
    case Qt::Key_PageDown: return CursorMove::PageDown;
    // Ctrl with Home or End goes to the grid's first or last cell; without Ctrl, to the row's
    // ends.
    case Qt::Key_Home: return ctrl ? CursorMove::GridStart : CursorMove::RowStart;
    case Qt::Key_End: return ctrl ? CursorMove::GridEnd : CursorMove::RowEnd;
    default: return std::nullopt;
    }
}

GridWidget::GridWidget(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_font(font())
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // paintEvent fills its whole area itself; mouse tracking lets the pointer change over column
    // lines with no button held.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    // A step of 1 moves by one cell.
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
}

GridWidget::~GridWidget() = default;

void GridWidget::setModel(GridModel* model)
{
    // An open edit is dropped, not committed, before the model changes.
    if (isEditing())
        cancelEditing();
    m_model = model;
    // Scrolling restarts at the first scrolling column and row 1; the range's far corner starts at
    // the current cell.
    m_leftCol = model ? model->fixedCols() : 0;
    m_topRow = 1;
    if (model) {
        m_extentCol = model->currentCol();
        m_extentRow = model->currentRow();
    }
    modelChanged();
}

void GridWidget::setCellPainter(CellPainter painter)
{
    m_cellPainter = std::move(painter);
    viewport()->update();
}

void GridWidget::setGridFont(const QFont& font)
{
    m_font = font;
    // The text cache is emptied with the font change, and the editor takes the same font.
    m_textCache.clear();
    setFont(font);
    m_editor.setFont(font);
    viewport()->update();
}

void GridWidget::setEditableColumns(std::set<int> columns)
{
    m_editableColumns = std::move(columns);
}

void GridWidget::refresh()
{
    // repaint paints at once, while update elsewhere waits for the event loop.
    viewport()->repaint();
}

void GridWidget::modelChanged()
{
    // Scroll ranges come first because they clamp m_leftCol and m_topRow, which place and painting
    // use; updateGeometry has layouts read sizeHint again, which follows the grid's full size.
    updateScrollBars();
    m_editor.place();
    viewport()->update();
    updateGeometry();
}

int GridWidget::fixedWidth() const
{
    if (!m_model)
        return 0;
    int width = 0;
    // Only shown fixed columns count: widths 40 and 0 give 41, as a hidden column adds no line.
    for (int c = 0; c < std::min(m_model->fixedCols(), m_model->colCount()); ++c) {
        const int w = m_model->colWidth(c);
        if (w > 0)
            width += w + 1;
    }
    return width;
}

int GridWidget::headerHeight() const
{
    // Row 0 alone is the header, as visibleRows also treats only row 0 as fixed.
    if (!m_model || m_model->rowCount() < 1)
        return 0;
    const int h = m_model->rowHeight(0);
    return h > 0 ? h + 1 : 0;
}

int GridWidget::maxLeftCol() const
{
    if (!m_model)
        return 0;
    const int first = m_model->fixedCols();
    const int room = viewport()->width() - fixedWidth();
    int used = 0;
    int col = m_model->colCount();
    // Walks back from the last column while widths plus lines fit beside the fixed part. Example:
    // room 100 and last three widths 40: two fit in 82, the third would make 123, so col stops at
    // colCount-2. When the last column alone does not fit, col stays at colCount and the min
    // returns the last column.
    while (col > first) {
        const int w = m_model->colWidth(col - 1);
        const int need = w > 0 ? w + 1 : 0;
        if (used + need > room)
            break;
        used += need;
        --col;
    }
    // The last column that does not fit starts the view, unless the rest fits.
    return std::max(first, std::min(col, m_model->colCount() - 1));
}

int GridWidget::maxTopRow() const
{
    if (!m_model)
        return 1;
    const int room = viewport()->height() - headerHeight();
    int used = 0;
    int row = m_model->rowCount();
    while (row > 1) {
        const int h = m_model->rowHeight(row - 1);
        const int need = h > 0 ? h + 1 : 0;
        if (used + need > room)
            break;
        used += need;
        --row;
    }
    // The same walk as maxLeftCol, for rows below the header, with row 1 the lowest result.
    return std::max(1, std::min(row, m_model->rowCount() - 1));
}

int GridWidget::fullyVisibleRows() const
{
    if (!m_model)
        return 1;
    // Counts rows from m_topRow whose whole height fits below the header, skipping hidden ones;
    // the result is at least 1, so a page step is never 0.
    int count = 0;
    int y = headerHeight();
    for (int r = m_topRow; r < m_model->rowCount(); ++r) {
        const int h = m_model->rowHeight(r);
        if (h <= 0)
            continue;
        if (y + h > viewport()->height())
            break;
        y += h + 1;
        ++count;
    }
    return std::max(count, 1);
}

void GridWidget::updateScrollBars()
{
    if (!m_model) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
        return;
    }
    // Records the laid-out revision so paintEvent can tell when counts or sizes changed without
    // modelChanged.
    m_layoutRevision = m_model->revision();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const int firstCol = m_model->fixedCols();
    // Setting a range clamps the bar's value, which is read back below.
    h->setRange(firstCol, maxLeftCol());
    v->setRange(1, maxTopRow());
    // The columns laid out from m_leftCol, less one because the last may be cut off at the right:
    // 5 spans make a page step of 4.
    const int shownCols = std::max<int>(
        1, layoutColumns(*m_model, m_leftCol, m_model->colCount(), fixedWidth(), viewport()->width()).size() - 1);
    h->setPageStep(shownCols);
    v->setPageStep(fullyVisibleRows());
    m_leftCol = h->value();
    m_topRow = v->value();
}

void GridWidget::clampScroll()
{
    if (!m_model)
        return;
    // Touches no scroll bar, so it can run inside paintEvent; the bars catch up in the queued
    // updateScrollBars.
    m_leftCol = std::clamp(m_leftCol, m_model->fixedCols(), std::max(m_model->fixedCols(), m_model->colCount()));
    m_topRow = std::clamp(m_topRow, 1, std::max(1, m_model->rowCount()));
}

void GridWidget::scrollTo(int leftCol, int topRow)
{
    horizontalScrollBar()->setValue(leftCol);
    verticalScrollBar()->setValue(topRow);
    // Read back from the bars, so a request past maxLeftCol or maxTopRow ends at that limit.
    m_leftCol = horizontalScrollBar()->value();
    m_topRow = verticalScrollBar()->value();
    m_editor.place();
    viewport()->update();
}

void GridWidget::scrollContentsBy(int, int)
{
    // The pixel deltas go unused: positions come from the bar values in cells, and the viewport is
    // repainted rather than scrolled.
    m_leftCol = horizontalScrollBar()->value();
    m_topRow = verticalScrollBar()->value();
    m_editor.place();
    viewport()->update();
}

void GridWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size changes the scroll limits and page steps.
    updateScrollBars();
    m_editor.place();
}

std::vector<GridSpan> GridWidget::visibleColumns() const
{
    // Needs a model; each caller here checks m_model first. Fixed columns start at x 0 and
    // scrolling ones at fixedWidth; both stop at the viewport width.
    const int width = viewport()->width();
    auto cols = layoutColumns(*m_model, 0, std::min(m_model->fixedCols(), m_model->colCount()), 0, width);
    const auto scrolling =
        layoutColumns(*m_model, std::max(m_leftCol, m_model->fixedCols()), m_model->colCount(), fixedWidth(), width);
    cols.insert(cols.end(), scrolling.begin(), scrolling.end());
    return cols;
}

std::vector<GridSpan> GridWidget::visibleRows() const
{
    const int height = viewport()->height();
    // min(1, rowCount) leaves the fixed part empty for a model with no rows.
    auto rows = layoutRows(*m_model, 0, std::min(1, m_model->rowCount()), 0, height);
    const auto scrolling = layoutRows(*m_model, std::max(m_topRow, 1), m_model->rowCount(), headerHeight(), height);
    rows.insert(rows.end(), scrolling.begin(), scrolling.end());
    return rows;
}

void GridWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    // Beyond the last cell the grid shows its own colour.
    painter.fillRect(area, toQColor(Colors::WindowColor));
    if (!m_model)
        return;
    if (m_layoutRevision != m_model->revision()) {
        // Counts or sizes may have changed without modelChanged(): paint what
        // is valid now and fix the scroll bars once this paint is over.
        clampScroll();
        m_layoutRevision = m_model->revision();
        // Runs from the event loop after this paint; m_layoutRevision is set now so that paints
        // before then do not queue it again.
        QMetaObject::invokeMethod(
            this,
            [this] {
                updateScrollBars();
                m_editor.place();
            },
            Qt::QueuedConnection);
    }
    // Only spans touching the exposed area are painted; right()+1 turns QRect's inclusive right
    // edge into an exclusive end.
    const auto cols = within(visibleColumns(), area.left(), area.right() + 1);
    const auto rows = within(visibleRows(), area.top(), area.bottom() + 1);
    // Focus on the editor counts as the grid's, so default cell drawing keeps its focused look
    // while editing.
    const bool focused = hasFocus() || m_editor.hasFocus();
    paintGridCells(painter, m_font, m_textCache, *m_model, cols, rows, m_cellPainter, focused, area.right() + 1);

    if (focused && !isEditing()) {
        // cellRect is empty when the current cell is off screen or hidden.
        const QRect focus = cellRect(m_model->currentCol(), m_model->currentRow());
        if (!focus.isEmpty()) {
            // A dotted rectangle that inverts what lies under it, so it shows on any colour.
            QPen pen(Qt::white, 0, Qt::DotLine);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            // Shrunk by one so the thin pen's outline covers the cell's own pixels, not its grid
            // lines.
            painter.drawRect(focus.adjusted(0, 0, -1, -1));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }
}

bool GridWidget::cellAt(const QPoint& pos, int& c, int& r) const
{
    if (!m_model)
        return false;
    // Example: a span at 10 of size 5 takes x 10 through 15; c and r change only when both a
    // column and a row are hit.
    const auto cols = visibleColumns();
    const auto rows = visibleRows();
    // A point on a grid line belongs to the cell before it.
    auto col = std::find_if(cols.begin(), cols.end(),
                            [&](const GridSpan& s) { return pos.x() >= s.start && pos.x() <= s.end(); });
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const GridSpan& s) { return pos.y() >= s.start && pos.y() <= s.end(); });
    if (col == cols.end() || row == rows.end())
        return false;
    c = col->index;
    r = row->index;
    return true;
}

QRect GridWidget::cellRect(int c, int r) const
{
    if (!m_model)
        return {};
    const auto cols = visibleColumns();
    const auto rows = visibleRows();
    auto col = std::find_if(cols.begin(), cols.end(), [&](const GridSpan& s) { return s.index == c; });
    auto row = std::find_if(rows.begin(), rows.end(), [&](const GridSpan& s) { return s.index == r; });
    if (col == cols.end() || row == rows.end())
        return {};
    // The rectangle leaves out the grid lines; it is empty for a column or row not laid out in the
    // viewport.
    return QRect(col->start, row->start, col->size, row->size);
}

void GridWidget::ensureVisible(int c, int r)
{
    if (!m_model)
        return;
    // A target in the fixed part leaves that axis alone; one before the view becomes the first
    // scrolling cell, and one beyond it scrolls just far enough.
    int left = m_leftCol;
    if (c >= m_model->fixedCols())
        left = firstShowing(left, c, fixedWidth(), viewport()->width(), [&](int i) { return m_model->colWidth(i); });
    int top = m_topRow;
    if (r >= 1)
        top = firstShowing(top, r, headerHeight(), viewport()->height(), [&](int i) { return m_model->rowHeight(i); });
    if (left != m_leftCol || top != m_topRow)
        scrollTo(left, top);
}

void GridWidget::setCurrentCell(int c, int r)
{
    moveTo(c, r, false, false);
}

void GridWidget::moveTo(int c, int r, bool extend, bool clicked)
{
    // Without a scrolling column and a row below the header there is no cell to move to.
    if (!m_model || m_model->colCount() <= m_model->fixedCols() || m_model->rowCount() <= 1)
        return;
    // Clamping keeps the target out of the fixed part.
    c = std::clamp(c, m_model->fixedCols(), m_model->colCount() - 1);
    r = std::clamp(r, 1, m_model->rowCount() - 1);
    // An open edit survives only a plain move onto its own cell.
    if (isEditing() && (extend || c != m_editor.col() || r != m_editor.row()))
        commitEditing();
    // The current cell stays as the anchor, and the selection spans it and the new far corner:
    // current (2,3) and target (1,5) give {1,3,2,5}. No currentCellChanged is sent.
    if (extend) {
        m_extentCol = c;
        m_extentRow = r;
        const int cc = m_model->currentCol();
        const int cr = m_model->currentRow();
        m_model->setSelection({ std::min(cc, c), std::min(cr, r), std::max(cc, c), std::max(cr, r) });
        ensureVisible(c, r);
        viewport()->update();
        return;
    }
    // Read before setCurrentCell; cellClicked is sent even when the cell stays the same.
    const bool changed = c != m_model->currentCol() || r != m_model->currentRow();
    m_model->setCurrentCell(c, r);
    m_extentCol = c;
    m_extentRow = r;
    ensureVisible(c, r);
    viewport()->update();
    if (changed)
        emit currentCellChanged(c, r);
    if (clicked)
        emit cellClicked(c, r);
}

// Columns of width 0 and rows of height 0 are skipped, as they cannot be seen.
int GridWidget::nextShownCol(int from, int step) const
{
    // Returns from when no shown column lies that way, so the cursor stays at the edge; passing
    // fixedCols()-1 or colCount as from makes the first or last scrolling column itself a
    // candidate.
    for (int c = from + step; c >= m_model->fixedCols() && c < m_model->colCount(); c += step) {
        if (m_model->colWidth(c) > 0)
            return c;
    }
    return from;
}

int GridWidget::nextShownRow(int from, int step) const
{
    // Likewise for rows, never reaching the header row.
    for (int r = from + step; r >= 1 && r < m_model->rowCount(); r += step) {
        if (m_model->rowHeight(r) > 0)
            return r;
    }
    return from;
}

void GridWidget::moveCursor(CursorMove move, bool extend)
{
    // Shift moves start from the range's far corner; plain moves start from the current cell.
    const int cc = extend ? m_extentCol : m_model->currentCol();
    const int cr = extend ? m_extentRow : m_model->currentRow();
    const int lastCol = m_model->colCount() - 1;
    const int lastRow = m_model->rowCount() - 1;
    int c = cc;
    int r = cr;
    switch (move) {
    case CursorMove::Left: c = nextShownCol(cc, -1); break;
    case CursorMove::Right: c = nextShownCol(cc, 1); break;
    case CursorMove::Up: r = nextShownRow(cr, -1); break;
    case CursorMove::Down: r = nextShownRow(cr, 1); break;
    case CursorMove::PageUp:
    case CursorMove::PageDown: {
        // The view scrolls by the page the cell moved, as far as it can.
        const int page = fullyVisibleRows();
        const int step = move == CursorMove::PageDown ? page : -page;
        // Example: 10 rows fit, row 5 is current and row 3 is on top: PageDown moves to row 15 and
        // asks for top row 13, clamped to maxTopRow; scrollTo comes after moveTo, so its top
        // overrides moveTo's ensureVisible.
        const int top = m_topRow + step;
        moveTo(cc, std::clamp(cr + step, 1, std::max(lastRow, 1)), extend, !extend);
        scrollTo(m_leftCol, std::clamp(top, 1, maxTopRow()));
        return;
    }
    case CursorMove::RowStart: c = nextShownCol(m_model->fixedCols() - 1, 1); break;
    case CursorMove::RowEnd: c = nextShownCol(lastCol + 1, -1); break;
    case CursorMove::GridStart:
        c = nextShownCol(m_model->fixedCols() - 1, 1);
        r = nextShownRow(0, 1);
        break;
    case CursorMove::GridEnd:
        c = nextShownCol(lastCol + 1, -1);
        r = nextShownRow(lastRow + 1, -1);
        break;
    }
    // A key that moves the current cell reports it as a click; one that moves
    // the range does not.
    moveTo(c, r, extend, !extend);
}

int GridWidget::columnEdgeAt(const QPoint& pos) const
{
    if (!m_model || pos.y() < 0 || pos.y() >= headerHeight())
        return -1;
    for (const GridSpan& col : visibleColumns()) {
        // Only within the header row's height; the first column whose line lies within ResizeGrip
        // pixels wins, fixed ones included.
        if (std::abs(pos.x() - col.end()) <= ResizeGrip)
            return col.index;
    }
    return -1;
}

void GridWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_model)
        return;
    const QPoint pos = event->position().toPoint();
    // Only the left button selects or resizes.
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const int edge = columnEdgeAt(pos);
    // A press on a header line starts a resize and commits any open edit; mouseMoveEvent then sets
    // the width.
    if (edge >= 0) {
        if (isEditing())
            commitEditing();
        m_resizeCol = edge;
        m_resizeStartX = pos.x();
        m_resizeStartWidth = m_model->colWidth(edge);
        return;
    }
    int c = 0;
    int r = 0;
    if (!cellAt(pos, c, r))
        return;
    // Fixed cells never become current; the owner is told instead.
    if (c < m_model->fixedCols() || r < GridModel::fixedRows()) {
        emit fixedCellClicked(c, r);
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // A Shift click extends the range and reports the unchanged current cell as clicked.
    if (extend) {
        moveTo(c, r, true, false);
        emit cellClicked(m_model->currentCol(), m_model->currentRow());
    } else {
        moveTo(c, r, false, true);
    }
    // Lets a drag with the button held grow the range until release.
    m_selecting = true;
}

void GridWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_model)
        return;
    const QPoint pos = event->position().toPoint();
    if (m_resizeCol >= 0) {
        // The width follows the drag distance and never goes below 0: start 50, press at x 100 and
        // pointer at 80 give 30; modelChanged keeps the scroll ranges in step.
        m_model->setColWidth(m_resizeCol, std::max(0, m_resizeStartWidth + pos.x() - m_resizeStartX));
        modelChanged();
        return;
    }
    if (m_selecting && (event->buttons() & Qt::LeftButton)) {
        // Past an edge of the scrolling part the range grows by one cell,
        // which scrolls it into view.
        int hitCol = m_extentCol;
        int hitRow = m_extentRow;
        const bool inside = cellAt(pos, hitCol, hitRow);
        int c = m_extentCol;
        int r = m_extentRow;
        if (pos.x() >= viewport()->width())
            c = m_extentCol + 1;
        else if (pos.x() < fixedWidth())
            c = m_extentCol - 1;
        else if (inside)
            c = hitCol;
        if (pos.y() >= viewport()->height())
            r = m_extentRow + 1;
        else if (pos.y() < headerHeight())
            r = m_extentRow - 1;
        else if (inside)
            r = hitRow;
        // moveTo clamps, so stepping past the last cell or into the fixed part stops at the edge.
        if (c != m_extentCol || r != m_extentRow)
            moveTo(c, r, true, false);
        return;
    }
    // With no drag, the pointer shape shows where a column line can be dragged.
    viewport()->setCursor(columnEdgeAt(pos) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void GridWidget::mouseReleaseEvent(QMouseEvent*)
{
    // Any button's release ends both a resize and a drag selection.
    m_resizeCol = -1;
    m_selecting = false;
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_model || event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    if (columnEdgeAt(pos) >= 0)
        return;
    int c = 0;
    int r = 0;
    if (!cellAt(pos, c, r))
        return;
    // Sent for fixed cells too. Editing also needs double-click editing switched on and the cell
    // to be current, which the press before a double click usually makes it.
    emit cellDoubleClicked(c, r);
    const bool fixed = c < m_model->fixedCols() || r < GridModel::fixedRows();
    if (m_editOnDoubleClick && !fixed && c == m_model->currentCol() && r == m_model->currentRow())
        startEditing();
}

void GridWidget::contextMenuEvent(QContextMenuEvent* event)
{
    emit contextMenuRequested(event->globalPos());
    event->accept();
}

void GridWidget::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Repainted because the focus rectangle and the focused look depend on focus.
    viewport()->update();
}

void GridWidget::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void GridWidget::keyPressEvent(QKeyEvent* event)
{
    if (!m_model) {
        // Ignored so the key goes on to the parent.
        event->ignore();
        return;
    }
    // Movement keys are handled before the hook, which never sees arrows, paging, Home or End.
    if (const auto move = cursorMoveForKey(event->key(), event->modifiers())) {
        moveCursor(*move, event->modifiers() & Qt::ShiftModifier);
        return;
    }
    const int c = m_model->currentCol();
    const int r = m_model->currentRow();
    switch (event->key()) {
    case Qt::Key_F2: startEditing(); return;
    // Return, Escape and Backspace reach the hook as carriage return, escape and backspace
    // characters, and its answer is unused; only Return also emits keyPressed.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_keyHook)
            m_keyHook(c, r, QChar(u'\r'));
        emit keyPressed(c, r, event->key());
        viewport()->update();
        return;
    case Qt::Key_Escape:
        if (m_keyHook)
            m_keyHook(c, r, QChar(27));
        return;
    case Qt::Key_Backspace:
        if (m_keyHook)
            m_keyHook(c, r, QChar(u'\b'));
        return;
    default: break;
    }
    const QString text = event->text();
    // Ctrl combinations and text that does not start with a printable character are left to
    // others.
    if ((event->modifiers() & Qt::ControlModifier) || text.isEmpty() || !text.front().isPrint()) {
        event->ignore();
        return;
    }
    // Each character is offered to the hook first; only what the hook refuses reaches the editor.
    for (QChar ch : text) {
        if (handleTypedChar(ch))
            continue;
        // Typing into an editable cell starts the editor with that character.
        if (m_editableColumns.count(m_model->currentCol()) && !isEditing())
            openEditor(QString(ch), false);
        else
            m_editor.insert(ch);
    }
}

bool GridWidget::handleTypedChar(QChar ch)
{
    if (!m_keyHook || !m_model)
        return false;
    const int c = m_model->currentCol();
    const int r = m_model->currentRow();
    // A false answer leaves the character to the editor; a true one makes the editor follow the
    // current cell and the view scroll to it.
    if (!m_keyHook(c, r, ch))
        return false;
    // The owner may have written cells or moved the current cell.
    m_editor.followCell();
    ensureVisible(m_model->currentCol(), m_model->currentRow());
    viewport()->update();
    return true;
}

bool GridWidget::canEdit(int c, int r) const
{
    // Only listed columns, outside the fixed columns and below the header.
    return m_editableColumns.count(c) && c >= m_model->fixedCols() && r >= 1;
}

void GridWidget::startEditing()
{
    if (!m_model || isEditing())
        return;
    const int c = m_model->currentCol();
    const int r = m_model->currentRow();
    // Opens with the cell's text selected, as for F2 and double click.
    if (canEdit(c, r))
        openEditor(qs(m_model->cell(c, r)), true);
}

// Typing passes the first character with selectAll false, so the edit starts from that character.
void GridWidget::openEditor(const QString& text, bool selectAll)
{
    const int c = m_model->currentCol();
    const int r = m_model->currentRow();
    if (!canEdit(c, r))
        return;
    ensureVisible(c, r);
    m_editor.open(c, r, text, selectAll);
}

void GridWidget::commitEditing()
{
    if (!isEditing())
        return;
    const int c = m_editor.col();
    const int r = m_editor.row();
    // The editor's cell is taken before committing; cellEdited follows only when commit returns
    // true.
    if (m_editor.commit())
        emit cellEdited(c, r);
}

void GridWidget::cancelEditing()
{
    m_editor.cancel();
}

void GridWidget::commitAndPressEnter(int key)
{
    // Acts as if Return were pressed after the edit: commit, then the hook and keyPressed for the
    // edited cell, then a scroll to the current cell, which the owner may have moved.
    const int c = m_editor.col();
    const int r = m_editor.row();
    commitEditing();
    if (m_keyHook)
        m_keyHook(c, r, QChar(u'\r'));
    emit keyPressed(c, r, key);
    ensureVisible(m_model->currentCol(), m_model->currentRow());
    viewport()->update();
}

QSize GridWidget::sizeHint() const
{
    if (!m_model)
        return QAbstractScrollArea::sizeHint();
    // Room for the whole grid plus the frame on both sides of each axis.
    const int frame = 2 * frameWidth();
    return QSize(fullGridWidth(*m_model) + frame, fullGridHeight(*m_model) + frame);
}

QSize GridWidget::minimumSizeHint() const
{
    return QSize(60, 40);
}

} // namespace tabelix
