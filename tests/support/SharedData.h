#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tabelix::test {

// The bytes of a file in the real league tables folder, or nothing when the
// folder or file is absent (the caller then skips).
inline std::optional<std::string> readSharedData(const std::string& name)
{
#ifdef TABELIX_SHARED_DATA
    std::ifstream in(std::string(TABELIX_SHARED_DATA) + "/" + name, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
#else
    (void)name;
    return std::nullopt;
#endif
}

} // namespace tabelix::test
