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

} // namespace tabelix
