#include "window/BaseTeamRowMark.h"

#include "views/ViewRegistry.h"

namespace tabelix {

bool isBaseTeamRow(const WindowModel& state, GridIndex grid, int row)
{
    if (state.baseTeam.empty() || row < GridModel::fixedRows())
        return false;
    const GridSlot& slot = state.slot(grid);
    if (!viewHas(slot.view, ListsTeams))
        return false;
    const GridModel& cells = slot.grid;
    if (row >= cells.rowCount())
        return false;
    const std::string text = cells.cell(0, row).str();
    // A place number right-aligned with a leading blank (" 1 妙義") counts too.
    const size_t number = text.find_first_not_of(' ');
    const size_t space = number == std::string::npos ? number : text.find(' ', number);
    return space != std::string::npos && text.compare(space + 1, std::string::npos, state.baseTeam) == 0;
}

void drawBaseTeamRowMark(const GridModel& grid, int col, const Rect& rect, Canvas& canvas)
{
    constexpr int Thickness = 2;
    const Color brush = canvas.brushColor();
    canvas.setBrushColor(BaseTeamMarkColor);
    canvas.fillRect(Rect { rect.left, rect.top, rect.right, rect.top + Thickness });
    canvas.fillRect(Rect { rect.left, rect.bottom - Thickness, rect.right, rect.bottom });
    if (col == 0)
        canvas.fillRect(Rect { rect.left, rect.top, rect.left + Thickness, rect.bottom });
    if (col == grid.colCount() - 1)
        canvas.fillRect(Rect { rect.right - Thickness, rect.top, rect.right, rect.bottom });
    canvas.setBrushColor(brush);
}

} // namespace tabelix
