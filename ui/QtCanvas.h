#pragma once

#include "ui/SummedTextWidths.h"
#include "views/Canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class QPainter;

namespace tabelix {

// Code page 932 texts converted for Qt, with their widths and laid-out
// glyphs in one font, kept between paints: a grid repaints the same few
// hundred texts over and over, and laying out text is the dearest part of a
// paint. One cache serves one font; whoever changes the font clears it.
class Cp932TextCache {
public:
    struct Entry {
        QString text;
        int width[2] = { -1, -1 }; // plain, bold
        QStaticText shaped[2];
        bool prepared[2] = { false, false };
        bool drawn[2] = { false, false };
    };

    Entry& entry(std::string_view cp932);
    const QString& get(std::string_view cp932) { return entry(cp932).text; }
    // Characters' and pairs' advances in the plain or the bold font, made on
    // first use with the font and device given then.
    SummedTextWidths& sums(bool bold, const QFont& font, const QPaintDevice* device);
    void clear()
    {
        m_texts.clear();
        m_sums[0].reset();
        m_sums[1].reset();
    }

private:
    // Found by a view of the text: a grid cell's text is not a std::string.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> m_texts;
    std::unique_ptr<SummedTextWidths> m_sums[2];
};

// 0x00BBGGRR to a Qt colour.
QColor toQColor(Color color);

// Text extents in a font, for the fillers that size columns by their texts.
class QtTextMeasurer : public TextMeasurer {
public:
    explicit QtTextMeasurer(const QFont& font);

    int textWidth(std::string_view text) const override;
    int textHeight(std::string_view text) const override;

private:
    QFontMetrics m_metrics;
    mutable SummedTextWidths m_sums;
    mutable Cp932TextCache m_cache;
};

// The drawing rules' canvas on a QPainter. Pen and brush last across cells as
// on the classic canvas; the font goes back to the grid font at each cell.
//
// A text cell (textRect) is drawn late: a cell's rules often repaint the whole
// cell with another textRect or a fill, and a filled rectangle hides all that
// was drawn in it before, so a text cell that the next drawing call covers is
// dropped.
class QtCanvas : public Canvas {
public:
    QtCanvas(QPainter& painter, const QFont& font, Cp932TextCache& cache);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // Draws what is still held back; the destructor does it too.
    void flush();

    // Called before each cell: the grid font, not bold, in the window text colour.
    void beginCell();

    // Where the painted area ends on the right: a long text is cut a little
    // past it before it is laid out, as it is at its cell's right edge.
    void setVisibleRight(int right) { m_visibleRight = right; }

    void setBrushColor(Color color) override { m_brush = color; }
    Color brushColor() const override { return m_brush; }
    void setFontColor(Color color) override { m_fontColor = color; }
    void setFontBold(bool bold) override;
    void setPenColor(Color color) override { m_pen = color; }
    void setPenWidth(int width) override { m_penWidth = width; }

    void fillRect(const Rect& rect) override;
    void textRect(const Rect& rect, int x, int y, std::string_view text) override;
    void drawMultiLine(const Rect& rect, std::string_view text) override;
    void line(int x1, int y1, int x2, int y2) override;
    void polyline(std::span<const Point> points) override;
    void drawText(int x, int y, std::string_view text) override;

    int textWidth(std::string_view text) const override;
    int textHeight(std::string_view text) const override;

    Color penColor() const { return m_pen; }
    int penWidth() const { return m_penWidth; }

private:
    struct HeldText {
        Rect rect;
        int x = 0;
        int y = 0;
        std::string text;
        Color brush = 0;
        Color fontColor = 0;
        bool bold = false;
    };

    void drawTextRect(const HeldText& held);
    void drawHeldText(const Rect& rect, const QRect& box, int x, int y, std::string_view text);
    // The bytes of a text starting at x that can show left of `right`.
    size_t shownBytes(std::string_view text, int x, int right);
    const QFontMetrics& metrics() const { return m_bold ? m_boldMetrics : m_metrics; }
    int widthOf(Cp932TextCache::Entry& entry) const;
    bool fitsWidth(Cp932TextCache::Entry& entry, int room);
    const QStaticText& shapedOf(Cp932TextCache::Entry& entry);
    void drawShaped(int x, int y, Cp932TextCache::Entry& entry);
    void useFont();

    QPainter& m_painter;
    QFont m_font;
    QFont m_boldFont;
    QFontMetrics m_metrics;
    QFontMetrics m_boldMetrics;
    Cp932TextCache& m_cache;
    Color m_brush;
    Color m_fontColor;
    Color m_pen;
    int m_penWidth = 1;
    int m_visibleRight = std::numeric_limits<int>::max();
    bool m_bold = false;
    bool m_fontSet = false;
    HeldText m_held;
    bool m_holding = false;
};

} // namespace tabelix
