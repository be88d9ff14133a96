#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tabelix::test {

// Compares ACTUAL with FOLDER/NAME.expected.txt. On a difference NAME.actual.txt
// is written beside it and the diff shown; TABELIX_UPDATE_GOLDEN=1 rewrites the
// expected file instead. A missing expected file fails and names it.
inline void expectGolden(const std::string& folder, const std::string& name, const std::string& actual)
{
    const std::string base = folder + "/" + name;
    if (std::getenv("TABELIX_UPDATE_GOLDEN")) {
        std::ofstream(base + ".expected.txt", std::ios::binary) << actual;
        return;
    }
    std::ifstream in(base + ".expected.txt", std::ios::binary);
    ASSERT_TRUE(in) << "missing " << base << ".expected.txt (run with TABELIX_UPDATE_GOLDEN=1)";
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() == actual)
        return;
    std::ofstream(base + ".actual.txt", std::ios::binary) << actual;
    const std::string diff = "diff -u '" + base + ".expected.txt' '" + base + ".actual.txt'";
    ADD_FAILURE() << name << " differs from its golden file:";
    [[maybe_unused]] const int rc = std::system(diff.c_str());
}

} // namespace tabelix::test
