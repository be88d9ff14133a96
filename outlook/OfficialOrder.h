#pragma once

#include "outlook/LeagueTable.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tabelix::outlook {

// Which tie-break chain orders teams level on points.
enum class TieRules {
    Standard, // goal difference, goals scored, results between them, lots
    Season2020, // goal difference, results between them (both legs played), wins, goals scored, lots
};

// The criterion that put a row above the next one.
enum class Criterion : uint8_t { Points, GoalDifference, GoalsFor, HeadToHead, Wins, Lots, None };

// The chain the league used in that season: 2020 had its own.
TieRules rulesForYear(int year);
// "standard" or "2020", as the command line names them.
const char* rulesName(TieRules rules);
// The criterion's label in code page 932 ("勝点", ..., "抽選等"); empty for None.
const std::string& criterionText(Criterion criterion);

// What the chain reads of a team besides the matches between tied teams.
struct StandingLine {
    int points = 0;
    int goalDifference = 0;
    int goalsFor = 0;
    int wins = 0;
};

// The results of one team against another, from the first team's side.
struct PairRecord {
    int points = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    // Bit 0: the first team's home match against the other was played; bit 1: its away match.
    uint8_t legs = 0;
};

// Results between every two teams, n × n.
class PairTable {
public:
    explicit PairTable(int teamCount = 0);
    void add(const PlayedMatch& match);
    const PairRecord& at(int a, int b) const { return m_cells[a * m_n + b]; }

private:
    int m_n;
    std::vector<PairRecord> m_cells;
};

// One row of the official order.
struct OrderRow {
    int team = 0;
    int rank = 0; // teams only lots could part share a rank
    Criterion decidedBy = Criterion::None; // what put this row above the next one
};

// The official order of the table as it stands. Teams level after every
// criterion keep the table's order among themselves, share the rank of the
// first of them and are marked "抽選等".
std::vector<OrderRow> officialOrder(const LeagueTable& table, TieRules rules);

// The chain itself, shared by the official order and the simulation. It orders
// order[begin, end) from criterion step `step` on, writing into cut[i] the
// criterion that parted order[i] from order[i + 1]. pair(a, b) gives the
// results of a against b; lots(first, last) orders a group nothing else parts.
template<class PairFn, class LotsFn> class TieBreaker {
public:
    TieBreaker(TieRules rules, const StandingLine* lines, PairFn pair, LotsFn lots)
        : m_lines(lines)
        , m_pair(pair)
        , m_lots(lots)
    {
        if (rules == TieRules::Standard)
            m_chain = { Criterion::Points, Criterion::GoalDifference, Criterion::GoalsFor, Criterion::HeadToHead,
                        Criterion::Lots };
        else
            m_chain = { Criterion::Points, Criterion::GoalDifference, Criterion::HeadToHead,
                        Criterion::Wins,   Criterion::GoalsFor,       Criterion::Lots };
    }

    // The step at which the chain reaches the results between tied teams.
    int headToHeadStep() const
    {
        return static_cast<int>(std::find(m_chain.begin(), m_chain.end(), Criterion::HeadToHead) - m_chain.begin());
    }

    void order(int* teams, Criterion* cut, int begin, int end, int step)
    {
        if (end - begin <= 1)
            return;
        const Criterion criterion = m_chain[step];
        if (criterion == Criterion::Lots) {
            for (int i = begin; i + 1 < end; ++i)
                cut[i] = Criterion::Lots;
            m_lots(teams + begin, teams + end);
            return;
        }
        std::vector<int64_t> key(end - begin);
        if (!keys(teams + begin, end - begin, criterion, key.data())) {
            order(teams, cut, begin, end, step + 1);
            return;
        }
        std::vector<std::pair<int64_t, int>> sorted;
        sorted.reserve(end - begin);
        for (int i = begin; i < end; ++i)
            sorted.emplace_back(key[i - begin], teams[i]);
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int i = begin; i < end; ++i)
            teams[i] = sorted[i - begin].second;
        int runStart = begin;
        for (int i = begin + 1; i <= end; ++i) {
            if (i < end && sorted[i - begin].first == sorted[runStart - begin].first)
                continue;
            if (i < end)
                cut[i - 1] = criterion;
            order(teams, cut, runStart, i, step + 1);
            runStart = i;
        }
    }

private:
    // Each team's value for the criterion, larger first. False when the
    // criterion does not apply to this group (2020: a pair has not played
    // both its matches).
    bool keys(const int* teams, int count, Criterion criterion, int64_t* key)
    {
        for (int i = 0; i < count; ++i) {
            const StandingLine& line = m_lines[teams[i]];
            switch (criterion) {
            case Criterion::Points: key[i] = line.points; break;
            case Criterion::GoalDifference: key[i] = line.goalDifference; break;
            case Criterion::GoalsFor: key[i] = line.goalsFor; break;
            case Criterion::Wins: key[i] = line.wins; break;
            default: key[i] = 0; break;
            }
        }
        if (criterion != Criterion::HeadToHead)
            return true;
        // A table of the matches among the tied teams only: points, goal
        // difference, goals scored.
        const bool bothLegsNeeded = m_chain.size() == 6;
        for (int i = 0; i < count; ++i) {
            int points = 0;
            int gf = 0;
            int ga = 0;
            for (int j = 0; j < count; ++j) {
                if (i == j)
                    continue;
                const PairRecord& r = m_pair(teams[i], teams[j]);
                if (bothLegsNeeded && r.legs != 3)
                    return false;
                points += r.points;
                gf += r.goalsFor;
                ga += r.goalsAgainst;
            }
            constexpr int64_t Offset = int64_t { 1 } << 19;
            key[i] = (int64_t { points } << 40) + ((gf - ga + Offset) << 20) + gf;
        }
        return true;
    }

    const StandingLine* m_lines;
    PairFn m_pair;
    LotsFn m_lots;
    std::vector<Criterion> m_chain;
};

} // namespace tabelix::outlook
