#pragma once

#include "views/Color.h"

namespace tabelix {

// Twenty team colours for the charts, in the order they are handed out. The
// first eight stay well apart for the common colour-vision deficiencies; the
// next twelve add further hues. Every colour has a contrast of at least 3:1
// against the white chart ground, so a line and its name read; with more teams
// than colours, colours repeat and the emphasis tells teams apart.
constexpr int PaletteSize = 20;

// The colour of palette index i (any i >= 0; indices wrap around).
Color paletteColor(int index);

// The colour mixed with white: `amount` 0 keeps it, 100 gives white. Lines of
// teams not in focus are drawn this way so the focused ones stand out.
Color fadeColor(Color color, int amount);

// The contrast ratio of two colours, 1 (the same lightness) to 21 (black on
// white), as the web's accessibility rules measure it.
double contrastRatio(Color first, Color second);

// The relative lightness of a colour, 0 (black) to 255 (white), as greyscale
// print shows it.
int greyLevel(Color color);

} // namespace tabelix
