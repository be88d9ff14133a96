/*
 * Names the visible marks of each grid cell by drawing it again into a RecordingCanvas through
 * drawGridCellForGrid, then turning the recorded fill and pen colours into names. During the run
 * the selection is narrowed to the current cell, and the grid's own selection is put back at the
 * end.
 */
#include "output/CellMarks.h"

#include "views/CellRenderer.h"
#include "views/RecordingCanvas.h"

#include <cstdio>

namespace tabelix {

namespace {

// Six lowercase hex digits, red, then green, then blue: red 255, green 0 and blue 16 give
// "ff0010". The buffer of 8 holds the six digits and the terminating null.
std::string hexColor(Color color)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", colorRed(color), colorGreen(color), colorBlue(color));
    return text;
}

// The background's name; empty for the plain ones every grid has.
std::string fillName(Color color)
{
    switch (color) {
    case Colors::WindowColor:
    case Colors::ButtonFaceColor: return {};
    case Colors::BaseTeamRowColor: return "baseTeam";
    case Colors::MarkedRowColor: return "markedRow";
    case Colors::WinCellColor: return "win";
    case Colors::LossCellColor: return "loss";
    case Colors::MatchEvenColor: return "matchEven";
    case Colors::MatchOddColor: return "matchOdd";
    case Colors::HighlightColor: return "selected";
    default: return "fill#" + hexColor(color);
    }
}

std::string ruleName(Color color, int width)
{
    // A width of 2 or more puts "thick" in front and capitalises the rest: a blue pen of width 2
    // gives "thickBlueRule", and of width 1 gives "blueRule".
    std::string name = width >= 2 ? "thick" : "";
    switch (color) {
    case Colors::BlueColor: name += name.empty() ? "blueRule" : "BlueRule"; break;
    case Colors::RedColor: name += name.empty() ? "redRule" : "RedRule"; break;
    default: name += (name.empty() ? "rule#" : "Rule#") + hexColor(color); break;
    }
    return name;
}

} // namespace

std::vector<CellMark> gridCellMarks(ViewContext& ctx, GridIndex gridIndex)
{
    std::vector<CellMark> marks;
    GridModel& grid = ctx.state.slot(gridIndex).grid;
    // An export shows no selection: the grid's own is put back afterwards.
    const GridSelection selection = grid.selection();
    const int currentCol = grid.currentCol();
    const int currentRow = grid.currentRow();
    grid.setSelection({ currentCol, currentRow, currentCol, currentRow });

    RecordingCanvas canvas;
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.colCount(); ++c) {
            // Cleared for each cell, so lastPaint and lines report only what this cell drew.
            canvas.clear();
            const Rect rect { 0, 0, grid.colWidth(c), grid.rowHeight(r) };
            drawGridCellForGrid(ctx.state, gridIndex, c, r, rect, canvas);
            CellMark mark { c, r, {} };
            // Only the last fill is named, since it is the one drawn on top.
            if (const RecordingCanvas::Call* paint = canvas.lastPaint()) {
                if (std::string name = fillName(paint->brush); !name.empty())
                    mark.names.push_back(std::move(name));
            }
            for (const RecordingCanvas::Call& line : canvas.lines()) {
                // The left edge of the first scrolling column is every grid's, not the cell's.
                if (line.pen == Colors::FixedEdgeColor)
                    continue;
                std::string name = ruleName(line.pen, line.penWidth);
                // The same colour and width drawn on several edges is named only once.
                bool known = false;
                for (const std::string& n : mark.names)
                    known = known || n == name;
                if (!known)
                    mark.names.push_back(std::move(name));
            }
            // A cell with no names was drawn plain and is left out.
            if (!mark.names.empty())
                marks.push_back(std::move(mark));
        }
    }
    grid.setSelection(selection);
    return marks;
}

} // namespace tabelix
