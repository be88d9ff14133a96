/*
 * Forwards text measurement to the measurer setFont made, giving 0 for any text before setFont.
 */
#include "ui/GridFontMeasurer.h"

namespace tabelix {

int GridFontMeasurer::textWidth(std::string_view text) const
{
    return m_measurer ? m_measurer->textWidth(text) : 0;
}

int GridFontMeasurer::textHeight(std::string_view text) const
{
    return m_measurer ? m_measurer->textHeight(text) : 0;
}

} // namespace tabelix
