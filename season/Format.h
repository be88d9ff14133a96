#pragma once

#include <charconv>
#include <string>

namespace tabelix {

// printf-style formatting with byte semantics, for the program's code page 932
// texts: "%s" copies the bytes, widths count bytes. One character is "%c".
std::string format(const char* fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// The same, written over `out`: a text that is rewritten often (a grid cell)
// keeps its storage instead of taking a new one each time.
void formatInto(std::string& out, const char* fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// The writers below take a std::string or a grid cell's text: anything with
// push_back and clear.

// "%d" written at `out`, which has room for 11 bytes; returns the end. For a
// text put together on the stack and copied once.
inline char* writeDigits(char* out, int value)
{
    if (value >= 0 && value < 100) {
        // Most numbers of a season: goals, points, positions, matchdays.
        if (value >= 10)
            *out++ = static_cast<char>('0' + value / 10);
        *out++ = static_cast<char>('0' + value % 10);
        return out;
    }
    return std::to_chars(out, out + 11, value).ptr;
}

// "%d" appended to `out` without parsing a format; the digits go in one by
// one, which stays inline where a block copy would call into the library.
template<typename Text> void appendNumber(Text& out, int value)
{
    // Small numbers go straight into `out`: through the stack buffer they
    // cost the views about 4 % more instructions.
    if (value >= 0 && value < 100) {
        if (value >= 10)
            out.push_back(static_cast<char>('0' + value / 10));
        out.push_back(static_cast<char>('0' + value % 10));
        return;
    }
    char digits[11];
    const char* const end = writeDigits(digits, value);
    for (const char* p = digits; p != end; ++p)
        out.push_back(*p);
}

// "%*d": right-aligned in `width` bytes, blanks in front.
template<typename Text> void appendNumber(Text& out, int value, int width)
{
    char digits[11];
    const char* const end = writeDigits(digits, value);
    for (int pad = width - static_cast<int>(end - digits); pad > 0; --pad)
        out.push_back(' ');
    for (const char* p = digits; p != end; ++p)
        out.push_back(*p);
}

// "%0*d": `width` bytes at least, zeros after the sign.
template<typename Text> void appendZeroPadded(Text& out, int value, int width)
{
    if (value >= 0 && value < 100 && width == 2) {
        // Positions and matchdays: "%02d" in the headers and team names.
        out.push_back(static_cast<char>('0' + value / 10));
        out.push_back(static_cast<char>('0' + value % 10));
        return;
    }
    char digits[12];
    const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    int pad = width - static_cast<int>(end - digits);
    if (value < 0) {
        out.push_back('-');
        --pad;
    }
    for (; pad > 0; --pad)
        out.push_back('0');
    for (const char* p = digits; p != end; ++p)
        out.push_back(*p);
}

// "%d" written over `out`, which keeps its storage: the fillers write one
// number per team and matchday.
template<typename Text> void assignNumber(Text& out, int value)
{
    out.clear();
    appendNumber(out, value);
}

} // namespace tabelix
