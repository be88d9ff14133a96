#include "views/ColumnFit.h"

#include "views/CellRenderer.h"

#include "season/Cp932.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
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
                extents.push_back({ rect, rect.left, rect.left + textWidth(text.substr(start, stop - start)) });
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
            return e.rect.left >= rect.left && e.rect.right <= rect.right && e.rect.top >= rect.top
                && e.rect.bottom <= rect.bottom;
        });
    }

    const TextMeasurer& m_measurer;
    Color m_brush = Colors::WindowColor;
};

// What drawing one cell at a width shows: how many pixels the column lacks
// for its texts, and how wide its widest text is drawn.
struct DrawnCell {
    int lack = 0;
    int widestText = 0;
};

DrawnCell drawCell(ViewContext& ctx, TextExtentCanvas& canvas, int c, int r, int width)
{
    const GridModel& grid = ctx.grid();
    canvas.extents.clear();
    canvas.setBrushColor(Colors::WindowColor);
    canvas.setPenWidth(1);
    const Rect rect { 0, 0, width, std::max(grid.rowHeight(r), 1) };
    drawPlatformCell(grid, c, r, rect, canvas);
    drawGridCell(ctx.state, ctx.slot(), c, r, rect, canvas);
    DrawnCell drawn;
    for (const auto& e : canvas.extents) {
        const int before = std::max(0, e.rect.left - e.left);
        const int after = std::max(0, e.right + TextMarginRight - e.rect.right);
        drawn.lack = std::max(drawn.lack, before + after);
        drawn.widestText = std::max(drawn.widestText, e.right - e.left);
    }
    return drawn;
}

// A cheap estimate of how wide a text is drawn, its widest line: each
// single-byte character at its own advance, each double-byte one at the
// widest of a few full-width characters. Close to the measured width for the
// grid's faces (kerning takes a pixel or two at most), so it finds the widest
// texts of a column without measuring the thousands of others.
class WidthEstimate {
public:
    explicit WidthEstimate(const TextMeasurer& measurer)
    {
        for (int b = 1; b < 256; ++b) {
            const char letter = static_cast<char>(b);
            m_single[b] = measurer.textWidth(std::string_view(&letter, 1));
            m_lead[b] = isLeadByte(static_cast<unsigned char>(b));
            m_trail[b] = (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
        }
        m_single[static_cast<unsigned char>('\n')] = 0;
        for (const char* full : { "\x8A\xBF", "\x82\x76", "\x81\xA1", "\x81\x9B" }) // 漢, Ｗ, ■, 〇
            m_double = std::max(m_double, measurer.textWidth(full));
        // The letters and half-width kana; control characters and lone lead
        // bytes, which no real text holds, are left out of the bound.
        m_perByte = (m_double + 1) / 2;
        for (int b = 0x20; b < 0xE0; ++b)
            if (b < 0x7F || b > 0xA0)
                m_perByte = std::max(m_perByte, m_single[b]);
    }

    // No text of real characters this many bytes long is wider.
    int64_t bound(size_t bytes) const { return static_cast<int64_t>(bytes) * m_perByte; }

    int64_t of(std::string_view text) const
    {
        const auto* p = reinterpret_cast<const unsigned char*>(text.data());
        const auto* end = p + text.size();
        int64_t widest = 0;
        int64_t line = 0;
        while (p < end) {
            const unsigned char b = *p;
            if (m_lead[b] && p + 1 < end && m_trail[p[1]]) {
                line += m_double;
                p += 2;
                continue;
            }
            if (b == '\n') {
                widest = std::max(widest, line);
                line = 0;
            }
            line += m_single[b];
            ++p;
        }
        return std::max(widest, line);
    }

private:
    std::array<int, 256> m_single {};
    std::array<bool, 256> m_lead {};
    std::array<bool, 256> m_trail {};
    int m_double = 1;
    int m_perByte = 1;
};

// How many of a column's widest body texts (by the estimate) are kept to be
// drawn. The rows below the fixed ones place a text alike, so the widest text
// as drawn decides; a text the estimate makes no wider than one drawn
// already is not drawn, so a column of texts alike draws one.
constexpr size_t BodyTextsDrawn = 8;

// A body text worth drawing: its row and its estimated width.
struct Candidate {
    int row = 0;
    int64_t width = 0;
};

// The widest distinct texts of a column's body, the widest first.
class WidestTexts {
public:
    // Whether a text this wide would join.
    bool wouldTake(int64_t width) const { return m_count < BodyTextsDrawn || width > m_items[m_count - 1].width; }

    void offer(const GridModel& grid, int c, int r, int64_t width)
    {
        const std::string_view text = grid.cell(c, r);
        for (size_t k = 0; k < m_count; ++k)
            if (m_items[k].width == width && std::string_view(grid.cell(c, m_items[k].row)) == text)
                return;
        size_t at = m_count < BodyTextsDrawn ? m_count++ : BodyTextsDrawn - 1;
        while (at > 0 && m_items[at - 1].width < width) {
            m_items[at] = m_items[at - 1];
            --at;
        }
        m_items[at] = { r, width };
    }

    std::span<const Candidate> items() const { return { m_items.data(), m_count }; }

private:
    std::array<Candidate, BodyTextsDrawn> m_items {};
    size_t m_count = 0;
};

// Room a text has in a column of this width however the rules place it: they
// move a text by a few pixels or u/2 at most, so a text this much narrower
// than its cell always fits.
int roomyWidth(const ViewContext& ctx, int width)
{
    return width - 2 * ctx.u() - 2 * TextMarginRight - 8;
}

} // namespace

void fitColumnsToTexts(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int cols = grid.colCount();
    const WidthEstimate estimate(ctx.measurer);
    std::vector<int> roomy(static_cast<size_t>(std::max(cols, 0)));
    for (int c = 0; c < cols; ++c)
        roomy[c] = grid.colWidth(c) > 0 ? roomyWidth(ctx, grid.colWidth(c)) : std::numeric_limits<int>::max();

    // One pass over the cells in the order they are kept, each column's
    // widest texts kept on the way: a fill of tens of thousands of cells stays
    // quick, and every text, however few its bytes, is weighed by its width.
    std::vector<WidestTexts> widest(roomy.size());
    for (int r = GridModel::fixedRows(); r < grid.rowCount(); ++r) {
        if (grid.rowHeight(r) <= 0)
            continue;
        for (int c = 0; c < cols; ++c) {
            const std::string_view text = grid.cell(c, r);
            if (text.empty() || estimate.bound(text.size()) <= roomy[c]
                || !widest[c].wouldTake(estimate.bound(text.size())))
                continue;
            const int64_t width = estimate.of(text);
            if (width > roomy[c] && widest[c].wouldTake(width))
                widest[c].offer(grid, c, r, width);
        }
    }

    TextExtentCanvas canvas(ctx.measurer);
    for (int c = 0; c < cols; ++c) {
        int width = grid.colWidth(c);
        if (width <= 0)
            continue;
        // A centred text moves as its column widens: measure again until it
        // fits. A text anchored to the right edge gains nothing from more
        // width, and the column goes back to the last width that helped.
        int lastLack = 0;
        for (int pass = 0; pass < 8; ++pass) {
            int lack = 0;
            const int room = roomyWidth(ctx, width);
            for (int r = 0; r < GridModel::fixedRows() && r < grid.rowCount(); ++r) {
                const std::string_view text = grid.cell(c, r);
                if (!text.empty() && grid.rowHeight(r) > 0 && estimate.of(text) > room)
                    lack = std::max(lack, drawCell(ctx, canvas, c, r, width).lack);
            }
            // The estimate is what the characters take apart, which kerning
            // only narrows: a text estimated no wider than one drawn is
            // drawn no wider.
            int widestDrawn = 0;
            for (const Candidate& candidate : widest[c].items()) {
                if (candidate.width <= room || candidate.width <= widestDrawn)
                    continue;
                const DrawnCell drawn = drawCell(ctx, canvas, c, candidate.row, width);
                lack = std::max(lack, drawn.lack);
                widestDrawn = std::max(widestDrawn, drawn.widestText);
            }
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

namespace {

// The lines a text shows: a line break at its end starts none.
int lineCount(std::string_view text)
{
    if (text.empty())
        return 0;
    int lines = 1;
    for (size_t at = text.find('\n'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('\n', at + 1))
        ++lines;
    return lines;
}

// Paints nothing and keeps how far below its cell's top the last text of a
// cell starts. Widths are estimated: where a text goes up or down does not
// hang on them, and measuring would cost a text layout per column.
class TextTopCanvas : public Canvas {
public:
    explicit TextTopCanvas(const TextMeasurer& measurer, const WidthEstimate& estimate)
        : m_measurer(measurer)
        , m_estimate(estimate)
    { }

    int textWidth(std::string_view text) const override { return static_cast<int>(m_estimate.of(text)); }
    int textHeight(std::string_view text) const override { return m_measurer.textHeight(text); }

    void setBrushColor(Color color) override { m_brush = color; }
    Color brushColor() const override { return m_brush; }
    void setFontColor(Color) override { }
    void setFontBold(bool) override { }
    void setPenColor(Color) override { }
    void setPenWidth(int) override { }
    void fillRect(const Rect&) override { }
    void textRect(const Rect& rect, int, int y, std::string_view text) override
    {
        top = text.empty() ? 0 : y - rect.top;
    }
    void drawMultiLine(const Rect&, std::string_view) override { top = 0; }
    void line(int, int, int, int) override { }
    void polyline(std::span<const Point>) override { }
    void drawText(int, int, std::string_view) override { }

    int top = 0;

private:
    const TextMeasurer& m_measurer;
    const WidthEstimate& m_estimate;
    Color m_brush = Colors::WindowColor;
};

} // namespace

void fitRowsToTexts(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int line = ctx.measurer.textHeight("0");
    if (line <= 0 || grid.rowCount() <= 0)
        return;

    // How far down the rules start a line: in the heading row, and in the
    // rows below it, which place their texts alike.
    const WidthEstimate estimate(ctx.measurer);
    TextTopCanvas canvas(ctx.measurer, estimate);
    int headingTop = TextMarginTop;
    int bodyTop = TextMarginTop;
    for (int c = 0; c < grid.colCount(); ++c) {
        if (grid.colWidth(c) <= 0)
            continue;
        for (int r = 0; r < grid.rowCount(); ++r) {
            if (grid.rowHeight(r) <= 0 || grid.cell(c, r).empty())
                continue;
            const Rect rect { 0, 0, grid.colWidth(c), grid.rowHeight(r) };
            canvas.top = 0;
            drawPlatformCell(grid, c, r, rect, canvas);
            drawGridCell(ctx.state, ctx.slot(), c, r, rect, canvas);
            int& top = r < GridModel::fixedRows() ? headingTop : bodyTop;
            top = std::max(top, canvas.top);
            if (r >= GridModel::fixedRows())
                break;
        }
    }

    std::vector<int> heights(static_cast<size_t>(grid.rowCount()));
    bool changed = false;
    for (int r = 0; r < grid.rowCount(); ++r) {
        int& height = heights[r];
        height = grid.rowHeight(r);
        if (height <= 0)
            continue;
        int lines = 0;
        for (int c = 0; c < grid.colCount(); ++c)
            if (grid.colWidth(c) > 0)
                lines = std::max(lines, lineCount(grid.cell(c, r)));
        const int top = r < GridModel::fixedRows() ? headingTop : bodyTop;
        const int needed = lines == 0 ? 0 : lines == 1 ? top + line : lines * line;
        if (needed > height) {
            height = needed;
            changed = true;
        }
    }
    // Rows too short for a line in a small font are most rows: the default
    // grows, so that empty rows look like the others.
    const int oneLine = bodyTop + line;
    if (grid.defaultRowHeight() < oneLine) {
        grid.setDefaultRowHeight(oneLine);
        for (int r = 0; r < grid.rowCount(); ++r)
            if (heights[r] != oneLine)
                grid.setRowHeight(r, heights[r] <= 0 ? heights[r] : std::max(heights[r], oneLine));
        return;
    }
    if (!changed)
        return;
    for (int r = 0; r < grid.rowCount(); ++r)
        if (heights[r] != grid.rowHeight(r))
            grid.setRowHeight(r, heights[r]);
}

} // namespace tabelix
