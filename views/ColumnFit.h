#pragma once

#include "views/ViewContext.h"

namespace tabelix {

// Pixels kept free right of a text, so that neighbouring texts never touch.
inline constexpr int TextMarginRight = 2;

// Widens every shown column of the current grid whose texts, drawn by the
// view's rules and measured in the grid font, would be cut: a text must start
// inside its cell and end TextMarginRight pixels before its right edge. A
// column that fits keeps the width its view gave it; hidden columns (width 0)
// stay hidden.
void fitColumnsToTexts(ViewContext& ctx);

// Pixels between a cell's top and its text's where the rules draw a line.
inline constexpr int TextMarginTop = 2;

// Heightens every shown row of the current grid whose texts would be cut at
// its bottom in the grid font: a row of one-line texts holds a line below
// where the view's rules start it (TextMarginTop or more), a row with a text
// of n lines n lines. A row that holds its
// texts keeps the height its view gave it; hidden rows stay hidden.
void fitRowsToTexts(ViewContext& ctx);

} // namespace tabelix
