#include "views/CellText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tabelix {
namespace {

void expectSame(const CellText& cell, const std::string& expected, const std::string& step)
{
    ASSERT_EQ(cell.view(), expected) << step;
    ASSERT_EQ(cell.size(), expected.size()) << step;
    ASSERT_EQ(cell.c_str()[cell.size()], '\0') << step;
    ASSERT_GE(cell.capacity(), cell.size()) << step;
}

// Every edit the fillers use, in a long pseudo-random run that crosses the
// inline limit both ways many times, against std::string doing the same.
TEST(CellText, EditsMatchStdString)
{
    CellText cell;
    std::string expected;
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    // Lengths around the inline capacity and well past it.
    const size_t lengths[] = { 0, 1, 14, 15, 16, 29, 30, 31, 32, 61, 200 };
    const std::string source(256, 'x');
    for (int i = 0; i < 4000; ++i) {
        const size_t n = lengths[next(std::size(lengths))];
        const char c = static_cast<char>('a' + next(26));
        std::string step = std::to_string(i) + ": ";
        switch (next(7)) {
        case 0:
            cell.push_back(c);
            expected.push_back(c);
            step += "push_back";
            break;
        case 1:
            cell.append(source.substr(0, n));
            expected.append(source.substr(0, n));
            step += "append " + std::to_string(n);
            break;
        case 2:
            cell.append(n, c);
            expected.append(n, c);
            step += "append fill " + std::to_string(n);
            break;
        case 3:
            cell.assign(std::string(n, c));
            expected.assign(n, c);
            step += "assign " + std::to_string(n);
            break;
        case 4:
            cell.resize(n, c);
            expected.resize(n, c);
            step += "resize " + std::to_string(n);
            break;
        case 5:
            if (next(4) == 0) {
                cell.clear();
                expected.clear();
                step += "clear";
            } else {
                cell += std::string_view("-9");
                expected += "-9";
                step += "+=";
            }
            break;
        default:
            // Copies and moves keep the text, whichever storage it is in.
            if (next(2) == 0) {
                CellText copy(cell);
                cell = std::move(copy);
                step += "copy and move back";
            } else {
                CellText moved(std::move(cell));
                EXPECT_TRUE(cell.empty());
                cell = moved;
                step += "move and copy back";
            }
            break;
        }
        expectSame(cell, expected, step);
        if (expected.size() > 300) {
            cell.clear();
            expected.clear();
        }
    }
}

// A cell's own text appended or assigned to it stays intact while the cell
// moves from inline to heap storage and on to a larger heap block.
TEST(CellText, OwnTextAppendedAndAssigned)
{
    struct Case {
        size_t length;
        const char* storage;
    };
    for (const Case c :
         { Case { 10, "inline to inline" }, Case { 20, "inline to heap" }, Case { 40, "heap to heap" } }) {
        std::string expected;
        for (size_t i = 0; i < c.length; ++i)
            expected.push_back(static_cast<char>('A' + i % 26));
        CellText cell(expected);
        cell.append(cell.view());
        expected += expected;
        expectSame(cell, expected, c.storage);

        cell.assign(cell.view().substr(3, c.length));
        expected = expected.substr(3, c.length);
        expectSame(cell, expected, c.storage);

        const CellText& same = cell;
        cell = same;
        expectSame(cell, expected, c.storage);
    }
}

// A moved-from cell is empty and can be written again; copies do not share.
TEST(CellText, CopiesAndMovesAreIndependent)
{
    const std::string longText(50, 'L');
    for (const std::string& text : { std::string("short"), longText }) {
        CellText original(text);
        CellText copy = original;
        copy.push_back('!');
        EXPECT_EQ(original, text);
        EXPECT_EQ(copy, text + "!");

        CellText moved = std::move(original);
        EXPECT_EQ(moved, text);
        EXPECT_TRUE(original.empty());
        original = "again";
        EXPECT_EQ(original, "again");

        std::vector<CellText> cells(3, CellText(text));
        cells.resize(100);
        EXPECT_EQ(cells[2], text);
        EXPECT_TRUE(cells[99].empty());
    }
}

} // namespace
} // namespace tabelix
