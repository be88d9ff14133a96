#pragma once

#include "views/Color.h"

#include <span>
#include <string_view>

namespace tabelix {

// A cell rectangle in pixels; Right and Bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// A point in pixels.
struct Point {
    int x = 0;
    int y = 0;
};

// Measures texts in the grid font. Texts are code page 932.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int textWidth(std::string_view text) const = 0;
    virtual int textHeight(std::string_view text) const = 0;
};

// What the drawing rules paint with. The UI implements it on QPainter; tests
// record the calls.
class Canvas : public TextMeasurer {
public:
    // Brush (fill colour): solid, lasting until changed.
    virtual void setBrushColor(Color color) = 0;
    virtual Color brushColor() const = 0;
    virtual void setFontColor(Color color) = 0;
    // Bold on top of the grid font, for the current cell only.
    virtual void setFontBold(bool bold) = 0;
    virtual void setPenColor(Color color) = 0;
    virtual void setPenWidth(int width) = 0;

    // Fills the rectangle with the brush colour.
    virtual void fillRect(const Rect& rect) = 0;
    // Fills the rectangle with the brush colour and writes the text once at
    // (x, y), clipped to the rectangle.
    virtual void textRect(const Rect& rect, int x, int y, std::string_view text) = 0;
    // Writes the text from the rectangle's top-left corner, a line feed starting
    // a new line, clipped to the rectangle. Does not fill.
    virtual void drawMultiLine(const Rect& rect, std::string_view text) = 0;
    // A line with the pen from (x1, y1) to (x2, y2), end point excluded.
    virtual void line(int x1, int y1, int x2, int y2) = 0;

    // Charts draw what a grid never needs: joined lines and free text.
    // A line with the pen through the points in order, end point included,
    // joined round at every point so that a wide pen leaves no notches.
    virtual void polyline(std::span<const Point> points) = 0;
    // Writes the text with the top-left corner of its box at (x, y) in the
    // font colour; neither fills nor clips.
    virtual void drawText(int x, int y, std::string_view text) = 0;
};

} // namespace tabelix
