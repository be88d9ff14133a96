/*
 * Exercises GridWidget against a GridModel: painting, scrolling with fixed columns and a header
 * row, keyboard and mouse navigation, column resizing, in-cell editing through a key hook, and
 * shrinking the model. The fixture fills the model with 40 by 20 cells whose text names their
 * column and row. It shows the widget focused and active, then calls modelChanged so the widget
 * takes up the counts. Tests read geometry through cellRect and cellAt, and state through the
 * model's current cell and selection. GridEditingTest adds editable columns and a key hook that
 * writes into the model.
 */
#include "ui/GridWidget.h"

#include "season/Cp932.h"
#include "ui/GridFont.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabelix {
namespace {

using test::rgb;

// A grid of cols x rows cells of 40 x 20 pixels, each holding "c,r".
void fill(GridModel& model, int cols, int rows, int fixedCols = 1)
{
    model.setColCount(cols);
    model.setRowCount(rows);
    // Defaults to one fixed column. With header row 0 it is painted in the button face colour and
    // is not entered by the keyboard.
    model.setFixedCols(fixedCols);
    model.setDefaultColWidth(40);
    model.setDefaultRowHeight(20);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            model.setCell(c, r, std::to_string(c) + "," + std::to_string(r));
}

class GridWidgetTest : public testing::Test {
protected:
    void SetUp() override
    {
        widget.setGridFont(gridFont());
        // The widget keeps the fixture's model, which is declared before the widget and so
        // outlives it.
        widget.setModel(&model);
    }

    void show(int width, int height)
    {
        widget.resize(width, height);
        widget.show();
        // The widget must be active and focused so key clicks reach it. modelChanged then makes it
        // take up the counts set by fill, and processEvents lets the resulting layout and painting
        // run.
        QApplication::setActiveWindow(&widget);
        widget.setFocus();
        // A failing ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        widget.modelChanged();
        QApplication::processEvents();
    }

    // The background colour of a cell in a grab of the whole widget, taken
    // near its bottom right corner, away from the text and the focus frame.
    QColor colourAt(const QImage& grab, int c, int r)
    {
        const QRect cell = widget.cellRect(c, r);
        EXPECT_FALSE(cell.isEmpty()) << c << "," << r;
        // Two pixels in from the bottom-right corner keeps off the text at the top left and off
        // the focus frame. The point is mapped from viewport to widget coordinates because the
        // grab covers the whole widget.
        const QPoint spot = widget.viewport()->mapTo(&widget, cell.bottomRight() - QPoint(2, 2));
        // A grab on a HiDPI screen counts device pixels.
        return grab.pixelColor(spot * grab.devicePixelRatio());
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&widget, static_cast<Qt::Key>(key), modifiers);
    }

    QPoint centreOf(int c, int r) { return widget.cellRect(c, r).center(); }

    GridModel model;
    GridWidget widget;
};

TEST_F(GridWidgetTest, PaintsEachCellThroughThePainterAndTheDefaultsWithout)
{
    fill(model, 4, 5);
    show(300, 200);

    QImage plain = widget.grab().toImage();
    // With no cell painter, fixed column 0 and header row 0 use the button face colour, and data
    // cells use the window colour.
    EXPECT_EQ(colourAt(plain, 0, 2), rgb(Colors::ButtonFaceColor));
    EXPECT_EQ(colourAt(plain, 2, 0), rgb(Colors::ButtonFaceColor));
    EXPECT_EQ(colourAt(plain, 2, 3), rgb(Colors::WindowColor));

    // A marked row, as the drawing rules colour it, every column included.
    widget.setCellPainter([&](int c, int r, const Rect& rect, Canvas& canvas) {
        canvas.setBrushColor(r == 2 ? Colors::MarkedRowColor : Colors::WindowColor);
        canvas.textRect(rect, rect.left + 2, rect.top + 2, model.cell(c, r));
    });
    QImage marked = widget.grab().toImage();
    // All four columns take the marked colour on row 2, fixed column 0 included, so the painter is
    // called for fixed cells too.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(colourAt(marked, c, 2), QColor(220, 230, 255)) << c;
    EXPECT_EQ(colourAt(marked, 1, 1), rgb(Colors::WindowColor));
    EXPECT_EQ(colourAt(marked, 1, 3), rgb(Colors::WindowColor));
}

TEST_F(GridWidgetTest, ScrollsByWholeCellsAndKeepsFixedColumnsAndHeaderRow)
{
    fill(model, 30, 60, 2);
    show(300, 200);
    ASSERT_TRUE(widget.horizontalScrollBar()->isVisible());
    ASSERT_TRUE(widget.verticalScrollBar()->isVisible());

    // Asks for column 10 and row 20 as the first scrolling column and row.
    widget.scrollTo(10, 20);
    EXPECT_EQ(widget.leftCol(), 10);
    EXPECT_EQ(widget.topRow(), 20);
    // Fixed columns and the header stay; the first scrolling cell follows them.
    EXPECT_EQ(widget.cellRect(0, 20).topLeft(), QPoint(0, 21));
    EXPECT_EQ(widget.cellRect(1, 0).topLeft(), QPoint(41, 0));
    EXPECT_EQ(widget.cellRect(10, 20).topLeft(), QPoint(82, 21));
    // Column 2 and row 19 are scrolled out of view, so their rects are empty.
    EXPECT_TRUE(widget.cellRect(2, 20).isEmpty());
    EXPECT_TRUE(widget.cellRect(10, 19).isEmpty());

    int c = -1;
    int r = -1;
    // x 90 lies in column 10 (82 to 121), and y 30 lies in row 20 (21 to 40).
    ASSERT_TRUE(widget.cellAt(QPoint(90, 30), c, r));
    EXPECT_EQ(c, 10);
    EXPECT_EQ(r, 20);

    // Scrolling stops where the last column and row are fully shown.
    widget.scrollTo(1000, 1000);
    // Past the end the scroll is clamped, so the last cell ends inside the viewport and the column
    // before leftCol is hidden.
    const QRect last = widget.cellRect(29, 59);
    ASSERT_FALSE(last.isEmpty());
    EXPECT_LE(last.right(), widget.viewport()->width() - 1);
    EXPECT_LE(last.bottom(), widget.viewport()->height() - 1);
    EXPECT_TRUE(widget.cellRect(widget.leftCol() - 1, 59).isEmpty());
}

TEST_F(GridWidgetTest, ZeroWidthColumnsTakeNoSpace)
{
    fill(model, 5, 3);
    model.setColWidth(2, 0);
    show(300, 200);
    EXPECT_TRUE(widget.cellRect(2, 1).isEmpty());
    // right() is a cell's last pixel and one line pixel follows it, so the next visible cell
    // starts at right() + 2. Column 2 takes no pixels at all.
    EXPECT_EQ(widget.cellRect(3, 1).left(), widget.cellRect(1, 1).right() + 2);
    // The keyboard steps over it as well.
    widget.setCurrentCell(1, 1);
    key(Qt::Key_Right);
    EXPECT_EQ(model.currentCol(), 3);
}

TEST_F(GridWidgetTest, KeyboardMovesTheCurrentCellAndShiftExtendsTheRange)
{
    fill(model, 8, 40);
    show(260, 200);
    QSignalSpy changed(&widget, &GridWidget::currentCellChanged);
    widget.setCurrentCell(1, 1);

    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int col;
        int row;
    };
    // Left from column 1 and Up from row 1 stay put. End and Home go to the last and first data
    // column of the row, and with Control to the last and first data cell of the grid, (7, 39) and
    // (1, 1).
    const std::vector<Step> steps {
        { Qt::Key_Right, Qt::NoModifier, 2, 1 },
        { Qt::Key_Down, Qt::NoModifier, 2, 2 },
        { Qt::Key_Left, Qt::NoModifier, 1, 2 },
        { Qt::Key_Left, Qt::NoModifier, 1, 2 }, // fixed column 0 is not entered
        { Qt::Key_Up, Qt::NoModifier, 1, 1 },
        { Qt::Key_Up, Qt::NoModifier, 1, 1 }, // nor the header row
        { Qt::Key_End, Qt::NoModifier, 7, 1 },
        { Qt::Key_Home, Qt::NoModifier, 1, 1 },
        { Qt::Key_End, Qt::ControlModifier, 7, 39 },
        { Qt::Key_Home, Qt::ControlModifier, 1, 1 },
    };
    for (const Step& step : steps) {
        key(step.key, step.modifiers);
        EXPECT_EQ(model.currentCol(), step.col) << step.key;
        EXPECT_EQ(model.currentRow(), step.row) << step.key;
    }

    // Page Down moves by more than 3 rows at this height and scrolls the new current row into
    // view. Page Up from there returns to row 1.
    key(Qt::Key_PageDown);
    const int page = model.currentRow() - 1;
    EXPECT_GT(page, 3);
    EXPECT_FALSE(widget.cellRect(1, model.currentRow()).isEmpty());
    key(Qt::Key_PageUp);
    EXPECT_EQ(model.currentRow(), 1);
    EXPECT_FALSE(changed.isEmpty());

    // Shift moves only the far corner of the range. The current cell stays at (1, 1) while the
    // selection grows to columns 1 to 2 and rows 1 to 3.
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(model.currentCol(), 1);
    EXPECT_EQ(model.currentRow(), 1);
    const GridSelection s = model.selection();
    EXPECT_EQ(std::vector<int>({ s.left, s.top, s.right, s.bottom }), std::vector<int>({ 1, 1, 2, 3 }));

    // Far down, the current row is scrolled into view.
    widget.setCurrentCell(3, 39);
    EXPECT_FALSE(widget.cellRect(3, 39).isEmpty());
}

TEST_F(GridWidgetTest, MouseClicksReportCellsAndDragSelectsARange)
{
    fill(model, 6, 8);
    show(300, 220);
    QSignalSpy clicked(&widget, &GridWidget::cellClicked);
    QSignalSpy fixedClicked(&widget, &GridWidget::fixedCellClicked);
    QSignalSpy doubleClicked(&widget, &GridWidget::cellDoubleClicked);

    // A click on a data cell emits cellClicked with its column and row, and makes that cell
    // current.
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, centreOf(3, 2));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0], (QList<QVariant> { 3, 2 }));
    EXPECT_EQ(model.currentCol(), 3);
    EXPECT_EQ(model.currentRow(), 2);

    // A click in fixed column 0 emits fixedCellClicked instead and leaves the current row at 2.
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, centreOf(0, 4));
    ASSERT_EQ(fixedClicked.size(), 1);
    EXPECT_EQ(fixedClicked[0], (QList<QVariant> { 0, 4 }));
    EXPECT_EQ(model.currentRow(), 2);

    QTest::mouseDClick(widget.viewport(), Qt::LeftButton, {}, centreOf(4, 5));
    ASSERT_EQ(doubleClicked.size(), 1);
    EXPECT_EQ(doubleClicked[0], (QList<QVariant> { 4, 5 }));

    // Press, move and release drag out a range whose corners are the pressed cell and the released
    // cell.
    QTest::mousePress(widget.viewport(), Qt::LeftButton, {}, centreOf(1, 1));
    QTest::mouseMove(widget.viewport(), centreOf(3, 4));
    QTest::mouseRelease(widget.viewport(), Qt::LeftButton, {}, centreOf(3, 4));
    const GridSelection s = model.selection();
    EXPECT_EQ(std::vector<int>({ s.left, s.top, s.right, s.bottom }), std::vector<int>({ 1, 1, 3, 4 }));
}

TEST_F(GridWidgetTest, DraggingPastTheEdgeScrollsAndGrowsTheRange)
{
    fill(model, 20, 40);
    show(300, 200);
    QTest::mousePress(widget.viewport(), Qt::LeftButton, {}, centreOf(2, 2));
    // A point 10 pixels below the viewport, reached while the button is held.
    const QPoint below(50, widget.viewport()->height() + 10);
    // The y changes by one on alternate moves so that each move is a new position. The test
    // expects the range to grow from row 2 to row 17 over the 15 moves, with the view scrolled to
    // keep row 17 shown.
    for (int i = 0; i < 15; ++i)
        QTest::mouseMove(widget.viewport(), below + QPoint(0, i % 2));
    QTest::mouseRelease(widget.viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(model.selection().bottom, 17);
    EXPECT_GT(widget.topRow(), 1);
    EXPECT_FALSE(widget.cellRect(1, 17).isEmpty());
    EXPECT_EQ(model.currentRow(), 2);
}

TEST_F(GridWidgetTest, DraggingAHeaderLineResizesTheColumn)
{
    fill(model, 6, 8);
    show(400, 220);
    const QRect header = widget.cellRect(2, 0);
    // One pixel past the header cell's right edge is the grid line that serves as the grip.
    const QPoint grip(header.right() + 1, header.center().y());
    QTest::mousePress(widget.viewport(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(widget.viewport(), grip + QPoint(25, 0));
    QTest::mouseRelease(widget.viewport(), Qt::LeftButton, {}, grip + QPoint(25, 0));
    // Only column 2 becomes 40 + 25 = 65 wide. Column 3 then starts 65 + 1 line pixel = 66 after
    // column 2's left edge.
    EXPECT_EQ(model.colWidth(2), 65);
    EXPECT_EQ(model.colWidth(1), 40);
    EXPECT_EQ(widget.cellRect(3, 1).left(), header.left() + 66);
}

class GridEditingTest : public GridWidgetTest {
protected:
    void SetUp() override
    {
        GridWidgetTest::SetUp();
        // Columns 0 to 4 are fixed, so column 5 is the first data column, and columns 5 and 6 are
        // editable.
        fill(model, 7, 6, 5);
        widget.setEditableColumns({ 5, 6 });
        widget.setKeyHook([this](int c, int r, QChar ch) {
            // Each key the hook receives is recorded together with the cell text as it was before
            // the hook acts.
            seen.push_back({ c, r, ch, model.cell(c, r).str() });
            // H writes 1 and 0 into columns 5 and 6 through the model and moves down a row.
            // Returning true swallows the key.
            if (ch == u'H') {
                model.setCell(5, r, "1");
                model.setCell(6, r, "0");
                model.setCurrentCell(5, r + 1);
                return true;
            }
            if (ch == u'D') {
                // Enters a draw and moves on without closing the editor.
                model.setCell(5, r, "0");
                widget.setCurrentCell(5, r + 1);
                return true;
            }
            // x writes a dash into the cell. Returning false for every other character lets it
            // through to the widget.
            if (ch == u'x') {
                model.setCell(c, r, "-");
                return true;
            }
            return false;
        });
        show(400, 200);
        // Every editing test starts on the first data row of column 5.
        widget.setCurrentCell(5, 1);
    }

    struct Seen {
        int c;
        int r;
        QChar ch;
        std::string cellText;
    };
    std::vector<Seen> seen;
};

TEST_F(GridEditingTest, KeyHookSeesTheCharacterFirstAndCanSwallowIt)
{
    // With no editor open, H goes to the hook first and is swallowed, so no editor opens.
    QTest::keyClicks(&widget, "H");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].ch, QChar(u'H'));
    EXPECT_FALSE(widget.isEditing());
    EXPECT_EQ(model.cell(5, 1), "1");
    EXPECT_EQ(model.cell(6, 1), "0");
    EXPECT_EQ(model.currentRow(), 2);
}

TEST_F(GridEditingTest, TypingOpensTheEditorAndEnterCommitsBeforeTheOwnerSeesIt)
{
    QSignalSpy edited(&widget, &GridWidget::cellEdited);
    QSignalSpy pressed(&widget, &GridWidget::keyPressed);
    // A digit typed on an editable cell opens the editor with that digit in it.
    QTest::keyClicks(&widget, "3");
    ASSERT_TRUE(widget.isEditing());
    QLineEdit* editor = widget.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("3"));
    QTest::keyClicks(editor, "4");
    EXPECT_EQ(editor->text(), QStringLiteral("34"));

    // A rejected character: the owner puts the cell back, the editor shows it.
    QTest::keyClicks(editor, "x");
    EXPECT_EQ(editor->text(), QStringLiteral("-"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, "7");

    // Return commits 7 to the model and emits cellEdited once before the hook and keyPressed see
    // the key, so the hook reads 7 from the cell.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(widget.isEditing());
    EXPECT_EQ(model.cell(5, 1), "7");
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited[0], (QList<QVariant> { 5, 1 }));
    ASSERT_EQ(pressed.size(), 1);
    // Enter reached the hook as a character, with the typed score in the cell.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().ch, QChar(u'\r'));
    EXPECT_EQ(seen.back().cellText, "7");
}

TEST_F(GridEditingTest, WhatTheOwnerWritesDuringEditingIsNotOverwrittenByTheEditor)
{
    QSignalSpy edited(&widget, &GridWidget::cellEdited);
    QTest::keyClicks(&widget, "12");
    ASSERT_TRUE(widget.isEditing());
    QLineEdit* editor = widget.viewport()->findChild<QLineEdit*>();
    // D reaches the hook while the editor is open. The hook writes 0 and moves the current cell,
    // which closes the editor without committing 12, so cellEdited is never emitted.
    QTest::keyClicks(editor, "D");
    EXPECT_FALSE(widget.isEditing());
    EXPECT_EQ(model.cell(5, 1), "0");
    EXPECT_EQ(model.currentRow(), 2);
    EXPECT_TRUE(edited.isEmpty());
}

TEST_F(GridEditingTest, EscapeRestoresTheCellAndOtherColumnsDoNotEdit)
{
    widget.setCurrentCell(6, 2);
    // F2 opens the editor on the current editable cell. Escape then drops the typed 9 and leaves
    // the text that fill put there.
    QTest::keyClick(&widget, Qt::Key_F2);
    ASSERT_TRUE(widget.isEditing());
    QLineEdit* editor = widget.viewport()->findChild<QLineEdit*>();
    QTest::keyClicks(editor, "9");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(widget.isEditing());
    EXPECT_EQ(model.cell(6, 2), "6,2");

    // Column 4 is fixed here and column 5 editable; make 6 read-only and type.
    widget.setEditableColumns({ 5 });
    // Column 6 is no longer editable, so typing opens no editor and the cell keeps its text.
    QTest::keyClicks(&widget, "5");
    EXPECT_FALSE(widget.isEditing());
    EXPECT_EQ(model.cell(6, 2), "6,2");

    // Double-click editing only when the owner asks for it.
    widget.setCurrentCell(5, 3);
    QTest::mouseDClick(widget.viewport(), Qt::LeftButton, {}, centreOf(5, 3));
    EXPECT_FALSE(widget.isEditing());
    widget.setEditOnDoubleClick(true);
    QTest::mouseDClick(widget.viewport(), Qt::LeftButton, {}, centreOf(5, 3));
    EXPECT_TRUE(widget.isEditing());
}

TEST_F(GridWidgetTest, KeepsSelectionInsideTheGridWhenTheModelShrinks)
{
    fill(model, 20, 40);
    show(200, 150);
    widget.setCurrentCell(19, 39);
    // The model shrinks to 3 by 4 while the current cell and the scroll position are still at (19,
    // 39).
    model.setColCount(3);
    model.setRowCount(4);
    // Painting before modelChanged() must not read past the new counts.
    widget.grab();
    // modelChanged pulls the scroll position back inside the new counts, and the key press that
    // follows keeps the current cell inside as well.
    widget.modelChanged();
    EXPECT_LE(widget.leftCol(), 2);
    EXPECT_LE(widget.topRow(), 3);
    key(Qt::Key_Up);
    EXPECT_LE(model.currentCol(), 2);
    EXPECT_LE(model.currentRow(), 3);
}

} // namespace
} // namespace tabelix
