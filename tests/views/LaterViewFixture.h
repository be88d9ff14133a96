#pragma once

#include "RecordingNotifier.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "views/CellRenderer.h"
#include "views/FixedWidthMeasurer.h"
#include "views/RecordingCanvas.h"
#include "views/ViewContext.h"
#include "views/ViewProtocol.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tabelix::test {

// One line of a results table, in UTF-8: the matchday, the date "YY/MM/DD",
// home team, score ("2-1", "VS"), away team and attendance.
inline std::string seasonLine(int matchday, const std::string& date, const std::string& home, const std::string& score,
                              const std::string& away, const std::string& attendance = "10,000")
{
    return "2026\tJ1\t第" + std::to_string(matchday) + "節第1日\t" + date + "(土)\t14:00\t" + home + "\t" + score + "\t"
        + away + "\tスタジアム\t" + attendance + "\r\n";
}

// A season built by the real buildSeason from inline lines, with the main
// window's view state around it; u = 8, texts 8 pixels a byte.
struct LaterViewFixture {
    explicit LaterViewFixture(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line;
        season.tableText = toCp932(text);
        EXPECT_EQ(buildSeason(season, "J1", notifier).status, 0);
        state.fontUnit = 8;
        // The widths the views write, as in ViewFixture.
        state.fitColumns = false;
    }

    GridModel& grid(int g = 1) { return state.slot(gridIndexOfNumber(g)).grid; }
    // A cell as UTF-8.
    std::string cell(int c, int r, int g = 1) { return toUtf8(grid(g).cell(c, r)); }
    // The row a team stands in, or -1.
    int rowOf(const std::string& name, int g = 1)
    {
        for (int r = 1; r < grid(g).rowCount(); ++r) {
            if (cell(0, r, g).substr(3) == name)
                return r;
        }
        return -1;
    }

    void show(int view, int g = 1)
    {
        state.activeGrid = gridIndexOfNumber(g);
        ctx.index = state.activeGrid;
        showView(ctx, view);
    }

    // Draws one cell of grid g as the widget does and returns what was drawn.
    RecordingCanvas draw(int c, int r, int g = 1)
    {
        RecordingCanvas canvas;
        Rect rect { 100, 50, 100 + grid(g).colWidth(c), 50 + grid(g).rowHeight(r) };
        drawGridCellForGrid(state, gridIndexOfNumber(g), c, r, rect, canvas);
        return canvas;
    }

    Season season;
    WindowModel state;
    RecordingNotifier notifier;
    FixedWidthMeasurer measurer { 8, 16 };
    ViewContext ctx { season, state, notifier, measurer };
};

// The lines drawn on the cell's right edge, as (colour, width) pairs.
inline std::vector<std::pair<Color, int>> rightEdgeLines(const RecordingCanvas& canvas, int right)
{
    std::vector<std::pair<Color, int>> out;
    for (const auto& line : canvas.lines()) {
        if (line.x1 == right && line.x2 == right)
            out.emplace_back(line.pen, line.penWidth);
    }
    return out;
}

using Lines = std::vector<std::pair<Color, int>>;

// A row of teamRow in an edge case stands for the row of the case's team.
inline constexpr int teamRow = -1;

// The lines a cell of a view draws on its right edge.
struct EdgeCell {
    int c;
    int r;
    Lines lines;
};

// Where a cell's last text starts, from the cell's left edge: at `offset`, or
// when that is -1, centred as a text `centredWidth` pixels wide.
struct TextCell {
    int c;
    int r;
    int offset;
    int centredWidth = 0;
};

// A view over a small season, its cells checked by one test
// (ColumnEdges.SeparatorsAndCentring); each view's test file gives its cases.
struct EdgeCase {
    const char* name;
    int view;
    std::vector<std::string> season;
    std::vector<EdgeCell> edges;
    std::vector<TextCell> texts;
    const char* team = "A";
};
// The case's name in test names and messages, not its bytes.
inline void PrintTo(const EdgeCase& edges, std::ostream* out)
{
    *out << edges.name;
}

// Every column of `columns` in each of `rows`.
inline std::vector<EdgeCell> columnsInRows(const std::vector<std::pair<int, Lines>>& columns,
                                           const std::vector<int>& rows)
{
    std::vector<EdgeCell> cells;
    for (const auto& [c, lines] : columns) {
        for (int r : rows)
            cells.push_back({ c, r, lines });
    }
    return cells;
}

class ColumnEdges : public ::testing::TestWithParam<EdgeCase> { };

} // namespace tabelix::test
