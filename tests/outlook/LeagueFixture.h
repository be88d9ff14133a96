/*
 * Builds league tables for tests, either from short text lines or from a real results file.
 * league() maps team names to their indices, queues open matches and passes played ones to
 * addPlayed. loadRealSeason reads a file under TABELIX_TEST_DATA and builds a Season for one
 * category.
 */
#pragma once

#include "outlook/LeagueTable.h"
#include "RecordingNotifier.h"
#include "season/AtomicFile.h"
#include "season/BuildSeason.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabelix::test {

// A league written as text: played matches "A 2-1 B", open ones "A - B".
inline outlook::LeagueTable league(const std::vector<std::string>& names, const std::vector<std::string>& matches)
{
    outlook::LeagueTable table;
    table.names = names;
    table.totals.resize(names.size());
    // An unknown name records a failure and maps to index 0 so parsing can go on.
    const auto index = [&names](const std::string& name) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return static_cast<int>(i);
        ADD_FAILURE() << "no team " << name;
        return 0;
    };
    for (const std::string& m : matches) {
        // The score lies between the first and last spaces, so names may not contain spaces: "A
        // 2-1 B" gives home "A", away "B" and score "2-1".
        const size_t first = m.find(' ');
        const size_t last = m.rfind(' ');
        const int home = index(m.substr(0, first));
        const int away = index(m.substr(last + 1));
        const std::string score = m.substr(first + 1, last - first - 1);
        if (score == "-") {
            table.open.push_back({ home, away, 0 });
            continue;
        }
        const size_t dash = score.find('-');
        outlook::addPlayed(table, { home, away, std::stoi(score.substr(0, dash)), std::stoi(score.substr(dash + 1)) });
    }
    return table;
}

// A real season's results file from tests/data, built for a category.
inline bool loadRealSeason(const std::string& file, const char* category, Season& season)
{
    std::string bytes;
    const std::string path = std::string(TABELIX_TEST_DATA) + "/" + file;
    if (!readWholeFile(path, bytes)) {
        ADD_FAILURE() << "missing test data " << path;
        return false;
    }
    RecordingNotifier notifier;
    // Only the bytes before the first NUL are kept as the table text.
    season.tableText = bytes.substr(0, bytes.find('\0'));
    return buildSeason(season, category, notifier).built();
}

} // namespace tabelix::test
