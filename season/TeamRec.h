#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tabelix {

// The season record of one team. Every per-matchday vector has N + 1 entries
// (N = MatchdayCount when the record was made): entry m is matchday m, entry 0
// is the current slot that sorts and views read. Texts are code page 932 and
// kept whole.
struct TeamRec {
    std::string Name;
    std::vector<std::string> Date; // "YY/MM/DD", "99/99/99" when not fixed, empty without a match
    std::vector<int32_t> Seq; // order of the match within its matchday
    std::vector<std::string> Opp; // opponent's name, empty without a match
    std::vector<char> HA; // 'H', 'A', or '0' without a match
    std::vector<std::string> KickOff;
    std::vector<int32_t> Pts; // 3, 1, 0; 2 and 1 for a penalty win and loss; -1 no result
    std::vector<int32_t> GF; // -1 no result
    std::vector<int32_t> GA; // -1 no result
    std::vector<int32_t> Att; // attendance of a home match with a result, else 0
    std::vector<int32_t> Rank; // position after the matchday, 1 = top
    std::vector<int32_t> CumPts;
    std::vector<int32_t> CumGF;
    std::vector<int32_t> CumGA;
    std::vector<int32_t> CumGD;
    std::vector<int32_t> Pred; // -1 no result, 0 from the table, 1 predicted
    // Goals of a draw's shoot-out, -1 without one; GF and GA keep the draw.
    std::vector<int32_t> penaltyFor;
    std::vector<int32_t> penaltyAgainst;
    int32_t Played = 0;
    int32_t Won = 0;
    int32_t Drawn = 0;
    int32_t Lost = 0;
    int32_t penaltyWins = 0; // draws won on penalties, not in Drawn
    int32_t penaltyLosses = 0;

    // A record with the creation values for matchdays 0..matchdayCount.
    static std::unique_ptr<TeamRec> create(std::string name, int matchdayCount);
    // Gives this record the creation values, keeping its storage.
    void reset(std::string name, int matchdayCount);
};

// Records are held by reference so that sorting the list never moves them.
using TeamList = std::vector<std::unique_ptr<TeamRec>>;

} // namespace tabelix
