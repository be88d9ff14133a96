#pragma once

#include "views/Canvas.h"

namespace tabelix {

// Measures every byte of a text at the same width and every text at one line
// height. Tests use it for predictable pixels; the command-line tool uses it
// where no font exists.
class FixedWidthMeasurer : public TextMeasurer {
public:
    explicit FixedWidthMeasurer(int byteWidth = 8, int lineHeight = 16)
        : m_byteWidth(byteWidth)
        , m_lineHeight(lineHeight)
    { }

    int textWidth(std::string_view text) const override { return static_cast<int>(text.size()) * m_byteWidth; }
    int textHeight(std::string_view) const override { return m_lineHeight; }

    int byteWidth() const { return m_byteWidth; }
    int lineHeight() const { return m_lineHeight; }

private:
    int m_byteWidth;
    int m_lineHeight;
};

} // namespace tabelix
