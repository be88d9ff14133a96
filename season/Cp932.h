#pragma once

#include <string>
#include <string_view>

namespace tabelix {

// The program keeps its texts as code page 932 bytes, as its files hold them.
// These convert at the user-interface and command-line boundary.

// UTF-8 to code page 932; a character code page 932 cannot hold becomes "?".
std::string toCp932(std::string_view utf8);
// The longest start of a code page 932 text of at most `maxBytes` bytes that
// does not split a double-byte character.
std::string_view cp932Prefix(std::string_view text, size_t maxBytes);

// Converts only a text that code page 932 holds exactly (no substitute, no
// best-fit stand-in): what a file name must be to be found again.
bool toCp932Exact(std::string_view utf8, std::string& cp932);
std::string toCp932(std::u16string_view utf16);
// Code page 932 to UTF-8 / UTF-16; invalid bytes become U+FFFD.
std::string toUtf8(std::string_view cp932);
std::u16string toUtf16(std::string_view cp932);
// Converts only a text whose every byte sequence code page 932 defines; false
// (and `utf16` unchanged) at the first that it does not.
bool toUtf16Exact(std::string_view cp932, std::u16string& utf16);

// Maps full-width Latin letters, digits, symbols and the ideographic space to
// their one-byte forms and katakana to half-width katakana; kanji and hiragana stay.
std::u16string toHalfWidth(std::u16string_view text);
// The same for one character, appended to `out`.
void appendHalfWidth(char32_t c, std::u16string& out);

// Whether a byte can be the first byte of a double-byte character.
inline bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Whether text[i] starts a double-byte character. A lead byte followed by a
// byte that cannot be a second byte ('/' for one) stands alone: the
// conversion keeps that byte, so it must count as itself.
inline bool isDoubleByteAt(std::string_view text, size_t i)
{
    if (i + 1 >= text.size() || !isLeadByte(static_cast<unsigned char>(text[i])))
        return false;
    const auto next = static_cast<unsigned char>(text[i + 1]);
    return (next >= 0x40 && next <= 0x7E) || (next >= 0x80 && next <= 0xFC);
}

// A text of the program written in UTF-8 in the source, as code page 932. Cached
// by address (cheap in loops): pass a literal or a text that lives as long.
const std::string& jp(const char* utf8);

} // namespace tabelix
