/*
 * Implements the Canvas drawing calls by appending SVG elements to m_body. document() later wraps
 * m_body in the svg root, which carries the size, the font and the rendering hint. Fills and
 * axis-aligned lines become rect elements in the current brush or pen colour. Texts go through the
 * encoder and then xmlEscape, and each clipped text gets its own numbered clipPath. Colours and
 * font state are read when each element is written, so a setter affects only later calls.
 */
#include "output/SvgCanvas.h"

#include "output/Utf8Scan.h"

#include <algorithm>
#include <cstdio>

namespace tabelix {

namespace {

std::string svgColor(Color color)
{
    char text[8];
    // Writes the colour as lowercase #rrggbb. The eight-byte buffer holds the seven characters
    // plus the terminator.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colorRed(color), colorGreen(color), colorBlue(color));
    return text;
}

// Accepts the characters allowed by the XML 1.0 Char production: tab, LF, CR and the listed
// ranges. Surrogates, U+FFFE, U+FFFF and other control characters are excluded.
bool xmlChar(unsigned code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
        || (code >= 0xE000 && code <= 0xFFFD) || code >= 0x10000;
}

} // namespace

std::string xmlEscape(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        size_t length = 0;
        const unsigned code = utf8CodeAt(utf8, i, length);
        // For invalid UTF-8 the scan advances one byte; for a valid code point that XML cannot
        // hold it skips the whole sequence. Either way one U+FFFD is written.
        if (length == 0 || !xmlChar(code)) {
            out += "\xEF\xBF\xBD";
            i += std::max<size_t>(length, 1);
            continue;
        }
        switch (code) {
        // Both quote kinds are escaped, so the result can sit inside an attribute quoted either
        // way.
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out.append(utf8, i, length); break;
        }
        i += length;
    }
    return out;
}

SvgCanvas::SvgCanvas(int width, int height, const TextMeasurer& measurer, const SvgFont& font, TextEncoder encode,
                     bool crispEdges)
    : m_width(width)
    , m_height(height)
    , m_measurer(measurer)
    , m_font(font)
    , m_encode(std::move(encode))
    , m_crispEdges(crispEdges)
    , m_brush(Colors::WindowColor)
    , m_fontColor(Colors::WindowTextColor)
    , m_pen(Colors::BlackColor)
{ }

void SvgCanvas::rect(int left, int top, int width, int height, Color color)
{
    // A box with zero or negative width or height writes nothing, so a zero-size fill adds no
    // element.
    if (width <= 0 || height <= 0)
        return;
    m_body += "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\""
        + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" + svgColor(color) + "\"/>\n";
}

void SvgCanvas::text(int x, int y, std::string_view cp932, const Rect* clip)
{
    if (cp932.empty())
        return;
    std::string clipRef;
    if (clip) {
        // Ids run c1, c2 and so on. They stay unique within the document because m_clips only
        // grows.
        const std::string id = "c" + std::to_string(++m_clips);
        m_body += "<clipPath id=\"" + id + "\"><rect x=\"" + std::to_string(clip->left) + "\" y=\""
            + std::to_string(clip->top) + "\" width=\"" + std::to_string(clip->width()) + "\" height=\""
            + std::to_string(clip->height()) + "\"/></clipPath>\n";
        clipRef = " clip-path=\"url(#" + id + ")\"";
    }
    // SVG places text by its baseline, while the canvas gives the box top, so the ascent is added:
    // y 5 with ascent 10 gives y="15".
    m_body += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + m_font.ascent) + "\"";
    // A text in Colors::WindowTextColor gets no fill attribute. Bold is written only when the root
    // does not already set it.
    if (m_fontColor != Colors::WindowTextColor)
        m_body += " fill=\"" + svgColor(m_fontColor) + "\"";
    if (m_bold && !m_font.bold)
        m_body += " font-weight=\"bold\"";
    m_body += clipRef + ">" + xmlEscape(m_encode(std::string(cp932))) + "</text>\n";
}

void SvgCanvas::fillRect(const Rect& r)
{
    rect(r.left, r.top, r.width(), r.height(), m_brush);
}

void SvgCanvas::textRect(const Rect& r, int x, int y, std::string_view t)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    fillRect(r);
    if (t.empty())
        return;
    // A text lying wholly inside its box is written unclipped; only an overflowing one gets a
    // clipPath.
    const bool fits = x >= r.left && y >= r.top && x + textWidth(t) <= r.right && y + textHeight(t) <= r.bottom;
    text(x, y, t, fits ? nullptr : &r);
}

void SvgCanvas::drawMultiLine(const Rect& r, std::string_view t)
{
    if (r.width() <= 0 || r.height() <= 0 || t.empty())
        return;
    // Every line steps by the height measured for the whole text. The minimum of 1 keeps y
    // advancing.
    const int lineHeight = std::max(textHeight(t), 1);
    int y = r.top;
    size_t start = 0;
    // After a trailing newline, start equals t.size() and yields an empty last line that draws
    // nothing. Lines starting at or below r.bottom are dropped.
    while (start <= t.size() && y < r.bottom) {
        size_t end = t.find('\n', start);
        if (end == std::string_view::npos)
            end = t.size();
        size_t stop = end;
        // A CR before the newline is dropped: "a\r\nb" draws "a" at r.top and "b" one line below.
        if (stop > start && t[stop - 1] == '\r')
            --stop;
        if (stop > start)
            text(r.left, y, t.substr(start, stop - start), &r);
        y += lineHeight;
        start = end + 1;
    }
}

void SvgCanvas::line(int x1, int y1, int x2, int y2)
{
    const int width = std::max(m_penWidth, 1);
    // As on the window: the end point is not drawn, a wide pen spreads to both sides.
    if (x1 == x2) {
        // The ends are half-open: 3 to 7 covers 3..6, and 7 to 3 covers 4..7, so the start point
        // is always included.
        const int top = y2 >= y1 ? y1 : y2 + 1;
        const int bottom = y2 >= y1 ? y2 : y1 + 1;
        // A width-3 pen at x 10 covers 9..11; a width-4 pen covers 8..11.
        rect(x1 - width / 2, top, width, bottom - top, m_pen);
        return;
    }
    if (y1 == y2) {
        const int left = x2 >= x1 ? x1 : x2 + 1;
        const int right = x2 >= x1 ? x2 : x1 + 1;
        rect(left, y1 - width / 2, right - left, width, m_pen);
        return;
    }
    // Only slanted lines become a stroked line element, in the pen colour and width.
    m_body += "<line x1=\"" + std::to_string(x1) + "\" y1=\"" + std::to_string(y1) + "\" x2=\"" + std::to_string(x2)
        + "\" y2=\"" + std::to_string(y2) + "\" stroke=\"" + svgColor(m_pen) + "\" stroke-width=\""
        + std::to_string(width) + "\"/>\n";
}

void SvgCanvas::polyline(std::span<const Point> points)
{
    if (points.empty())
        return;
    m_body += "<polyline fill=\"none\" stroke=\"" + svgColor(m_pen) + "\" stroke-width=\""
        + std::to_string(std::max(m_penWidth, 1)) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" points=\"";
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            m_body += ' ';
        m_body += std::to_string(points[i].x) + "," + std::to_string(points[i].y);
    }
    m_body += "\"/>\n";
}

void SvgCanvas::drawText(int x, int y, std::string_view t)
{
    text(x, y, t, nullptr);
}

std::string SvgCanvas::document() const
{
    // Width and height match the viewBox, so one SVG unit stays one pixel.
    const std::string w = std::to_string(m_width);
    const std::string h = std::to_string(m_height);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w + "\" height=\"" + h
        + "\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"" + xmlEscape(m_font.family) + "\" font-size=\""
        + std::to_string(m_font.pixelSize) + "px\"";
    if (m_font.bold)
        out += " font-weight=\"bold\"";
    out += std::string(" shape-rendering=\"") + (m_crispEdges ? "crispEdges" : "geometricPrecision") + "\"";
    // xml:space preserve keeps runs of spaces inside texts as they are.
    out += " xml:space=\"preserve\">\n";
    out += m_body;
    out += "</svg>\n";
    return out;
}

} // namespace tabelix
