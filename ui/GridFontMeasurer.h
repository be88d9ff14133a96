#pragma once

#include "ui/QtCanvas.h"

#include <QFont>

#include <memory>

namespace tabelix {

// The grid font's measurer, replaced when the settings give another font.
class GridFontMeasurer : public TextMeasurer {
public:
    void setFont(const QFont& font) { m_measurer = std::make_unique<QtTextMeasurer>(font); }
    int textWidth(std::string_view text) const override;
    int textHeight(std::string_view text) const override;

private:
    std::unique_ptr<QtTextMeasurer> m_measurer;
};

} // namespace tabelix
