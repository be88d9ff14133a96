#pragma once

#include <cstdint>

namespace tabelix {

// Colours are TColor values, 0x00BBGGRR, as the drawing rules give them.
using Color = uint32_t;

constexpr int colorRed(Color c)
{
    return c & 0xFF;
}
constexpr int colorGreen(Color c)
{
    return (c >> 8) & 0xFF;
}
constexpr int colorBlue(Color c)
{
    return (c >> 16) & 0xFF;
}

namespace Colors {
constexpr Color MarkedRowColor = 0xFFE6DC;
constexpr Color MatchEvenColor = 0x8CFFFF;
constexpr Color MatchOddColor = 0xD2E6FF;
constexpr Color BaseTeamRowColor = 0xFFE6E6;
constexpr Color WinCellColor = 0xBEFFBE;
constexpr Color LossCellColor = 0xDCDCFF;
constexpr Color FixedEdgeColor = 0xE72CF9;
constexpr Color ActiveTitleColor = 0xB4D2C8;
// Title bars while predictions are applied: amber for the active grid, a pale
// amber for the other, both far from the usual green and grey and with black
// text at more than 10:1.
constexpr Color PredictedActiveTitleColor = 0x1EA0FF;
constexpr Color PredictedTitleColor = 0xB4DCFF;
constexpr Color BlackColor = 0x000000;
constexpr Color BlueColor = 0xFF0000;
constexpr Color RedColor = 0x0000FF;
constexpr Color NavyColor = 0x800000;
constexpr Color LimeColor = 0x00FF00;
constexpr Color SilverColor = 0xC0C0C0;
constexpr Color MoneyGreenColor = 0xC0DCC0;
constexpr Color TealColor = 0x808000;
// System colours, fixed to the classic Windows values so pictures match everywhere.
constexpr Color WindowColor = 0xFFFFFF;
constexpr Color ButtonFaceColor = 0xF0F0F0;
constexpr Color ButtonHighlightColor = 0xFFFFFF;
constexpr Color HighlightColor = 0xD77800;
constexpr Color HighlightTextColor = 0xFFFFFF;
constexpr Color WindowTextColor = 0x000000;
} // namespace Colors

} // namespace tabelix
