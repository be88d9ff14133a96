/*
 * Keeps every drawing call as a Call that make stamps with the brush, font, bold flag, pen colour
 * and width then in force. The setters only change that state, so each Call reflects the setters
 * that came before it. lastPaint, lastText and lines search the calls afterwards.
 */
#include "views/RecordingCanvas.h"

namespace tabelix {

RecordingCanvas::Call RecordingCanvas::make(Op op) const
{
    // Value-initialised, so fields an op does not use keep their defaults: zero, empty or a pen
    // width of 1.
    Call c {};
    c.op = op;
    c.brush = m_brush;
    c.font = m_font;
    c.bold = m_bold;
    c.pen = m_pen;
    c.penWidth = m_penWidth;
    return c;
}

void RecordingCanvas::fillRect(const Rect& rect)
{
    Call c = make(Op::FillRect);
    c.rect = rect;
    calls.push_back(std::move(c));
}

void RecordingCanvas::textRect(const Rect& rect, int x, int y, std::string_view text)
{
    Call c = make(Op::TextRect);
    c.rect = rect;
    c.x = x;
    c.y = y;
    c.text = text;
    calls.push_back(std::move(c));
}

void RecordingCanvas::drawMultiLine(const Rect& rect, std::string_view text)
{
    Call c = make(Op::MultiLine);
    c.rect = rect;
    c.text = text;
    calls.push_back(std::move(c));
}

void RecordingCanvas::line(int x1, int y1, int x2, int y2)
{
    Call c = make(Op::Line);
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    calls.push_back(std::move(c));
}

void RecordingCanvas::polyline(std::span<const Point> points)
{
    Call c = make(Op::Polyline);
    c.points.assign(points.begin(), points.end());
    calls.push_back(std::move(c));
}

void RecordingCanvas::drawText(int x, int y, std::string_view text)
{
    Call c = make(Op::Text);
    c.x = x;
    c.y = y;
    c.text = text;
    calls.push_back(std::move(c));
}

const RecordingCanvas::Call* RecordingCanvas::lastPaint() const
{
    // Scans from the end so the latest matching call wins. Line, Polyline and Text never count as
    // painting.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->op == Op::FillRect || it->op == Op::TextRect || it->op == Op::MultiLine)
            return &*it;
    }
    return nullptr;
}

const RecordingCanvas::Call* RecordingCanvas::lastText() const
{
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->op == Op::TextRect || it->op == Op::MultiLine)
            return &*it;
    }
    return nullptr;
}

// Returns copies, in the order they were recorded.
std::vector<RecordingCanvas::Call> RecordingCanvas::lines() const
{
    std::vector<Call> out;
    for (const auto& c : calls) {
        if (c.op == Op::Line)
            out.push_back(c);
    }
    return out;
}

} // namespace tabelix
