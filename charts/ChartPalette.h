#pragma once

#include "views/Color.h"

namespace tabelix {

// Twenty team colours for the charts, in the order they are handed out. The
// first eight are the set that stays apart for the common colour-vision
// deficiencies; the next twelve add further hues at other lightnesses. Every
// colour is dark enough to read as a line on white and in greyscale print;
// with more teams than colours, colours repeat and the emphasis tells teams
// apart.
constexpr int PaletteSize = 20;

// The colour of palette index i (any i >= 0; indices wrap around).
Color paletteColor(int index);

// The colour mixed with white: `amount` 0 keeps it, 100 gives white. Lines of
// teams not in focus are drawn this way so the focused ones stand out.
Color fadeColor(Color color, int amount);

// The relative lightness of a colour, 0 (black) to 255 (white), as greyscale
// print shows it.
int greyLevel(Color color);

} // namespace tabelix
