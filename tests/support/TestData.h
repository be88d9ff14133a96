#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tabelix::test {

// The bytes of a file in tests/data. A missing file fails the test and names it.
inline std::string readTestData(const std::string& name)
{
    const std::string path = std::string(TABELIX_TEST_DATA) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "test data missing: " << path;
        return {};
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace tabelix::test
