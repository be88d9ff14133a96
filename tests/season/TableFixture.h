#pragma once

#include "season/Cp932.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tabelix::test {

// One results-table line from its columns, written in UTF-8 here for
// readability and stored as code page 932.
inline std::string tableLine(std::initializer_list<const char*> columns, const char* lineEnd = "\r\n")
{
    std::string line;
    bool first = true;
    for (const char* c : columns) {
        if (!first)
            line += '\t';
        line += c;
        first = false;
    }
    return toCp932(std::string_view(line)) + lineEnd;
}

// A match line of the usual ten columns.
inline std::string matchLine(const char* year, const char* comp, const char* matchday, const char* date,
                             const char* home, const char* score, const char* away, const char* attendance = "10,000",
                             const char* kickOff = "14:00")
{
    return tableLine({ year, comp, matchday, date, kickOff, home, score, away, "スタジアム", attendance });
}

} // namespace tabelix::test
