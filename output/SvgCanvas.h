#pragma once

#include "output/TextEncoder.h"
#include "views/Canvas.h"

#include <string>

namespace tabelix {

// The font an SVG picture names and the metrics its texts were measured in.
struct SvgFont {
    std::string family; // a CSS font-family list, e.g. "'IPAexMincho', serif"
    int pixelSize = 12;
    int ascent = 10; // from the top of a text box to the baseline
    bool bold = false; // the picture's own weight; setFontBold adds bold on top
};

// A canvas that writes an SVG document: rectangles, lines and texts as SVG
// elements, the texts as text (selectable and searchable), clipped where they
// overflow their box as the window clips them. Texts are measured with the
// given measurer and written through `encode`, which must give UTF-8;
// characters XML cannot hold are written as U+FFFD.
class SvgCanvas : public Canvas {
public:
    SvgCanvas(int width, int height, const TextMeasurer& measurer, const SvgFont& font, TextEncoder encode,
              bool crispEdges);

    int textWidth(std::string_view text) const override { return m_measurer.textWidth(text); }
    int textHeight(std::string_view text) const override { return m_measurer.textHeight(text); }

    void setBrushColor(Color color) override { m_brush = color; }
    Color brushColor() const override { return m_brush; }
    void setFontColor(Color color) override { m_fontColor = color; }
    void setFontBold(bool bold) override { m_bold = bold; }
    void setPenColor(Color color) override { m_pen = color; }
    void setPenWidth(int width) override { m_penWidth = width; }

    void fillRect(const Rect& rect) override;
    void textRect(const Rect& rect, int x, int y, std::string_view text) override;
    void drawMultiLine(const Rect& rect, std::string_view text) override;
    void line(int x1, int y1, int x2, int y2) override;
    void polyline(std::span<const Point> points) override;
    void drawText(int x, int y, std::string_view text) override;

    // The whole document, from the XML declaration to the closing tag.
    std::string document() const;

private:
    void rect(int left, int top, int width, int height, Color color);
    void text(int x, int y, std::string_view text, const Rect* clip);

    int m_width;
    int m_height;
    const TextMeasurer& m_measurer;
    SvgFont m_font;
    TextEncoder m_encode;
    bool m_crispEdges;
    std::string m_body;
    int m_clips = 0;
    Color m_brush;
    Color m_fontColor;
    Color m_pen;
    int m_penWidth = 1;
    bool m_bold = false;
};

// A UTF-8 text as XML character data or an attribute value: markup
// characters escaped, characters XML 1.0 cannot hold and bytes that are not
// UTF-8 replaced by U+FFFD.
std::string xmlEscape(const std::string& utf8);

} // namespace tabelix
