#pragma once

#include "ui/GridCellEditor.h"
#include "ui/GridPainter.h"
#include "ui/QtCanvas.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QPoint>

#include <functional>
#include <optional>
#include <set>

namespace tabelix {

// Where a key moves the current cell (or, with Shift, the far corner of the
// selected range). Arrows, Home and End step over hidden columns and rows;
// a page is the number of rows fully shown.
enum class CursorMove {
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    RowStart, // first column, same row
    RowEnd, // last column, same row
    GridStart, // first column of the first row
    GridEnd, // last column of the last row
};

// The move a key makes, if it is a moving key.
std::optional<CursorMove> cursorMoveForKey(int key, Qt::KeyboardModifiers modifiers);

// A classic string grid over a GridModel (not owned): fixed columns and the
// header row stay while the rest scrolls by whole cells; every visible cell is
// painted by the cell painter, then the focus rectangle of the current cell.
// Mouse and keyboard move the current cell and the selected range, which the
// model keeps. Chosen columns can be edited in place.
class GridWidget : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Sees every typed character before the cell editor does, Enter as '\r'
    // and Backspace as '\b'; returns true when it has handled the character.
    using KeyHook = std::function<bool(int c, int r, QChar ch)>;

    explicit GridWidget(QWidget* parent = nullptr);
    ~GridWidget() override;

    void setModel(GridModel* model);
    GridModel* model() const { return m_model; }

    void setCellPainter(CellPainter painter);
    void setGridFont(const QFont& font);
    const QFont& gridFont() const { return m_font; }

    void setEditableColumns(std::set<int> columns);
    const std::set<int>& editableColumns() const { return m_editableColumns; }
    // Whether a double-click on an editable cell opens the editor (off by
    // default: the owner may give double-clicks a meaning of its own).
    void setEditOnDoubleClick(bool on) { m_editOnDoubleClick = on; }
    void setKeyHook(KeyHook hook) { m_keyHook = std::move(hook); }

    bool isEditing() const { return m_editor.isOpen(); }
    // Opens the editor on the current cell if its column is editable.
    void startEditing();
    // Writes the editor's text into the cell and closes the editor; a cell the
    // owner wrote meanwhile keeps the owner's text.
    void commitEditing();
    // Puts back the text the cell had when editing began and closes the editor.
    void cancelEditing();

    // Repaints now, after cell texts or colours changed.
    void refresh();
    // Lays out again after counts, widths or heights changed, then repaints.
    void modelChanged();

    // The current cell, moved as a click would (clamped to the scrolling
    // cells) and scrolled into view.
    void setCurrentCell(int c, int r);

    // First scrolling column and row shown.
    int leftCol() const { return m_leftCol; }
    int topRow() const { return m_topRow; }
    void scrollTo(int leftCol, int topRow);

    // The cell at a point of the viewport; false when none is there.
    bool cellAt(const QPoint& pos, int& c, int& r) const;
    // The rectangle of a cell in the viewport, empty when it is not shown.
    QRect cellRect(int c, int r) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A press on a scrolling cell, or the current cell moved by a key (the
    // classic grid reports both as a click).
    void cellClicked(int c, int r);
    void cellDoubleClicked(int c, int r);
    void fixedCellClicked(int c, int r);
    void contextMenuRequested(const QPoint& globalPos);
    void currentCellChanged(int c, int r);
    void cellEdited(int c, int r);
    // Enter pressed on a cell, after the key hook and any editor commit.
    void keyPressed(int c, int r, int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The editor hands its keys back to the grid.
    friend class GridCellEditor;

    int fixedWidth() const;
    int headerHeight() const;
    int maxLeftCol() const;
    int maxTopRow() const;
    int fullyVisibleRows() const;
    void updateScrollBars();
    void clampScroll();
    void ensureVisible(int c, int r);
    // Moves the current cell; with extend, moves the far corner of the range
    // instead while the current cell stays.
    void moveTo(int c, int r, bool extend, bool clicked);
    void moveCursor(CursorMove move, bool extend);
    // The nearest shown column (row) from `from` in the direction of `step`;
    // `from` itself when there is none.
    int nextShownCol(int from, int step) const;
    int nextShownRow(int from, int step) const;
    int columnEdgeAt(const QPoint& pos) const;
    bool handleTypedChar(QChar ch);
    bool canEdit(int c, int r) const;
    void openEditor(const QString& text, bool selectAll);
    // Enter in the editor: the edit is written, then the key goes on as Enter
    // on the cell does.
    void commitAndPressEnter(int key);
    std::vector<GridSpan> visibleColumns() const;
    std::vector<GridSpan> visibleRows() const;

    GridModel* m_model = nullptr;
    CellPainter m_cellPainter;
    QFont m_font;
    Cp932TextCache m_textCache;
    int m_leftCol = 1;
    int m_topRow = 1;
    unsigned long m_layoutRevision = ~0UL;

    // The far corner of the selected range, where keys with Shift move.
    int m_extentCol = 1;
    int m_extentRow = 1;
    bool m_selecting = false;
    int m_resizeCol = -1;
    int m_resizeStartX = 0;
    int m_resizeStartWidth = 0;

    std::set<int> m_editableColumns;
    bool m_editOnDoubleClick = false;
    KeyHook m_keyHook;
    GridCellEditor m_editor { *this };
};

} // namespace tabelix
