#include "outlook/OutcomeSearch.h"

#include "outlook/CbcLibrary.h"
#include "outlook/Combinations.h"
#include "outlook/OutcomeDfs.h"
#include "outlook/OutcomeLocalSearch.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <utility>

namespace tabelix::outlook {

namespace {

std::atomic<long> g_programs { 0 };

// The matches as an integer program: per match three 0/1 columns (home win,
// draw, away win) of which exactly one is set, so a team's points from the
// matches are 3 per win plus 1 per draw.
class OutcomeProgram {
public:
    // Only made when the solver library is loaded (see searchLimit).
    OutcomeProgram(const std::vector<Pairing>& matches, int teamCount)
        : m_cbc(*cbcLibrary())
        , m_model(m_cbc.newModel())
        , m_terms(teamCount)
        , m_wins(teamCount)
        , m_losses(teamCount)
    {
        m_cbc.setLogLevel(m_model, 0);
        for (const Pairing& m : matches) {
            const int homeWin = addColumn(1, 0.0);
            const int draw = addColumn(1, 0.0);
            const int awayWin = addColumn(1, 0.0);
            int cols[3] = { homeWin, draw, awayWin };
            double ones[3] = { 1.0, 1.0, 1.0 };
            m_cbc.addRow(m_model, "", 3, cols, ones, 'E', 1.0);
            m_terms[m.home].push_back({ homeWin, 3.0 });
            m_terms[m.home].push_back({ draw, 1.0 });
            m_terms[m.away].push_back({ awayWin, 3.0 });
            m_terms[m.away].push_back({ draw, 1.0 });
            m_wins[m.home].push_back(homeWin);
            m_wins[m.away].push_back(awayWin);
            m_losses[m.home].push_back(awayWin);
            m_losses[m.away].push_back(homeWin);
        }
    }

    // Adds the row: the team's wins (or losses) plus flagWeight times the
    // team's flag (the last flag added for it), compared with rhs. A team
    // needing more points than draws give must win some matches, one with
    // less room than matches must lose some; the points rows alone let the
    // relaxation split a match's points, which hides that.
    void addDecidedRow(int team, bool wins, double flagWeight, char sense, double rhs)
    {
        std::vector<int> cols = wins ? m_wins[team] : m_losses[team];
        std::vector<double> coefs(cols.size(), 1.0);
        cols.push_back(m_lastFlag);
        coefs.push_back(flagWeight);
        m_cbc.addRow(m_model, "", static_cast<int>(cols.size()), cols.data(), coefs.data(), sense, rhs);
    }
    ~OutcomeProgram() { m_cbc.deleteModel(m_model); }
    OutcomeProgram(const OutcomeProgram&) = delete;
    OutcomeProgram& operator=(const OutcomeProgram&) = delete;

    // Adds the row: the team's points from the matches plus flagWeight · a
    // new 0/1 flag counted in the objective, compared with rhs.
    void addTeamRow(int team, double flagWeight, char sense, double rhs)
    {
        const int flag = addColumn(1, 1.0);
        m_lastFlag = flag;
        std::vector<int> cols;
        std::vector<double> coefs;
        for (const auto& [col, coef] : m_terms[team]) {
            cols.push_back(col);
            coefs.push_back(coef);
        }
        cols.push_back(flag);
        coefs.push_back(flagWeight);
        m_cbc.addRow(m_model, "", static_cast<int>(cols.size()), cols.data(), coefs.data(), sense, rhs);
    }

    // Optimum of the sum of the flags within the time left; when the time
    // runs out first, the solver's bound on it instead, not proven. `known`
    // is the value of an outcome already found: the optimum is at least it
    // when maximising, at most when minimising.
    SearchAnswer solve(bool maximise, int known, const SearchDeadline& deadline)
    {
        ++g_programs;
        m_cbc.setObjSense(m_model, maximise ? -1.0 : 1.0);
        const double seconds = deadline.secondsLeft();
        if (seconds < 1e8)
            m_cbc.setMaximumSeconds(m_model, std::max(seconds, 0.01));
        m_cbc.solve(m_model);
        if (m_cbc.isProvenOptimal(m_model))
            return { static_cast<int>(std::lround(m_cbc.getObjValue(m_model))), true };
        // A bound on the wrong side of the known outcome is no bound.
        const double bound = m_cbc.getBestPossibleObjValue(m_model);
        if (maximise)
            return { bound >= known && bound < 1e6 ? static_cast<int>(std::floor(bound + 1e-6)) : INT_MAX, false };
        return { bound <= known && bound > -1e6 ? static_cast<int>(std::ceil(bound - 1e-6)) : INT_MIN, false };
    }

private:
    int addColumn(int upper, double objective)
    {
        m_cbc.addCol(m_model, "", 0.0, upper, objective, 1, 0, nullptr, nullptr);
        return m_columns++;
    }

    const CbcLibrary& m_cbc;
    Cbc_Model* m_model;
    int m_columns = 0;
    std::vector<std::vector<std::pair<int, double>>> m_terms;
    std::vector<std::vector<int>> m_wins;
    std::vector<std::vector<int>> m_losses;
    int m_lastFlag = 0;
};

// Matches of each team in the list.
std::vector<int> matchCounts(const std::vector<Pairing>& matches, size_t teamCount)
{
    std::vector<int> count(teamCount, 0);
    for (const Pairing& m : matches) {
        ++count[m.home];
        ++count[m.away];
    }
    return count;
}

// Outcomes of the open matches for the local searches: 0 home win, 1 draw,
// 2 away win.
struct Outcomes {
    std::vector<int> result;
    std::vector<int> points;

    void set(const std::vector<Pairing>& matches, size_t g, int outcome)
    {
        const auto give = [&](int r, int sign) {
            const Pairing& m = matches[g];
            points[m.home] += sign * (r == 0 ? 3 : (r == 1 ? 1 : 0));
            points[m.away] += sign * (r == 2 ? 3 : (r == 1 ? 1 : 0));
        };
        give(result[g], -1);
        result[g] = outcome;
        give(outcome, 1);
    }
};

Outcomes allDrawn(const std::vector<int>& start, const std::vector<Pairing>& matches)
{
    Outcomes o { std::vector<int>(matches.size(), 1), start };
    for (const Pairing& m : matches) {
        ++o.points[m.home];
        ++o.points[m.away];
    }
    return o;
}

// A good outcome for fewestAbove, found by moving points away from teams over
// the limit to teams with room; a team that cannot be brought under is given
// up and takes every match it plays. Returns the teams above: an upper bound.
int fewestAboveByMoves(const std::vector<int>& start, const std::vector<Pairing>& matches, int limit)
{
    Outcomes o = allDrawn(start, matches);
    std::vector<bool> givenUp(start.size(), false);
    const auto fits = [&](int team) { return givenUp[team] || o.points[team] <= limit; };
    for (;;) {
        bool moved = false;
        for (size_t g = 0; g < matches.size(); ++g) {
            const Pairing& m = matches[g];
            for (int side = 0; side < 2; ++side) {
                const int team = side == 0 ? m.home : m.away;
                const int other = side == 0 ? m.away : m.home;
                if (fits(team))
                    continue;
                const int lose = side == 0 ? 2 : 0;
                // Hand the match over a step at a time: win to draw, draw to loss.
                const int now = o.result[g];
                const int step = now == lose ? -1 : (now == 1 ? lose : 1);
                if (step < 0)
                    continue;
                const int before = o.result[g];
                o.set(matches, g, step);
                if (fits(other)) {
                    moved = true;
                    break;
                }
                o.set(matches, g, before);
            }
        }
        if (moved)
            continue;
        int worst = -1;
        for (size_t t = 0; t < start.size(); ++t)
            if (!fits(static_cast<int>(t)) && (worst < 0 || o.points[t] > o.points[worst]))
                worst = static_cast<int>(t);
        if (worst < 0)
            break;
        givenUp[worst] = true;
        for (size_t g = 0; g < matches.size(); ++g) {
            if (matches[g].home == worst)
                o.set(matches, g, 0);
            else if (matches[g].away == worst)
                o.set(matches, g, 2);
        }
    }
    int above = 0;
    for (size_t t = 0; t < start.size(); ++t)
        above += o.points[t] > limit;
    return above;
}

// A good outcome for mostReaching, found by moving points to teams short of
// the target from teams that keep enough; a team that cannot get there is
// given up and loses every match it plays. Returns the teams reaching: a
// lower bound.
int mostReachingByMoves(const std::vector<int>& start, const std::vector<Pairing>& matches, int target)
{
    Outcomes o = allDrawn(start, matches);
    std::vector<bool> givenUp(start.size(), false);
    const auto there = [&](int team) { return o.points[team] >= target; };
    for (;;) {
        bool moved = false;
        for (size_t g = 0; g < matches.size(); ++g) {
            const Pairing& m = matches[g];
            for (int side = 0; side < 2; ++side) {
                const int team = side == 0 ? m.home : m.away;
                const int other = side == 0 ? m.away : m.home;
                if (givenUp[team] || there(team))
                    continue;
                const int win = side == 0 ? 0 : 2;
                const int now = o.result[g];
                const int step = now == win ? -1 : (now == 1 ? win : 1);
                if (step < 0)
                    continue;
                // The other side may give only while it stays at the target.
                const int before = o.result[g];
                o.set(matches, g, step);
                if (givenUp[other] || there(other)) {
                    moved = true;
                    break;
                }
                o.set(matches, g, before);
            }
        }
        if (moved)
            continue;
        int worst = -1;
        for (size_t t = 0; t < start.size(); ++t)
            if (!givenUp[t] && !there(static_cast<int>(t)) && (worst < 0 || o.points[t] < o.points[worst]))
                worst = static_cast<int>(t);
        if (worst < 0)
            break;
        givenUp[worst] = true;
        for (size_t g = 0; g < matches.size(); ++g) {
            if (matches[g].home == worst)
                o.set(matches, g, 2);
            else if (matches[g].away == worst)
                o.set(matches, g, 0);
        }
    }
    int reaching = 0;
    for (size_t t = 0; t < start.size(); ++t)
        reaching += there(static_cast<int>(t));
    return reaching;
}

// Calls `visit` with every set of `size` teams out of `teams` until it
// returns true; false when none did. Stops early, returning false with
// `tooMany` set, past `limit` sets.
template<class Visit> bool anySubset(const std::vector<int>& teams, int size, long limit, bool& tooMany, Visit visit)
{
    std::vector<int> pick(size);
    for (int i = 0; i < size; ++i)
        pick[i] = i;
    const int n = static_cast<int>(teams.size());
    long tried = 0;
    for (;;) {
        if (++tried > limit) {
            tooMany = true;
            return false;
        }
        std::vector<int> chosen;
        for (int i : pick)
            chosen.push_back(teams[i]);
        if (visit(chosen))
            return true;
        if (!nextCombination(pick, n))
            return false;
    }
}

// Bounds for the exact search: the sets tried per size and the nodes of all
// its searches together, past which the integer program takes over. Most
// sets fail at the first node, so many may be tried.
constexpr long SubsetLimit = 30000;
constexpr long NodeBudget = 40000;
// The nodes one set may take, so that a set the search cannot settle leaves
// budget for the sets after it, and the local search's changes per set.
constexpr long SetNodes = 4000;
constexpr long LocalSteps = 20000;

// Without the solver library the exact search runs to its end: slower, as
// exact, and the integer program is never reached.
long searchLimit(long withSolver)
{
    return cbcLibrary() != nullptr ? withSolver : LONG_MAX;
}

// Whether the outcomes of the groups can meet the bounds: first the
// depth-first search with at most SetNodes of the budget, and when that
// cannot tell, the local search, which may still find outcomes that do.
// Without the solver the depth-first search then runs to its end; with it
// `decided` is false when neither settles the question.
bool setMeets(const std::vector<PairGroup>& groups, const std::vector<int>& bound, DfsMode mode, long& budget,
              bool& decided, const SearchDeadline& deadline)
{
    long nodes = std::min(budget, SetNodes);
    const long granted = nodes;
    const bool met = outcomesMeet(groups, bound, mode, nodes, decided, deadline);
    budget -= granted - nodes;
    if (decided)
        return met;
    if (outcomesFoundByLocalSearch(groups, bound, mode, LocalSteps, deadline)) {
        decided = true;
        return true;
    }
    if (cbcLibrary() != nullptr)
        return false;
    long unbounded = LONG_MAX;
    return outcomesMeet(groups, bound, mode, unbounded, decided, deadline);
}

// Every outcome of the matches counted out, a match's outcome changed at a
// time: the fewest (or most) teams with `line` points or more.
int countedOut(std::vector<int> points, const std::vector<Pairing>& matches, int line, bool most)
{
    // Each outcome in turn: 0 home win, 1 draw, 2 away win; all start as home wins.
    std::vector<int> outcome(matches.size(), 0);
    for (const Pairing& m : matches)
        points[m.home] += 3;
    int count = 0;
    for (const int p : points)
        count += p >= line;
    const auto give = [&](int team, int change) {
        count -= points[team] >= line;
        points[team] += change;
        count += points[team] >= line;
    };
    int best = count;
    for (;;) {
        size_t g = 0;
        // Home win to draw: -2 +1; draw to away win: -1 +2; away win back to a home win: +3 -3.
        while (g < matches.size() && outcome[g] == 2) {
            outcome[g] = 0;
            give(matches[g].home, 3);
            give(matches[g].away, -3);
            ++g;
        }
        if (g == matches.size())
            return best;
        const bool toDraw = outcome[g]++ == 0;
        give(matches[g].home, toDraw ? -2 : -1);
        give(matches[g].away, toDraw ? 1 : 2);
        best = most ? std::max(best, count) : std::min(best, count);
    }
}

} // namespace

long outcomeProgramsSolved()
{
    return g_programs.load();
}

SearchAnswer fewestAbove(const std::vector<int>& base, const std::vector<Pairing>& matches, int limit,
                         const SearchDeadline& deadline)
{
    const int n = static_cast<int>(base.size());
    std::vector<int> points = base;
    std::vector<Pairing> open = matches;
    // A team already above takes every match it still plays; a team that
    // stays at or below the limit even winning every match takes every match
    // against the others. Either way the other side gets nothing, which can
    // only help; repeat until no rule applies.
    enum State { Above, Safe, Open };
    std::vector<State> state(n);
    for (bool changed = true; changed;) {
        changed = false;
        const std::vector<int> count = matchCounts(open, n);
        for (int i = 0; i < n; ++i)
            state[i] = points[i] > limit ? Above : (points[i] + 3 * count[i] <= limit ? Safe : Open);
        std::vector<Pairing> kept;
        for (const Pairing& m : open) {
            if (state[m.home] != Open || state[m.away] != Open) {
                changed = true;
                points[state[m.home] != Open ? m.home : m.away] += 3;
                continue;
            }
            kept.push_back(m);
        }
        open.swap(kept);
    }
    int above = 0;
    for (int i = 0; i < n; ++i)
        above += points[i] > limit;
    if (open.empty())
        return { above, true };
    if (open.size() <= CountedOutMatches)
        return { countedOut(points, open, limit + 1, false), true };
    // Nobody further above is the least there can be: first a quick try,
    // then the question whether it can be done at all, then the optimum.
    const int byMoves = fewestAboveByMoves(points, open, limit);
    if (byMoves == above)
        return { above, true };
    const std::vector<int> count = matchCounts(open, n);
    const std::vector<PairGroup> groups = groupPairs(open);
    std::vector<int> inQuestion;
    for (int i = 0; i < n; ++i)
        if (count[i] > 0)
            inQuestion.push_back(i);
    // The sets are tried in order of their members' places in this list:
    // teams with the least room first, as they are the likeliest to go above.
    std::stable_sort(inQuestion.begin(), inQuestion.end(),
                     [&](int a, int b) { return limit - points[a] - count[a] < limit - points[b] - count[b]; });
    // Let r teams go above (they win every match, their opponents get
    // nothing) and ask whether the rest fit, for r = 0, 1, ...
    // `proven`: no outcome has fewer above; it grows with every size of set
    // that is ruled out.
    int proven = above;
    bool tooHard = false;
    bool undecided = false;
    long budget = searchLimit(NodeBudget);
    for (int r = 0; r < byMoves - above; ++r) {
        const bool fits =
            anySubset(inQuestion, r, searchLimit(SubsetLimit), tooHard, [&](const std::vector<int>& freed) {
                if (deadline.passed()) {
                    undecided = true;
                    return false;
                }
                std::vector<bool> isFreed(n, false);
                for (int t : freed)
                    isFreed[t] = true;
                std::vector<PairGroup> rest;
                for (const PairGroup& g : groups)
                    if (!isFreed[g.first] && !isFreed[g.second])
                        rest.push_back(g);
                std::vector<int> bound(n, INT_MAX / 2);
                for (int t : inQuestion)
                    if (!isFreed[t])
                        bound[t] = limit - points[t];
                bool decided = false;
                const bool met = setMeets(rest, bound, DfsMode::Fit, budget, decided, deadline);
                undecided = undecided || !decided;
                return met;
            });
        if (fits)
            return { above + r, true };
        if (undecided || tooHard)
            break;
        proven = above + r + 1;
    }
    if (!tooHard && !undecided)
        return { byMoves, true };
    if (cbcLibrary() == nullptr || deadline.passed())
        return { proven, false };
    OutcomeProgram program(open, n);
    for (int i = 0; i < n; ++i) {
        if (count[i] == 0)
            continue;
        const int room = limit - points[i];
        program.addTeamRow(i, -(3.0 * count[i] - room), 'L', room);
        // Unless let above: at least count - room losses.
        if (count[i] > room)
            program.addDecidedRow(i, false, count[i] - room, 'G', count[i] - room);
    }
    const SearchAnswer optimum = program.solve(false, byMoves - above, deadline);
    if (optimum.proven)
        return { above + optimum.value, true };
    const int bound = std::max(proven, above + std::max(optimum.value, 0));
    return { bound, bound == byMoves };
}

SearchAnswer mostReaching(const std::vector<int>& base, const std::vector<Pairing>& matches, int target,
                          const SearchDeadline& deadline)
{
    const int n = static_cast<int>(base.size());
    std::vector<int> points = base;
    std::vector<Pairing> open = matches;
    // A team already there, or one that cannot get there, loses every match
    // it still plays: its opponents can only gain. Repeat until no rule applies.
    enum State { There, Out, Open };
    std::vector<State> state(n);
    for (bool changed = true; changed;) {
        changed = false;
        const std::vector<int> count = matchCounts(open, n);
        for (int i = 0; i < n; ++i)
            state[i] = points[i] >= target ? There : (points[i] + 3 * count[i] < target ? Out : Open);
        std::vector<Pairing> kept;
        for (const Pairing& m : open) {
            if (state[m.home] != Open || state[m.away] != Open) {
                changed = true;
                if (state[m.home] == Open)
                    points[m.home] += 3;
                else if (state[m.away] == Open)
                    points[m.away] += 3;
                continue;
            }
            kept.push_back(m);
        }
        open.swap(kept);
    }
    const std::vector<int> count = matchCounts(open, n);
    int reaching = 0;
    int candidates = 0;
    for (int i = 0; i < n; ++i) {
        reaching += points[i] >= target;
        candidates += count[i] > 0;
    }
    // Every team still in question getting there is the most there can be:
    // first a quick try, then whether it can be done at all, then the optimum.
    if (candidates == 0)
        return { reaching, true };
    if (open.size() <= CountedOutMatches)
        return { countedOut(points, open, target, true), true };
    const int byMoves = mostReachingByMoves(points, open, target);
    if (byMoves == reaching + candidates)
        return { byMoves, true };
    const std::vector<PairGroup> groups = groupPairs(open);
    std::vector<int> inQuestion;
    for (int i = 0; i < n; ++i)
        if (count[i] > 0)
            inQuestion.push_back(i);
    // The sets are tried in order of their members' places in this list:
    // teams needing the most first, as they are the likeliest to drop out.
    std::stable_sort(inQuestion.begin(), inQuestion.end(), [&](int a, int b) {
        return target - points[a] - 3 * count[a] > target - points[b] - 3 * count[b];
    });
    // Let r teams drop out (they lose every match) and ask whether the rest
    // all get there, for r = 0, 1, ...
    // `proven`: no outcome has more reaching; it falls with every size of
    // set that is ruled out.
    int proven = reaching + candidates;
    bool tooHard = false;
    bool undecided = false;
    long budget = searchLimit(NodeBudget);
    for (int r = 0; r < reaching + candidates - byMoves; ++r) {
        const bool reach =
            anySubset(inQuestion, r, searchLimit(SubsetLimit), tooHard, [&](const std::vector<int>& dropped) {
                if (deadline.passed()) {
                    undecided = true;
                    return false;
                }
                std::vector<bool> isDropped(n, false);
                for (int t : dropped)
                    isDropped[t] = true;
                std::vector<int> bound(n, 0);
                for (int t : inQuestion)
                    if (!isDropped[t])
                        bound[t] = target - points[t];
                std::vector<PairGroup> rest;
                for (const PairGroup& g : groups) {
                    if (isDropped[g.first] && !isDropped[g.second])
                        bound[g.second] -= 3 * g.matches;
                    else if (isDropped[g.second] && !isDropped[g.first])
                        bound[g.first] -= 3 * g.matches;
                    else if (!isDropped[g.first])
                        rest.push_back(g);
                }
                bool decided = false;
                const bool met = setMeets(rest, bound, DfsMode::Reach, budget, decided, deadline);
                undecided = undecided || !decided;
                return met;
            });
        if (reach)
            return { reaching + candidates - r, true };
        if (undecided || tooHard)
            break;
        proven = reaching + candidates - r - 1;
    }
    if (!tooHard && !undecided)
        return { byMoves, true };
    if (cbcLibrary() == nullptr || deadline.passed())
        return { proven, false };
    OutcomeProgram program(open, n);
    for (int i = 0; i < n; ++i) {
        if (count[i] == 0)
            continue;
        const int need = target - points[i];
        program.addTeamRow(i, -static_cast<double>(need), 'G', 0);
        // Reaching takes at least half the points beyond all draws in wins.
        if (need > count[i])
            program.addDecidedRow(i, true, -((need - count[i] + 1) / 2), 'G', 0);
    }
    const SearchAnswer optimum = program.solve(true, byMoves - reaching, deadline);
    if (optimum.proven)
        return { reaching + optimum.value, true };
    const int bound = std::min(proven, reaching + std::min(optimum.value, candidates));
    return { bound, bound == byMoves };
}

} // namespace tabelix::outlook
