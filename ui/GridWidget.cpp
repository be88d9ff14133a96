#include "ui/GridWidget.h"

#include "season/Cp932.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace tabelix {

namespace {

// How near a header line the pointer must be to drag it.
constexpr int ResizeGrip = 3;

std::string toCp932Text(const QString& text)
{
    return toCp932(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())));
}

QString toQString(const std::string& cp932)
{
    const std::u16string utf16 = toUtf16(cp932);
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

// Keeps only the spans that reach into [from, to).
std::vector<GridSpan> within(std::vector<GridSpan> spans, int from, int to)
{
    std::erase_if(spans, [&](const GridSpan& s) { return s.end() + 1 <= from || s.start >= to; });
    return spans;
}

} // namespace

GridWidget::GridWidget(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_font(font())
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
}

GridWidget::~GridWidget() = default;

void GridWidget::setModel(GridModel* model)
{
    if (isEditing())
        cancelEditing();
    m_model = model;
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
    m_textCache.clear();
    setFont(font);
    if (m_editor)
        m_editor->setFont(font);
    viewport()->update();
}

void GridWidget::setEditableColumns(std::set<int> columns)
{
    m_editableColumns = std::move(columns);
}

void GridWidget::refresh()
{
    viewport()->repaint();
}

void GridWidget::modelChanged()
{
    updateScrollBars();
    placeEditor();
    viewport()->update();
    updateGeometry();
}

int GridWidget::fixedWidth() const
{
    if (!m_model)
        return 0;
    int width = 0;
    for (int c = 0; c < std::min(m_model->fixedCols(), m_model->colCount()); ++c) {
        const int w = m_model->colWidth(c);
        if (w > 0)
            width += w + 1;
    }
    return width;
}

int GridWidget::headerHeight() const
{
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
    return std::max(1, std::min(row, m_model->rowCount() - 1));
}

int GridWidget::fullyVisibleRows() const
{
    if (!m_model)
        return 1;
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
    m_layoutRevision = m_model->revision();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const int firstCol = m_model->fixedCols();
    h->setRange(firstCol, maxLeftCol());
    v->setRange(1, maxTopRow());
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
    m_leftCol = std::clamp(m_leftCol, m_model->fixedCols(), std::max(m_model->fixedCols(), m_model->colCount()));
    m_topRow = std::clamp(m_topRow, 1, std::max(1, m_model->rowCount()));
}

void GridWidget::scrollTo(int leftCol, int topRow)
{
    horizontalScrollBar()->setValue(leftCol);
    verticalScrollBar()->setValue(topRow);
    m_leftCol = horizontalScrollBar()->value();
    m_topRow = verticalScrollBar()->value();
    placeEditor();
    viewport()->update();
}

void GridWidget::scrollContentsBy(int, int)
{
    m_leftCol = horizontalScrollBar()->value();
    m_topRow = verticalScrollBar()->value();
    placeEditor();
    viewport()->update();
}

void GridWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    placeEditor();
}

std::vector<GridSpan> GridWidget::visibleColumns() const
{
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
    painter.fillRect(area, toQColor(Colors::clWindow));
    if (!m_model)
        return;
    if (m_layoutRevision != m_model->revision()) {
        // Counts or sizes may have changed without modelChanged(): paint what
        // is valid now and fix the scroll bars once this paint is over.
        clampScroll();
        m_layoutRevision = m_model->revision();
        QMetaObject::invokeMethod(
            this,
            [this] {
                updateScrollBars();
                placeEditor();
            },
            Qt::QueuedConnection);
    }
    const auto cols = within(visibleColumns(), area.left(), area.right() + 1);
    const auto rows = within(visibleRows(), area.top(), area.bottom() + 1);
    const bool focused = hasFocus() || (m_editor && m_editor->hasFocus());
    paintGridCells(painter, m_font, m_textCache, *m_model, cols, rows, m_cellPainter, focused);

    if (focused && !isEditing()) {
        const QRect focus = cellRect(m_model->currentCol(), m_model->currentRow());
        if (!focus.isEmpty()) {
            // A dotted rectangle that inverts what lies under it, so it shows on any colour.
            QPen pen(Qt::white, 0, Qt::DotLine);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter.drawRect(focus.adjusted(0, 0, -1, -1));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }
}

bool GridWidget::cellAt(const QPoint& pos, int& c, int& r) const
{
    if (!m_model)
        return false;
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
    return QRect(col->start, row->start, col->size, row->size);
}

void GridWidget::ensureVisible(int c, int r)
{
    if (!m_model)
        return;
    int left = m_leftCol;
    if (c >= m_model->fixedCols()) {
        if (c < left)
            left = c;
        const int room = viewport()->width();
        auto endOf = [&](int from) {
            int x = fixedWidth();
            for (int i = from; i <= c; ++i) {
                const int w = m_model->colWidth(i);
                if (w > 0)
                    x += w + 1;
            }
            return x;
        };
        while (left < c && endOf(left) > room)
            ++left;
    }
    int top = m_topRow;
    if (r >= 1) {
        if (r < top)
            top = r;
        const int room = viewport()->height();
        auto endOf = [&](int from) {
            int y = headerHeight();
            for (int i = from; i <= r; ++i) {
                const int h = m_model->rowHeight(i);
                if (h > 0)
                    y += h + 1;
            }
            return y;
        };
        while (top < r && endOf(top) > room)
            ++top;
    }
    if (left != m_leftCol || top != m_topRow)
        scrollTo(left, top);
}

void GridWidget::setCurrentCell(int c, int r)
{
    moveTo(c, r, false, false);
}

void GridWidget::moveTo(int c, int r, bool extend, bool clicked)
{
    if (!m_model || m_model->colCount() <= m_model->fixedCols() || m_model->rowCount() <= 1)
        return;
    c = std::clamp(c, m_model->fixedCols(), m_model->colCount() - 1);
    r = std::clamp(r, 1, m_model->rowCount() - 1);
    if (isEditing() && (extend || c != m_editCol || r != m_editRow))
        commitEditing();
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

int GridWidget::columnEdgeAt(const QPoint& pos) const
{
    if (!m_model || pos.y() < 0 || pos.y() >= headerHeight())
        return -1;
    for (const GridSpan& col : visibleColumns()) {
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
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const int edge = columnEdgeAt(pos);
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
    if (c < m_model->fixedCols() || r < GridModel::fixedRows()) {
        emit fixedCellClicked(c, r);
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    if (extend) {
        moveTo(c, r, true, false);
        emit cellClicked(m_model->currentCol(), m_model->currentRow());
    } else {
        moveTo(c, r, false, true);
    }
    m_selecting = true;
}

void GridWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_model)
        return;
    const QPoint pos = event->position().toPoint();
    if (m_resizeCol >= 0) {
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
        if (c != m_extentCol || r != m_extentRow)
            moveTo(c, r, true, false);
        return;
    }
    viewport()->setCursor(columnEdgeAt(pos) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void GridWidget::mouseReleaseEvent(QMouseEvent*)
{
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
        event->ignore();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int cc = extend ? m_extentCol : m_model->currentCol();
    const int cr = extend ? m_extentRow : m_model->currentRow();
    const int firstCol = m_model->fixedCols();
    const int lastCol = m_model->colCount() - 1;
    const int lastRow = m_model->rowCount() - 1;
    // Columns of width 0 are skipped, as they cannot be seen.
    auto nextCol = [&](int from, int step) {
        for (int c = from + step; c >= firstCol && c <= lastCol; c += step) {
            if (m_model->colWidth(c) > 0)
                return c;
        }
        return from;
    };
    auto nextRow = [&](int from, int step) {
        for (int r = from + step; r >= 1 && r <= lastRow; r += step) {
            if (m_model->rowHeight(r) > 0)
                return r;
        }
        return from;
    };
    switch (event->key()) {
    case Qt::Key_Left: moveTo(nextCol(cc, -1), cr, extend, !extend); return;
    case Qt::Key_Right: moveTo(nextCol(cc, 1), cr, extend, !extend); return;
    case Qt::Key_Up: moveTo(cc, nextRow(cr, -1), extend, !extend); return;
    case Qt::Key_Down: moveTo(cc, nextRow(cr, 1), extend, !extend); return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int page = fullyVisibleRows();
        const int step = event->key() == Qt::Key_PageDown ? page : -page;
        const int top = m_topRow + step;
        moveTo(cc, std::clamp(cr + step, 1, std::max(lastRow, 1)), extend, !extend);
        scrollTo(m_leftCol, std::clamp(top, 1, maxTopRow()));
        return;
    }
    case Qt::Key_Home: moveTo(nextCol(firstCol - 1, 1), ctrl ? nextRow(0, 1) : cr, extend, !extend); return;
    case Qt::Key_End: moveTo(nextCol(lastCol + 1, -1), ctrl ? nextRow(lastRow + 1, -1) : cr, extend, !extend); return;
    case Qt::Key_F2: startEditing(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int c = m_model->currentCol();
        const int r = m_model->currentRow();
        if (m_keyHook)
            m_keyHook(c, r, QChar(u'\r'));
        emit keyPressed(c, r, event->key());
        viewport()->update();
        return;
    }
    case Qt::Key_Escape:
        if (m_keyHook)
            m_keyHook(m_model->currentCol(), m_model->currentRow(), QChar(27));
        return;
    case Qt::Key_Backspace:
        if (m_keyHook)
            m_keyHook(m_model->currentCol(), m_model->currentRow(), QChar(u'\b'));
        return;
    default: break;
    }
    const QString text = event->text();
    if (ctrl || text.isEmpty() || !text.front().isPrint()) {
        event->ignore();
        return;
    }
    for (QChar ch : text) {
        if (handleTypedChar(ch))
            continue;
        // Typing into an editable cell starts the editor with that character.
        const int c = m_model->currentCol();
        if (m_editableColumns.count(c) && !isEditing())
            openEditor(QString(ch), false);
        else if (isEditing())
            m_editor->insert(QString(ch));
    }
}

bool GridWidget::handleTypedChar(QChar ch)
{
    if (!m_keyHook || !m_model)
        return false;
    const int c = m_model->currentCol();
    const int r = m_model->currentRow();
    if (!m_keyHook(c, r, ch))
        return false;
    // The owner may have written cells or moved the current cell.
    if (isEditing()) {
        if (m_model->currentCol() != m_editCol || m_model->currentRow() != m_editRow) {
            closeEditor();
        } else {
            m_editWritten = m_model->cell(m_editCol, m_editRow);
            const QString shown = toQString(m_editWritten);
            if (shown != m_editor->text())
                m_editor->setText(shown);
        }
    }
    ensureVisible(m_model->currentCol(), m_model->currentRow());
    viewport()->update();
    return true;
}

void GridWidget::startEditing()
{
    if (!m_model || isEditing())
        return;
    const int c = m_model->currentCol();
    const int r = m_model->currentRow();
    if (!m_editableColumns.count(c) || c < m_model->fixedCols() || r < 1)
        return;
    openEditor(toQString(m_model->cell(c, r)), true);
}

void GridWidget::openEditor(const QString& text, bool selectAll)
{
    const int c = m_model->currentCol();
    const int r = m_model->currentRow();
    if (!m_editableColumns.count(c) || c < m_model->fixedCols() || r < 1)
        return;
    if (!m_editor) {
        m_editor = new QLineEdit(viewport());
        m_editor->setFrame(false);
        m_editor->hide();
        m_editor->installEventFilter(this);
        connect(m_editor, &QLineEdit::textEdited, this, [this](const QString& edited) {
            // The cell follows the editor as it is typed, so the key hook
            // reads what is shown.
            if (m_model && m_editing) {
                m_editWritten = toCp932Text(edited);
                m_model->setCell(m_editCol, m_editRow, m_editWritten);
            }
        });
    }
    ensureVisible(c, r);
    m_editCol = c;
    m_editRow = r;
    m_editOriginal = m_model->cell(c, r);
    m_editing = true;
    m_editor->setFont(m_font);
    m_editor->setText(text);
    if (selectAll)
        m_editor->selectAll();
    else
        m_editor->end(false);
    m_editWritten = toCp932Text(text);
    m_model->setCell(c, r, m_editWritten);
    placeEditor();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
}

void GridWidget::placeEditor()
{
    if (!isEditing())
        return;
    const QRect rect = cellRect(m_editCol, m_editRow);
    if (rect.isEmpty()) {
        m_editor->hide();
        return;
    }
    m_editor->setGeometry(rect);
    if (!m_editor->isVisible())
        m_editor->show();
}

void GridWidget::closeEditor()
{
    if (!m_editor || !m_editing)
        return;
    m_editing = false;
    const bool hadFocus = m_editor->hasFocus();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    m_editor->hide();
    viewport()->update();
}

void GridWidget::commitEditing()
{
    if (!isEditing())
        return;
    const int c = m_editCol;
    const int r = m_editRow;
    // When the owner wrote the cell while the editor was open (a key hook
    // that enters a result), its text wins over the editor's.
    if (m_model->cell(c, r) != m_editWritten) {
        closeEditor();
        return;
    }
    std::string text = toCp932Text(m_editor->text());
    const bool changed = text != m_editOriginal;
    m_model->setCell(c, r, std::move(text));
    closeEditor();
    if (changed)
        emit cellEdited(c, r);
}

void GridWidget::cancelEditing()
{
    if (!isEditing())
        return;
    m_model->setCell(m_editCol, m_editRow, m_editOriginal);
    closeEditor();
}

bool GridWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor || !m_editing)
        return QAbstractScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const int c = m_editCol;
            const int r = m_editRow;
            commitEditing();
            if (m_keyHook)
                m_keyHook(c, r, QChar(u'\r'));
            emit keyPressed(c, r, key->key());
            ensureVisible(m_model->currentCol(), m_model->currentRow());
            viewport()->update();
            return true;
        }
        case Qt::Key_Escape: cancelEditing(); return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            commitEditing();
            keyPressEvent(key);
            return true;
        case Qt::Key_Backspace: return handleTypedChar(QChar(u'\b'));
        default: break;
        }
        const QString text = key->text();
        if (text.isEmpty() || !text.front().isPrint() || (key->modifiers() & Qt::ControlModifier))
            return false;
        bool swallowed = false;
        for (QChar ch : text) {
            if (handleTypedChar(ch))
                swallowed = true;
        }
        return swallowed;
    }
    case QEvent::InputMethod: {
        // Characters composed by an input method pass the hook too.
        auto* input = static_cast<QInputMethodEvent*>(event);
        bool swallowed = false;
        for (QChar ch : input->commitString()) {
            if (handleTypedChar(ch))
                swallowed = true;
        }
        return swallowed;
    }
    case QEvent::FocusOut: {
        auto* focus = static_cast<QFocusEvent*>(event);
        if (focus->reason() != Qt::PopupFocusReason && focus->reason() != Qt::ActiveWindowFocusReason)
            commitEditing();
        return false;
    }
    default: return false;
    }
}

QSize GridWidget::sizeHint() const
{
    if (!m_model)
        return QAbstractScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return QSize(fullGridWidth(*m_model) + frame, fullGridHeight(*m_model) + frame);
}

QSize GridWidget::minimumSizeHint() const
{
    return QSize(60, 40);
}

} // namespace tabelix
