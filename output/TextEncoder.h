#pragma once

#include <functional>
#include <string>

namespace tabelix {

// Turns a code page 932 text of the core into the bytes an export file holds.
// The command line and the window pass the conversion to UTF-8; the core
// itself never decides on an encoding.
using TextEncoder = std::function<std::string(const std::string& cp932)>;

} // namespace tabelix
