#include "season/NameIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabelix {
namespace {

// Names of every length from empty to long, and a family that shares its
// length, first and last bytes and so its hash: lookups must still tell them
// apart, through growing and past the table's first size.
TEST(NameIndex, keepsTheFirstNumberOfEveryNameWhateverTheirHashes)
{
    std::vector<std::string> names;
    for (int length = 0; length <= 20; ++length)
        names.push_back(std::string(static_cast<size_t>(length), 'x'));
    for (int middle = 0; middle < 300; ++middle)
        names.push_back("FirstEight" + std::to_string(1000 + middle) + "LastEight");
    names.push_back("\x89\xa1\x95\x6c");
    names.push_back("\x89\xa1\x95\x6c"
                    "FM");

    NameIndex index;
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(index.insert(names[i], static_cast<int32_t>(i)), static_cast<int32_t>(i)) << names[i];
    EXPECT_EQ(index.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(index.find(names[i]), static_cast<int32_t>(i)) << names[i];
        EXPECT_EQ(index.insert(names[i], 9999), static_cast<int32_t>(i)) << "a second insert keeps the first number";
    }
    EXPECT_EQ(index.size(), names.size());
    EXPECT_EQ(index.find("FirstEight0999LastEight"), -1);
    EXPECT_EQ(NameIndex().find("x"), -1);
}

} // namespace
} // namespace tabelix
