#include "views/ColumnFit.h"

#include "views/CellRenderer.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tabelix {

namespace {

// Paints nothing and keeps where each text of a cell would show, measured as
// the painter measures it. A later fill or text over a rectangle hides what
// was written inside it before, as on the screen.
class TextExtentCanvas : public Canvas {
public:
    struct Extent {
        Rect rect;
        int left = 0;
        int right = 0;
    };

    explicit TextExtentCanvas(const TextMeasurer& measurer)
        : m_measurer(measurer)
    { }

    int textWidth(std::string_view text) const override { return m_measurer.textWidth(text); }
    int textHeight(std::string_view text) const override { return m_measurer.textHeight(text); }

    void setBrushColor(Color color) override { m_brush = color; }
    Color brushColor() const override { return m_brush; }
    void setFontColor(Color) override { }
    void setFontBold(bool) override { }
    void setPenColor(Color) override { }
    void setPenWidth(int) override { }

    void fillRect(const Rect& rect) override { cover(rect); }
    void textRect(const Rect& rect, int x, int, std::string_view text) override
    {
        cover(rect);
        if (!text.empty() && rect.width() > 0)
            extents.push_back({ rect, x, x + textWidth(text) });
    }
    void drawMultiLine(const Rect& rect, std::string_view text) override
    {
        if (rect.width() <= 0)
            return;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            size_t stop = end;
            if (stop > start && text[stop - 1] == '\r')
                --stop;
            if (stop > start)
                extents.push_back({ rect, rect.Left, rect.Left + textWidth(text.substr(start, stop - start)) });
            start = end + 1;
        }
    }
    void line(int, int, int, int) override { }
    void polyline(std::span<const Point>) override { }
    void drawText(int, int, std::string_view) override { }

    std::vector<Extent> extents;

private:
    void cover(const Rect& rect)
    {
        std::erase_if(extents, [&](const Extent& e) {
            return e.rect.Left >= rect.Left && e.rect.Right <= rect.Right && e.rect.Top >= rect.Top
                && e.rect.Bottom <= rect.Bottom;
        });
    }

    const TextMeasurer& m_measurer;
    Color m_brush = Colors::clWindow;
};

// How many pixels the column lacks for the cell's texts at its present width.
int shortfall(ViewContext& ctx, TextExtentCanvas& canvas, int c, int r, int width)
{
    const GridModel& grid = ctx.grid();
    canvas.extents.clear();
    canvas.setBrushColor(Colors::clWindow);
    canvas.setPenWidth(1);
    const Rect rect { 0, 0, width, std::max(grid.rowHeight(r), 1) };
    drawPlatformCell(grid, c, r, rect, canvas);
    DrawGridCell(ctx.state, ctx.slot(), c, r, rect, canvas);
    int lack = 0;
    for (const auto& e : canvas.extents) {
        const int before = std::max(0, e.rect.Left - e.left);
        const int after = std::max(0, e.right + TextMarginRight - e.rect.Right);
        lack = std::max(lack, before + after);
    }
    return lack;
}

// The most a byte of text can take: the widest half-width letters, half of a
// full-width character (two bytes in code page 932).
int widestPerByte(const TextMeasurer& measurer)
{
    int widest = 1;
    for (const char* letter : { "W", "M", "@", "%", "m", "_" })
        widest = std::max(widest, measurer.textWidth(letter));
    for (const char* full : { "\x8A\xBF", "\x82\x76", "\x81\xA1" }) // 漢, Ｗ, ■
        widest = std::max(widest, (measurer.textWidth(full) + 1) / 2);
    return widest;
}

// How many of a column's longest body texts are drawn to find its width: a
// shorter text is narrower unless its letters are much wider, which the few
// texts of any one column leave little room for.
constexpr size_t BodyTextsDrawn = 8;

// Whether every line of the text is at most `room` wide; a text short enough
// in bytes is not measured.
bool fitsEasily(const TextMeasurer& measurer, std::string_view text, int room, int perByte)
{
    if (room <= 0)
        return false;
    if (static_cast<int64_t>(text.size()) * perByte <= room)
        return true;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (measurer.textWidth(text.substr(start, end - start)) > room)
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

void fitColumnsToTexts(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    TextExtentCanvas canvas(ctx.measurer);
    const int perByte = widestPerByte(ctx.measurer);
    for (int c = 0; c < grid.colCount(); ++c) {
        int width = grid.colWidth(c);
        if (width <= 0)
            continue;
        // A centred text moves as its column widens: measure again until it
        // fits. A text anchored to the right edge gains nothing from more
        // width, and the column goes back to the last width that helped.
        int lastLack = 0;
        for (int pass = 0; pass < 8; ++pass) {
            int lack = 0;
            // A text far narrower than its cell fits however the rules
            // place it (they move a text by a few pixels or u/2 at most):
            // only the wide ones are drawn. The rows below the fixed ones
            // place a text alike, so each text is drawn once there: a fill
            // of thousands of cells stays quick.
            const int roomy = width - 2 * ctx.u() - 2 * TextMarginRight - 8;
            const auto lackOf = [&](int r, std::string_view text) {
                return fitsEasily(ctx.measurer, text, roomy, perByte) ? 0 : shortfall(ctx, canvas, c, r, width);
            };
            // The widest texts of the body are among its longest in bytes:
            // only those are drawn, whatever the number of rows.
            std::vector<std::pair<size_t, int>> longest;
            for (int r = 0; r < grid.rowCount(); ++r) {
                const std::string_view text = grid.cell(c, r);
                if (text.empty() || grid.rowHeight(r) <= 0)
                    continue;
                if (r < grid.fixedRows())
                    lack = std::max(lack, lackOf(r, text));
                else
                    longest.emplace_back(text.size(), r);
            }
            const size_t drawn = std::min(longest.size(), BodyTextsDrawn);
            std::partial_sort(longest.begin(), longest.begin() + static_cast<std::ptrdiff_t>(drawn), longest.end(),
                              [](const auto& a, const auto& b) { return a.first > b.first; });
            for (size_t k = 0; k < drawn; ++k)
                lack = std::max(lack, lackOf(longest[k].second, grid.cell(c, longest[k].second)));
            if (pass > 0 && lack >= lastLack) {
                width -= lastLack;
                grid.setColWidth(c, width);
                break;
            }
            if (lack == 0)
                break;
            // The rules centre by the grid's own width.
            width += lack;
            lastLack = lack;
            grid.setColWidth(c, width);
        }
    }
}

} // namespace tabelix
