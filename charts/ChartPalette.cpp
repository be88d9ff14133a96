#include "charts/ChartPalette.h"

#include <algorithm>
#include <cmath>

namespace tabelix {

namespace {

constexpr Color rgb(int r, int g, int b)
{
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}

// The first eight are the Okabe-Ito set (Okabe and Ito, "Color Universal
// Design", 2008) without its light orange, sky blue and yellow, filled up from
// Paul Tol's schemes ("Colour schemes", SRON/EPS/TN/09-002): chosen one by one
// to stay furthest apart in normal vision and under simulated protanopia,
// deuteranopia and tritanopia. Tol's light colours are darkened in their own
// hue to a contrast of at least 3.3:1 on white. Neighbours among the first
// eight also differ in grey.
constexpr Color Palette[PaletteSize] = {
    rgb(0, 114, 178), // blue
    rgb(213, 94, 0), // vermilion
    rgb(0, 0, 0), // black
    rgb(0, 158, 115), // bluish green
    rgb(51, 34, 136), // indigo
    rgb(127, 60, 0), // brown
    rgb(170, 51, 119), // purple
    rgb(196, 116, 160), // reddish purple, darkened
    rgb(152, 141, 82), // sand, darkened
    rgb(17, 119, 51), // green
    rgb(0, 68, 136), // navy
    rgb(136, 34, 85), // wine
    rgb(71, 149, 193), // sky blue, darkened
    rgb(228, 98, 114), // red, darkened
    rgb(204, 51, 17), // scarlet
    rgb(175, 134, 40), // ochre, darkened
    rgb(170, 68, 153), // magenta purple
    rgb(238, 51, 119), // magenta
    rgb(34, 136, 51), // leaf green
    rgb(187, 85, 102), // dusty red
};

} // namespace

Color paletteColor(int index)
{
    if (index < 0)
        index = -index;
    return Palette[index % PaletteSize];
}

Color fadeColor(Color color, int amount)
{
    if (amount <= 0)
        return color;
    if (amount >= 100)
        return Colors::WindowColor;
    auto mix = [amount](int c) { return c + (255 - c) * amount / 100; };
    return rgb(mix(colorRed(color)), mix(colorGreen(color)), mix(colorBlue(color)));
}

double contrastRatio(Color first, Color second)
{
    // Relative luminance of sRGB as the web's accessibility rules define it.
    const auto luminance = [](Color c) {
        const auto linear = [](int channel) {
            const double v = channel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colorRed(c)) + 0.7152 * linear(colorGreen(c)) + 0.0722 * linear(colorBlue(c));
    };
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

int greyLevel(Color color)
{
    return (colorRed(color) * 299 + colorGreen(color) * 587 + colorBlue(color) * 114) / 1000;
}

} // namespace tabelix
