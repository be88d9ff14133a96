#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The inputs tests read live in tests/data (TABELIX_TEST_DATA, set for every
// test, benchmark and fuzz target). A missing input fails the test and names
// the file: no test passes without reading what it checks.
namespace tabelix::test {

// The path of a file in tests/data, for code that opens it itself (the tool,
// the window). A missing file fails the test and names it.
inline std::string testDataPath(const std::string& name)
{
    const std::string path = std::string(TABELIX_TEST_DATA) + "/" + name;
    if (!std::filesystem::is_regular_file(path))
        ADD_FAILURE() << "test data missing: " << path;
    return path;
}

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
