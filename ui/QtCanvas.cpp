#include "ui/QtCanvas.h"

#include "season/Cp932.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace tabelix {

namespace {

// A grid shows a few thousand different texts at most; past that the cache
// starts over rather than grow without end.
constexpr size_t MaxCachedTexts = 20000;

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

QRect toQRect(const Rect& rect)
{
    return QRect(rect.left, rect.top, std::max(rect.width(), 0), std::max(rect.height(), 0));
}

bool sameRect(const Rect& a, const Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool contains(const Rect& outer, const Rect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right
        && outer.bottom >= inner.bottom;
}

} // namespace

Cp932TextCache::Entry& Cp932TextCache::entry(std::string_view cp932)
{
    auto found = m_texts.find(cp932);
    if (found != m_texts.end())
        return found->second;
    if (m_texts.size() >= MaxCachedTexts)
        m_texts.clear();
    const std::u16string utf16 = toUtf16(cp932);
    Entry added;
    added.text = QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
    return m_texts.emplace(std::string(cp932), std::move(added)).first->second;
}

SummedTextWidths& Cp932TextCache::sums(bool bold, const QFont& font, const QPaintDevice* device)
{
    std::unique_ptr<SummedTextWidths>& sums = m_sums[bold];
    if (!sums)
        sums = std::make_unique<SummedTextWidths>(font, device);
    return *sums;
}

QColor toQColor(Color color)
{
    return QColor(colorRed(color), colorGreen(color), colorBlue(color));
}

QtTextMeasurer::QtTextMeasurer(const QFont& font)
    : m_metrics(font)
    , m_sums(font)
{ }

int QtTextMeasurer::textWidth(std::string_view text) const
{
    if (text.empty())
        return 0;
    // A huge text is measured by its start and scaled: laying out megabytes
    // would take long, and the text layout's widths are not meant for it.
    constexpr size_t MeasuredBytes = 1 << 16;
    if (text.size() > MeasuredBytes) {
        const std::string_view start = cp932Prefix(text, MeasuredBytes);
        const double scaled = static_cast<double>(textWidth(start)) * text.size() / start.size();
        return static_cast<int>(std::min(scaled, 1e9));
    }
    Cp932TextCache::Entry& entry = m_cache.entry(text);
    if (entry.width[0] < 0) {
        const int summed = m_sums.width(entry.text);
        entry.width[0] = summed >= 0 ? summed : m_metrics.horizontalAdvance(entry.text);
    }
    return entry.width[0];
}

int QtTextMeasurer::textHeight(std::string_view) const
{
    return m_metrics.height();
}

QtCanvas::QtCanvas(QPainter& painter, const QFont& font, Cp932TextCache& cache)
    : m_painter(painter)
    , m_font(font)
    , m_boldFont(boldOf(font))
    , m_metrics(font, painter.device())
    , m_boldMetrics(m_boldFont, painter.device())
    , m_cache(cache)
    , m_brush(Colors::WindowColor)
    , m_fontColor(Colors::WindowTextColor)
    , m_pen(Colors::BlackColor)
{ }

QtCanvas::~QtCanvas()
{
    flush();
}

void QtCanvas::flush()
{
    if (!m_holding)
        return;
    m_holding = false;
    drawTextRect(m_held);
}

void QtCanvas::beginCell()
{
    flush();
    m_fontColor = Colors::WindowTextColor;
    if (m_bold) {
        m_bold = false;
        m_fontSet = false;
    }
}

void QtCanvas::setFontBold(bool bold)
{
    if (bold != m_bold) {
        m_bold = bold;
        m_fontSet = false;
    }
}

void QtCanvas::useFont()
{
    if (!m_fontSet) {
        m_painter.setFont(m_bold ? m_boldFont : m_font);
        m_fontSet = true;
    }
    m_painter.setPen(toQColor(m_fontColor));
}

void QtCanvas::fillRect(const Rect& rect)
{
    // A held text cell draws inside its rectangle only, so an opaque fill
    // over all of it hides the whole cell.
    if (m_holding && contains(rect, m_held.rect))
        m_holding = false;
    flush();
    if (rect.width() > 0 && rect.height() > 0)
        m_painter.fillRect(toQRect(rect), toQColor(m_brush));
}

int QtCanvas::widthOf(Cp932TextCache::Entry& entry) const
{
    int& width = entry.width[m_bold];
    if (width < 0)
        width = metrics().horizontalAdvance(entry.text);
    return width;
}

// Whether a text starting `room` pixels before the cell's right edge ends
// within it. A text not measured yet is judged by its pairwise width where
// that is clear by a margin of a line's height, which no shaping of three or
// more characters as one comes near: laying the text out only to learn its
// width would cost as much as drawing it.
bool QtCanvas::fitsWidth(Cp932TextCache::Entry& entry, int room)
{
    if (entry.width[m_bold] < 0) {
        const qint64 pairwise =
            m_cache.sums(m_bold, m_bold ? m_boldFont : m_font, m_painter.device()).pairwiseWidth(entry.text);
        if (pairwise >= 0) {
            const qint64 margin = 64 * qint64 { metrics().height() };
            if (pairwise + margin <= 64 * qint64 { room })
                return true;
            if (pairwise - margin > 64 * qint64 { room })
                return false;
        }
    }
    return widthOf(entry) <= room;
}

const QStaticText& QtCanvas::shapedOf(Cp932TextCache::Entry& entry)
{
    QStaticText& shaped = entry.shaped[m_bold];
    if (!entry.prepared[m_bold]) {
        shaped.setText(entry.text);
        shaped.setTextFormat(Qt::PlainText);
        shaped.prepare(QTransform(), m_bold ? m_boldFont : m_font);
        entry.prepared[m_bold] = true;
    }
    return shaped;
}

namespace {

// Whether a plain draw gives the same pixels as the prepared static text: not
// for a text with line breaks or tabs, which the two lay out differently.
bool drawsPlain(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
}

} // namespace

// Writes one line with the top of its text box at y. Preparing a static text
// costs about twice a plain draw, and many texts of a big grid are drawn once
// only; so a text is drawn plainly the first time and prepared the second,
// when keeping it starts to pay. Both give the same pixels.
void QtCanvas::drawShaped(int x, int y, Cp932TextCache::Entry& entry)
{
    if (!entry.drawn[m_bold] && !entry.prepared[m_bold] && drawsPlain(entry.text)) {
        entry.drawn[m_bold] = true;
        m_painter.drawText(QPoint(x, y + metrics().ascent()), entry.text);
        return;
    }
    m_painter.drawStaticText(QPoint(x, y), shapedOf(entry));
}

void QtCanvas::textRect(const Rect& rect, int x, int y, std::string_view text)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // This call's fill hides a held text cell of the same rectangle.
    if (m_holding && !sameRect(m_held.rect, rect))
        flush();
    m_held.rect = rect;
    m_held.x = x;
    m_held.y = y;
    m_held.text = text;
    m_held.brush = m_brush;
    m_held.fontColor = m_fontColor;
    m_held.bold = m_bold;
    m_holding = true;
}

void QtCanvas::drawTextRect(const HeldText& held)
{
    const Rect& rect = held.rect;
    const QRect box = toQRect(rect);
    m_painter.fillRect(box, toQColor(held.brush));
    if (held.text.empty())
        return;
    // The text's colour and weight as they were when the cell was asked for.
    const Color fontColor = m_fontColor;
    const bool bold = m_bold;
    m_fontColor = held.fontColor;
    setFontBold(held.bold);
    useFont();
    drawHeldText(rect, box, held.x, held.y, held.text);
    m_fontColor = fontColor;
    setFontBold(bold);
}

// A text shows at most what the room up to `right` holds, and every character
// takes at least a pixel: twice the room in bytes and a margin keep all that
// can show. A long text of simple characters is cut closer, where its
// pairwise width passes the room by a line's height, further than any glyph
// reaches back; so a long text is laid out only as far as it can show.
size_t QtCanvas::shownBytes(std::string_view text, int x, int right)
{
    constexpr size_t ClosePastBytes = 64;
    right = std::min(right, m_visibleRight);
    const int room = right - std::min(x, right);
    const std::string_view start = cp932Prefix(text, 2 * static_cast<size_t>(room) + 16);
    if (start.size() <= ClosePastBytes)
        return start.size();
    // Code page 932 characters and UTF-16 units pair one to one, unless
    // the conversion read some bytes otherwise.
    const QString& chars = m_cache.entry(start).text;
    size_t count = 0;
    for (size_t i = 0; i < start.size(); i += isDoubleByteAt(start, i) ? 2 : 1)
        ++count;
    if (count != static_cast<size_t>(chars.size()))
        return start.size();
    SummedTextWidths& sums = m_cache.sums(m_bold, m_bold ? m_boldFont : m_font, m_painter.device());
    const qint64 limit = 64 * (qint64 { room } + metrics().height());
    qint64 width = 0;
    char16_t previous = 0;
    size_t byte = 0;
    for (const QChar ch : chars) {
        const qint64 advance = sums.advanceAfter(previous, ch.unicode());
        if (advance < 0)
            return start.size();
        width += advance;
        previous = ch.unicode();
        byte += isDoubleByteAt(start, byte) ? 2 : 1;
        if (width > limit)
            return byte;
    }
    return start.size();
}

void QtCanvas::drawHeldText(const Rect& rect, const QRect& box, int x, int y, std::string_view text)
{
    const size_t shown = x >= rect.left ? shownBytes(text, x, rect.right) : text.size();
    if (shown < text.size()) {
        drawHeldText(rect, box, x, y, cp932Prefix(text, shown));
        return;
    }
    Cp932TextCache::Entry& entry = m_cache.entry(text);
    // Most texts fit their cell; clipping only the others saves a clip per cell.
    const bool fits =
        x >= rect.left && y >= rect.top && y + metrics().height() <= rect.bottom && fitsWidth(entry, rect.right - x);
    if (fits) {
        drawShaped(x, y, entry);
        return;
    }
    m_painter.setClipRect(box);
    drawShaped(x, y, entry);
    m_painter.setClipping(false);
}

void QtCanvas::drawMultiLine(const Rect& rect, std::string_view text)
{
    flush();
    if (rect.width() <= 0 || rect.height() <= 0 || text.empty())
        return;
    useFont();
    m_painter.setClipRect(toQRect(rect));
    const int lineHeight = metrics().height();
    int y = rect.top;
    size_t start = 0;
    while (start <= text.size() && y < rect.bottom) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        size_t stop = end;
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        stop = start + shownBytes(text.substr(start, stop - start), rect.left, rect.right);
        if (stop > start)
            drawShaped(rect.left, y, m_cache.entry(text.substr(start, stop - start)));
        y += lineHeight;
        start = end + 1;
    }
    m_painter.setClipping(false);
}

void QtCanvas::line(int x1, int y1, int x2, int y2)
{
    flush();
    const int width = std::max(m_penWidth, 1);
    const QColor color = toQColor(m_pen);
    // The end point is not drawn, and a wide pen spreads to both sides.
    if (x1 == x2) {
        const int top = y2 >= y1 ? y1 : y2 + 1;
        const int bottom = y2 >= y1 ? y2 : y1 + 1;
        if (bottom > top)
            m_painter.fillRect(QRect(x1 - width / 2, top, width, bottom - top), color);
        return;
    }
    if (y1 == y2) {
        const int left = x2 >= x1 ? x1 : x2 + 1;
        const int right = x2 >= x1 ? x2 : x1 + 1;
        if (right > left)
            m_painter.fillRect(QRect(left, y1 - width / 2, right - left, width), color);
        return;
    }
    QPen pen(color);
    pen.setWidth(width);
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    m_painter.drawLine(x1, y1, x2, y2);
}

void QtCanvas::polyline(std::span<const Point> points)
{
    flush();
    if (points.empty())
        return;
    QPen pen(toQColor(m_pen));
    pen.setWidth(std::max(m_penWidth, 1));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    m_painter.setPen(pen);
    QPolygon polygon(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
    m_painter.drawPolyline(polygon);
}

void QtCanvas::drawText(int x, int y, std::string_view text)
{
    flush();
    if (text.empty())
        return;
    useFont();
    drawShaped(x, y, m_cache.entry(text));
}

int QtCanvas::textWidth(std::string_view text) const
{
    return text.empty() ? 0 : widthOf(m_cache.entry(text));
}

int QtCanvas::textHeight(std::string_view) const
{
    return metrics().height();
}

} // namespace tabelix
