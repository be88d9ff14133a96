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

} // namespace tabelix
