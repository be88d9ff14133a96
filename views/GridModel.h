#pragma once

#include "views/CellText.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tabelix {

// The range of selected cells, inclusive.
struct GridSelection {
    int left = 1;
    int top = 1;
    int right = 1;
    int bottom = 1;

    bool contains(int col, int row) const { return col >= left && col <= right && row >= top && row <= bottom; }
    bool operator==(const GridSelection&) const = default;
};

// What a view produces for one grid: counts, fixed columns, one fixed header
// row, widths, heights and the cell texts (code page 932). Like a string grid:
// a cell never written reads empty, and what a view does not touch keeps what
// the previous view left.
class GridModel {
public:
    int colCount() const { return m_colCount; }
    int rowCount() const { return m_rowCount; }
    void setColCount(int count);
    void setRowCount(int count);

    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int count) { m_fixedCols = count; }
    static constexpr int fixedRows() { return 1; }

    // Setting a default drops the per-column or per-row values.
    int defaultColWidth() const { return m_defaultColWidth; }
    void setDefaultColWidth(int width);
    int colWidth(int col) const;
    void setColWidth(int col, int width);

    int defaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int height);
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);

    const CellText& cell(int col, int row) const;
    void setCell(int col, int row, std::string_view text);
    // The cell's text to write in place, keeping its storage (the grid grows
    // to hold it); outside the grid (a negative index) a scratch text. Inline:
    // the fillers write tens of thousands of cells per view.
    CellText& cellForWrite(int col, int row)
    {
        if (row >= 0 && col >= 0 && static_cast<size_t>(row) < m_cells.size()) {
            auto& cells = m_cells[row];
            if (static_cast<size_t>(col) < cells.size()) {
                ++m_revision;
                return cells[col];
            }
        }
        return growForWrite(col, row);
    }
    // Cells 0 to columns - 1 of a row (the row grows to hold them), written in
    // place as by cellForWrite; empty for a negative row or count.
    std::span<CellText> rowForWrite(int row, int columns);

    // The current cell and the selected range, as the grid widget moves them.
    int currentCol() const { return m_currentCol; }
    int currentRow() const { return m_currentRow; }
    void setCurrentCell(int col, int row);
    const GridSelection& selection() const { return m_selection; }
    void setSelection(const GridSelection& selection) { m_selection = selection; }

    // Sum of the widths of all columns, and of the heights of all rows.
    int totalWidth() const;
    int totalHeight() const;

    // The team each row stands for, as an index into the season's teams, and
    // the matchday those rows stand after; -1 for a row without a team. The
    // fill that writes the rows sets them; writing a row's first cell with
    // setCell afterwards leaves that row without a team. The indices hold
    // while the season's resultsVersion is the one they were given with: any
    // other write into the records may reorder teams.
    int teamOfRow(int row) const;
    int teamsMatchday() const { return m_teamsMatchday; }
    uint64_t teamsResultsVersion() const { return m_teamsResultsVersion; }
    // Row r stands for teamOfRow[r - 1]; rows beyond stand for none.
    void setTeamRows(std::span<const int> teamOfRow, int matchday, uint64_t resultsVersion);
    void clearTeamRows();

    // Counts every change, so a widget knows when to repaint.
    unsigned long revision() const { return m_revision; }

    bool operator==(const GridModel&) const = default;

private:
    CellText& growForWrite(int col, int row);
    void dropTeamOfRow(int row);

    int m_colCount = 5;
    int m_rowCount = 5;
    int m_fixedCols = 1;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 22;
    std::vector<int> m_colWidths;
    std::vector<int> m_rowHeights;
    // Cells live in rows of columns so that a grid that grows or shrinks keeps them.
    std::vector<std::vector<CellText>> m_cells;
    int m_currentCol = 1;
    int m_currentRow = 1;
    GridSelection m_selection;
    std::vector<int> m_teamOfRow; // by row, row 0 included
    int m_teamsMatchday = 0;
    uint64_t m_teamsResultsVersion = 0;
    unsigned long m_revision = 0;
    CellText m_scratch;
};

} // namespace tabelix
