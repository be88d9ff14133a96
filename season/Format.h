#pragma once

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

} // namespace tabelix
