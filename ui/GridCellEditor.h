#pragma once

#include <QObject>
#include <QString>

#include <string>

class QFont;
class QLineEdit;

namespace tabelix {

class GridWidget;

// The line editor that edits one cell of a grid in place. The cell follows the
// editor as it is typed, so the grid's key hook reads what is shown; the text
// the cell had when editing began is kept for a cancel. Keys in the editor go
// to the grid first: Enter, Escape and the vertical moves end the edit, and
// every typed character passes the grid's key hook.
class GridCellEditor : public QObject {
    Q_OBJECT

public:
    explicit GridCellEditor(GridWidget& grid);

    bool isOpen() const { return m_open; }
    int col() const { return m_col; }
    int row() const { return m_row; }
    bool hasFocus() const;
    void setFont(const QFont& font);

    // Opens on the cell with the text, written into the cell at once; the
    // grid has checked that the cell may be edited and scrolled it into view.
    void open(int c, int r, const QString& text, bool selectAll);
    // Writes the editor's text into the cell and closes; true when the cell's
    // text changed. A cell the owner wrote meanwhile keeps the owner's text.
    bool commit();
    // Puts back the text the cell had when editing began and closes.
    void cancel();
    // Closes without writing, handing the focus back to the grid.
    void close();
    // Follows the cell's place in the viewport; hidden while it is not shown.
    void place();
    void insert(QChar ch);
    // After the owner handled a key: closes when the current cell moved away,
    // otherwise shows what the owner wrote into the cell.
    void followCell();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void create();

    GridWidget& m_grid;
    QLineEdit* m_line = nullptr; // a child of the grid's viewport, made on first use
    bool m_open = false;
    int m_col = -1;
    int m_row = -1;
    std::string m_original;
    std::string m_written; // what the editor last wrote into the cell
};

} // namespace tabelix
