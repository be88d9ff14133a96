#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tabelix::bench {

// The bytes of a file in tests/data (TABELIX_TEST_DATA), or nothing when it is
// absent; the benchmark then stops with an error that names the file.
inline std::optional<std::string> readBenchData(const std::string& name)
{
    std::ifstream in(std::string(TABELIX_TEST_DATA) + "/" + name, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace tabelix::bench
