#pragma once

#include "views/Canvas.h"
#include "views/FixedWidthMeasurer.h"

#include <string>
#include <vector>

namespace tabelix {

// A canvas that paints nothing and keeps every drawing call with the brush,
// font and pen in force at that moment. Texts measure 8 pixels per byte and 16
// pixels high unless told otherwise. For tests of the drawing rules.
class RecordingCanvas : public Canvas {
public:
    enum class Op { FillRect, TextRect, MultiLine, Line, Polyline, Text };

    struct Call {
        Op op;
        Rect rect; // FillRect, TextRect, MultiLine
        int x = 0; // TextRect, Text: where the text starts
        int y = 0;
        std::string text; // TextRect, MultiLine, Text
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Line
        std::vector<Point> points; // Polyline
        Color brush = 0;
        Color font = 0;
        bool bold = false;
        Color pen = 0;
        int penWidth = 1;
    };

    explicit RecordingCanvas(int byteWidth = 8, int lineHeight = 16)
        : m_measurer(byteWidth, lineHeight)
    { }

    int textWidth(std::string_view text) const override { return m_measurer.textWidth(text); }
    int textHeight(std::string_view text) const override { return m_measurer.textHeight(text); }

    void setBrushColor(Color color) override { m_brush = color; }
    Color brushColor() const override { return m_brush; }
    void setFontColor(Color color) override { m_font = color; }
    void setFontBold(bool bold) override { m_bold = bold; }
    void setPenColor(Color color) override { m_pen = color; }
    void setPenWidth(int width) override { m_penWidth = width; }

    void fillRect(const Rect& rect) override;
    void textRect(const Rect& rect, int x, int y, std::string_view text) override;
    void drawMultiLine(const Rect& rect, std::string_view text) override;
    void line(int x1, int y1, int x2, int y2) override;
    void polyline(std::span<const Point> points) override;
    void drawText(int x, int y, std::string_view text) override;

    Color penColor() const { return m_pen; }
    int penWidth() const { return m_penWidth; }
    Color fontColor() const { return m_font; }

    std::vector<Call> calls;
    void clear() { calls.clear(); }

    // The last call that painted the cell's area (FillRect, TextRect or
    // MultiLine), or null: what the cell finally shows.
    const Call* lastPaint() const;
    // The last text drawing (TextRect or MultiLine), or null.
    const Call* lastText() const;
    // All lines drawn, in order.
    std::vector<Call> lines() const;

private:
    Call make(Op op) const;

    FixedWidthMeasurer m_measurer;
    Color m_brush = Colors::WindowColor;
    Color m_font = Colors::WindowTextColor;
    bool m_bold = false;
    Color m_pen = Colors::BlackColor;
    int m_penWidth = 1;
};

} // namespace tabelix
