#pragma once

#include "season/BuildSeason.h"
#include "views/CellRenderer.h"
#include "season/Cp932.h"
#include "views/FixedWidthMeasurer.h"
#include "views/RecordingCanvas.h"
#include "RecordingNotifier.h"
#include "views/ViewContext.h"
#include "views/ViewProtocol.h"

#include <gtest/gtest.h>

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

// A season built by the real BuildSeason from inline lines, with the main
// window's view state around it; u = 8, texts 8 pixels a byte.
struct LaterViewFixture {
    explicit LaterViewFixture(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line;
        season.TableText = toCp932(text);
        EXPECT_EQ(BuildSeason(season, "J1", notifier).status, 0);
        state.FontUnit = 8;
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
        ShowView(ctx, view);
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
    ViewState state;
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

} // namespace tabelix::test
