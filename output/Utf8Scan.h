#pragma once

#include <string>

namespace tabelix {

// The code point of the UTF-8 sequence at text[i], with its length in
// `length`; length 0 when the bytes there are no valid sequence (overlong
// forms and surrogates included). The export writers check what a text
// converter gave them before they write it.
inline unsigned utf8CodeAt(const std::string& text, size_t i, size_t& length)
{
    const auto b = static_cast<unsigned char>(text[i]);
    length = 0;
    if (b < 0x80) {
        length = 1;
        return b;
    }
    unsigned code = 0;
    unsigned min = 0;
    size_t n = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2, code = b & 0x1F, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3, code = b & 0x0F, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4, code = b & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > text.size())
        return 0;
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (c & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    length = n;
    return code;
}

} // namespace tabelix
