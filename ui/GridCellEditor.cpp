/*
 * Keeps one QLineEdit over the cell being edited. It is created on first open as a child of the
 * grid's viewport, and each edit is written straight into the grid model. open records the cell's
 * original text and the text last written; commit uses that written text to tell an owner's write
 * from its own, and cancel restores the original. The event filter hands keys and composed input
 * to the grid's handlers before the line edit sees them. place keeps the editor over its cell as
 * the viewport scrolls, and followCell resynchronises after the grid has handled a key.
 */
#include "ui/GridCellEditor.h"

#include "ui/GridWidget.h"
#include "ui/WidgetHelpers.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace tabelix {

GridCellEditor::GridCellEditor(GridWidget& grid)
    : m_grid(grid)
{ }

bool GridCellEditor::hasFocus() const
{
    return m_line && m_line->hasFocus();
}

void GridCellEditor::setFont(const QFont& font)
{
    if (m_line)
        m_line->setFont(font);
}

void GridCellEditor::create()
{
    m_line = new QLineEdit(m_grid.viewport());
    m_line->setFrame(false);
    m_line->hide();
    // The filter lets the grid see keys first.
    m_line->installEventFilter(this);
    connect(m_line, &QLineEdit::textEdited, this, [this](const QString& edited) {
        // The cell follows the editor as it is typed, so the key hook reads
        // what is shown.
        if (m_grid.model() && m_open) {
            // m_written tracks the editor's own write, so commit can tell it apart from one made
            // by the owner.
            m_written = cp932(edited);
            m_grid.model()->setCell(m_col, m_row, m_written);
        }
    });
}

void GridCellEditor::open(int c, int r, const QString& text, bool selectAll)
{
    if (!m_line)
        create();
    // The model is dereferenced unchecked, so the grid must have one before opening.
    GridModel& model = *m_grid.model();
    m_col = c;
    m_row = r;
    // Read before setCell overwrites it; cancel restores this value.
    m_original = model.cell(c, r);
    m_open = true;
    m_line->setFont(m_grid.gridFont());
    m_line->setText(text);
    if (selectAll)
        m_line->selectAll();
    else
        m_line->end(false);
    m_written = cp932(text);
    // The opening text goes into the cell at once. For example, a cell holding "1" opened with "3"
    // shows "3" immediately, while "1" waits for a cancel.
    model.setCell(c, r, m_written);
    place();
    m_line->show();
    m_line->setFocus(Qt::OtherFocusReason);
}

void GridCellEditor::place()
{
    if (!m_open)
        return;
    const QRect rect = m_grid.cellRect(m_col, m_row);
    // An empty rect means the cell has scrolled out of view. The editor hides but stays open, and
    // reappears when place is called again.
    if (rect.isEmpty()) {
        m_line->hide();
        return;
    }
    m_line->setGeometry(rect);
    if (!m_line->isVisible())
        m_line->show();
}

void GridCellEditor::close()
{
    if (!m_open)
        return;
    m_open = false;
    // Focus goes back to the grid only if the editor held it, so focus that has already moved
    // elsewhere stays where it is.
    if (m_line->hasFocus())
        m_grid.setFocus(Qt::OtherFocusReason);
    m_line->hide();
    m_grid.viewport()->update();
}

bool GridCellEditor::commit()
{
    if (!m_open)
        return false;
    GridModel& model = *m_grid.model();
    // When the owner wrote the cell while the editor was open (a key hook
    // that enters a result), its text wins over the editor's.
    if (model.cell(m_col, m_row) != m_written) {
        close();
        return false;
    }
    std::string text = cp932(m_line->text());
    // The comparison is with the text from before editing, so typing and then restoring the same
    // text returns false.
    const bool changed = text != m_original;
    model.setCell(m_col, m_row, std::move(text));
    close();
    return changed;
}

void GridCellEditor::cancel()
{
    if (!m_open)
        return;
    m_grid.model()->setCell(m_col, m_row, m_original);
    close();
}

void GridCellEditor::insert(QChar ch)
{
    if (m_open)
        m_line->insert(QString(ch));
}

void GridCellEditor::followCell()
{
    if (!m_open)
        return;
    const GridModel& model = *m_grid.model();
    if (model.currentCol() != m_col || model.currentRow() != m_row) {
        close();
        return;
    }
    // Taking the owner's text as m_written means a following commit treats it as the editor's own
    // text and stores the line's text.
    m_written = model.cell(m_col, m_row);
    const QString shown = qs(m_written);
    // setText moves the cursor to the end, so it is skipped when the text already matches.
    if (shown != m_line->text())
        m_line->setText(shown);
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Events on other objects, or on a closed editor, get the default handling.
    if (watched != m_line || !m_open)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        // Returning true keeps the line edit from also acting on the key.
        case Qt::Key_Enter: m_grid.commitAndPressEnter(key->key()); return true;
        case Qt::Key_Escape: m_grid.cancelEditing(); return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            m_grid.commitEditing();
            // After committing, the same key goes to the grid so its current cell moves.
            m_grid.keyPressEvent(key);
            return true;
        // Backspace passes the hook as '\b'; the hook's answer decides whether the line edit still
        // deletes.
        case Qt::Key_Backspace: return m_grid.handleTypedChar(QChar(u'\b'));
        default: break;
        }
        const QString text = key->text();
        // Empty, non-printable or Ctrl-chorded keys go to the line edit untouched.
        if (text.isEmpty() || !text.front().isPrint() || (key->modifiers() & Qt::ControlModifier))
            return false;
        bool swallowed = false;
        for (QChar ch : text) {
            // If the hook swallows any character, the whole event is withheld from the line edit.
            if (m_grid.handleTypedChar(ch))
                swallowed = true;
        }
        return swallowed;
    }
    case QEvent::InputMethod: {
        // Characters composed by an input method pass the hook too.
        auto* input = static_cast<QInputMethodEvent*>(event);
        bool swallowed = false;
        for (QChar ch : input->commitString()) {
            if (m_grid.handleTypedChar(ch))
                swallowed = true;
        }
        return swallowed;
    }
    case QEvent::FocusOut: {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Focus lost to a popup or to another window keeps the edit open; any other focus loss
        // commits.
        if (focus->reason() != Qt::PopupFocusReason && focus->reason() != Qt::ActiveWindowFocusReason)
            m_grid.commitEditing();
        // Returning false lets the line edit still process its own focus-out.
        return false;
    }
    default: return false;
    }
}

} // namespace tabelix
