/*
 * Keeps a grid's sizes, texts, selection and row-to-team map, and every setter that changes sizes,
 * texts or the current cell bumps the revision. Widths, heights and cells are stored apart from
 * the counts. A read outside what is stored falls back to the default or to one shared empty text,
 * so a grid never written still reads consistently. Shrinking a count keeps the cells beyond it.
 */
#include "views/GridModel.h"

#include <algorithm>

namespace tabelix {

namespace {
const CellText emptyText;
}

void GridModel::setColCount(int count)
{
    // A negative count becomes 0. Widths already stored stay, and new columns take the default.
    m_colCount = std::max(count, 0);
    m_colWidths.resize(m_colCount, m_defaultColWidth);
    ++m_revision;
}

void GridModel::setRowCount(int count)
{
    m_rowCount = std::max(count, 0);
    m_rowHeights.resize(m_rowCount, m_defaultRowHeight);
    ++m_revision;
}

void GridModel::setDefaultColWidth(int width)
{
    m_defaultColWidth = width;
    m_colWidths.assign(m_colCount, width);
    ++m_revision;
}

int GridModel::colWidth(int col) const
{
    // The width vector starts empty and fills only on a count or width change, so until then every
    // column reads the default.
    if (col < 0 || col >= static_cast<int>(m_colWidths.size()))
        return m_defaultColWidth;
    return m_colWidths[col];
}

void GridModel::setColWidth(int col, int width)
{
    // Columns at or beyond the count are ignored, so the count must be set before the width. The
    // resize fills a vector that may still be shorter than the count.
    if (col < 0 || col >= m_colCount)
        return;
    m_colWidths.resize(m_colCount, m_defaultColWidth);
    m_colWidths[col] = width;
    ++m_revision;
}

void GridModel::setDefaultRowHeight(int height)
{
    m_defaultRowHeight = height;
    m_rowHeights.assign(m_rowCount, height);
    ++m_revision;
}

int GridModel::rowHeight(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rowHeights.size()))
        return m_defaultRowHeight;
    return m_rowHeights[row];
}

void GridModel::setRowHeight(int row, int height)
{
    if (row < 0 || row >= m_rowCount)
        return;
    m_rowHeights.resize(m_rowCount, m_defaultRowHeight);
    m_rowHeights[row] = height;
    ++m_revision;
}

const CellText& GridModel::cell(int col, int row) const
{
    if (row < 0 || col < 0 || row >= static_cast<int>(m_cells.size()))
        return emptyText;
    const auto& cells = m_cells[row];
    // Rows may be ragged: a row holds only as many cells as were written into it.
    if (col >= static_cast<int>(cells.size()))
        return emptyText;
    return cells[col];
}

void GridModel::setCell(int col, int row, std::string_view text)
{
    if (row < 0 || col < 0)
        return;
    // Only the touched row grows, and only to col + 1 cells, whatever the column count.
    if (row >= static_cast<int>(m_cells.size()))
        m_cells.resize(row + 1);
    auto& cells = m_cells[row];
    if (col >= static_cast<int>(cells.size()))
        cells.resize(col + 1);
    cells[col] = text;
    if (col == 0)
        dropTeamOfRow(row);
    ++m_revision;
}

int GridModel::teamOfRow(int row) const
{
    return row >= 0 && row < static_cast<int>(m_teamOfRow.size()) ? m_teamOfRow[row] : -1;
}

void GridModel::setTeamRows(std::span<const int> teamOfRow, int matchday, uint64_t resultsVersion)
{
    // Slot 0 is the heading row, which has no team, so the given list starts at row 1.
    m_teamOfRow.assign(1, -1);
    m_teamOfRow.insert(m_teamOfRow.end(), teamOfRow.begin(), teamOfRow.end());
    m_teamsMatchday = matchday;
    m_teamsResultsVersion = resultsVersion;
}

void GridModel::dropTeamOfRow(int row)
{
    if (row >= 0 && row < static_cast<int>(m_teamOfRow.size()))
        m_teamOfRow[row] = -1;
}

void GridModel::clearTeamRows()
{
    m_teamOfRow.clear();
    m_teamsMatchday = 0;
    m_teamsResultsVersion = 0;
}

CellText& GridModel::growForWrite(int col, int row)
{
    // Negative indices get the one scratch text, and the revision stays as it was.
    if (row < 0 || col < 0)
        return m_scratch;
    // Fillers write row by row and cell by cell: growing to the grid's size
    // at once spares a reallocation, and a move of every cell, per few cells.
    if (row >= static_cast<int>(m_cells.size()))
        m_cells.resize(std::max(row + 1, m_rowCount));
    auto& cells = m_cells[row];
    if (col >= static_cast<int>(cells.size()))
        cells.resize(std::max(col + 1, m_colCount));
    ++m_revision;
    return cells[col];
}

std::span<CellText> GridModel::rowForWrite(int row, int columns)
{
    if (row < 0 || columns <= 0)
        return {};
    if (row >= static_cast<int>(m_cells.size()))
        m_cells.resize(std::max(row + 1, m_rowCount));
    auto& cells = m_cells[row];
    if (columns > static_cast<int>(cells.size()))
        cells.resize(std::max(columns, m_colCount));
    ++m_revision;
    // The span covers just the columns asked for, even when the row holds more.
    return { cells.data(), static_cast<size_t>(columns) };
}

void GridModel::setCurrentCell(int col, int row)
{
    m_currentCol = col;
    m_currentRow = row;
    // Moving the current cell collapses the selection onto it.
    m_selection = { col, row, col, row };
    ++m_revision;
}

int GridModel::totalWidth() const
{
    int sum = 0;
    // Hidden columns add 0, and columns without a stored width add the default.
    for (int c = 0; c < m_colCount; ++c)
        sum += colWidth(c);
    return sum;
}

int GridModel::totalHeight() const
{
    int sum = 0;
    for (int r = 0; r < m_rowCount; ++r)
        sum += rowHeight(r);
    return sum;
}

} // namespace tabelix
