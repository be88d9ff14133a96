#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tabelix {

// The season record of one team. Every per-matchday vector has N + 1 entries
// (N = matchdayCount when the record was made): entry m is matchday m, entry 0
// is the current slot that sorts and views read. Texts are code page 932 and
// kept whole.
struct TeamRecord {
    std::string name;
    std::vector<std::string> date; // "YY/MM/DD", "99/99/99" when not fixed, empty without a match
    std::vector<int32_t> sequence; // order of the match within its matchday
    std::vector<std::string> opponent; // opponent's name, empty without a match
    std::vector<char> venue; // 'H', 'A', or '0' without a match
    std::vector<std::string> kickOff;
    std::vector<int32_t> points; // 3, 1, 0; 2 and 1 for a penalty win and loss; -1 no result
    std::vector<int32_t> goalsFor; // -1 no result
    std::vector<int32_t> goalsAgainst; // -1 no result
    std::vector<int32_t> attendance; // attendance of a home match with a result, else 0
    std::vector<int32_t> rank; // position after the matchday, 1 = top
    std::vector<int32_t> cumulativePoints;
    std::vector<int32_t> cumulativeGoalsFor;
    std::vector<int32_t> cumulativeGoalsAgainst;
    std::vector<int32_t> cumulativeGoalDifference;
    std::vector<int32_t> predicted; // -1 no result, 0 from the table, 1 predicted
    // Goals of a draw's shoot-out, -1 without one; goalsFor and goalsAgainst keep the draw.
    std::vector<int32_t> penaltyFor;
    std::vector<int32_t> penaltyAgainst;
    int32_t played = 0;
    int32_t won = 0;
    int32_t drawn = 0;
    int32_t lost = 0;
    int32_t penaltyWins = 0; // draws won on penalties, not in Drawn
    int32_t penaltyLosses = 0;

    // A record with the creation values for matchdays 0..matchdayCount.
    static std::unique_ptr<TeamRecord> create(std::string name, int matchdayCount);
    // Gives this record the creation values, keeping its storage.
    void reset(std::string name, int matchdayCount);
};

// Records are held by reference so that sorting the list never moves them.
using TeamList = std::vector<std::unique_ptr<TeamRecord>>;

} // namespace tabelix
