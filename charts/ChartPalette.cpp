#include "charts/ChartPalette.h"

namespace tabelix {

namespace {

constexpr Color rgb(int r, int g, int b)
{
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}

// Alternating light and dark neighbours keep adjacent indices apart in grey.
constexpr Color Palette[PaletteSize] = {
    rgb(0, 114, 178), // blue
    rgb(230, 159, 0), // orange
    rgb(0, 0, 0), // black
    rgb(86, 180, 233), // sky blue
    rgb(0, 158, 115), // bluish green
    rgb(181, 160, 0), // dark yellow (pure yellow vanishes on white)
    rgb(213, 94, 0), // vermilion
    rgb(204, 121, 167), // reddish purple
    rgb(51, 34, 136), // indigo
    rgb(204, 102, 119), // rose
    rgb(17, 119, 51), // green
    rgb(136, 204, 238), // cyan
    rgb(136, 34, 85), // wine
    rgb(68, 170, 153), // teal
    rgb(153, 153, 51), // olive
    rgb(170, 68, 153), // purple
    rgb(119, 119, 119), // grey
    rgb(127, 60, 0), // brown
    rgb(221, 170, 51), // sand
    rgb(0, 68, 136), // navy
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
        return Colors::clWindow;
    auto mix = [amount](int c) { return c + (255 - c) * amount / 100; };
    return rgb(mix(colorRed(color)), mix(colorGreen(color)), mix(colorBlue(color)));
}

int greyLevel(Color color)
{
    return (colorRed(color) * 299 + colorGreen(color) * 587 + colorBlue(color) * 114) / 1000;
}

} // namespace tabelix
