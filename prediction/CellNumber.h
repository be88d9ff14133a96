#pragma once

#include <string_view>

namespace tabelix {

// The number at the start of a text: leading blanks, an optional sign, then
// decimal digits up to the first other character. No digits read as 0; a value
// beyond the int range saturates instead of overflowing.
int leadingNumber(std::string_view text);

} // namespace tabelix
