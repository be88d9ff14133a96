#include "outlook/SeasonSimulation.h"

#include "outlook/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>

namespace tabelix::outlook {

namespace {

// Goals a side can score in the simulation; the rest of the tail is put on the
// last count.
constexpr int GoalSlots = GoalCounts;

// Walker's alias table over 0..15 goals: one 32-bit random number picks a
// slot (4 bits) and decides between it and its alias (28 bits).
struct GoalTable {
    std::array<uint32_t, GoalSlots> threshold {};
    std::array<uint8_t, GoalSlots> alias {};

    int draw(uint32_t bits) const
    {
        const int slot = bits & (GoalSlots - 1);
        return (bits >> 4) < threshold[slot] ? slot : alias[slot];
    }
};

GoalTable poissonTable(double lambda)
{
    const std::array<double, GoalSlots> p = goalChances(lambda);
    GoalTable table;
    std::array<double, GoalSlots> scaled {};
    std::vector<int> small;
    std::vector<int> large;
    for (int k = 0; k < GoalSlots; ++k) {
        scaled[k] = p[k] * GoalSlots;
        (scaled[k] < 1.0 ? small : large).push_back(k);
    }
    constexpr double Full = static_cast<double>(1u << 28);
    while (!small.empty() && !large.empty()) {
        const int s = small.back();
        small.pop_back();
        const int l = large.back();
        table.threshold[s] = static_cast<uint32_t>(scaled[s] * Full);
        table.alias[s] = static_cast<uint8_t>(l);
        scaled[l] -= 1.0 - scaled[s];
        if (scaled[l] < 1.0) {
            large.pop_back();
            small.push_back(l);
        }
    }
    for (int k : small) {
        table.threshold[k] = 1u << 28;
        table.alias[k] = static_cast<uint8_t>(k);
    }
    for (int k : large) {
        table.threshold[k] = 1u << 28;
        table.alias[k] = static_cast<uint8_t>(k);
    }
    return table;
}

struct OpenGame {
    int home;
    int away;
};

// One open match's goals for each side under one set of strengths.
struct GameGoals {
    GoalTable home;
    GoalTable away;
};

// Walker's alias table over whole scores, for matches between teams alike:
// the low 32 bits of a random number pick a slot, the high ones decide
// between it and its alias.
struct ScoreTable {
    std::vector<uint32_t> threshold;
    std::vector<uint32_t> alias;
    std::vector<uint8_t> homeGoals;
    std::vector<uint8_t> awayGoals;

    void draw(uint64_t bits, int& home, int& away) const
    {
        const uint64_t slots = threshold.size();
        const size_t slot = static_cast<size_t>(((bits & 0xFFFFFFFFu) * slots) >> 32);
        const size_t pick = (bits >> 32) < threshold[slot] ? slot : alias[slot];
        home = homeGoals[pick];
        away = awayGoals[pick];
    }
};

ScoreTable scoreTable(const std::vector<ScoreWeight>& scores)
{
    ScoreTable table;
    std::vector<double> weights;
    for (const ScoreWeight& s : scores) {
        if (!(s.weight > 0))
            continue;
        table.homeGoals.push_back(static_cast<uint8_t>(std::clamp(s.homeGoals, 0, GoalSlots - 1)));
        table.awayGoals.push_back(static_cast<uint8_t>(std::clamp(s.awayGoals, 0, GoalSlots - 1)));
        weights.push_back(s.weight);
    }
    if (weights.empty()) {
        table.homeGoals.push_back(0);
        table.awayGoals.push_back(0);
        weights.push_back(1);
    }
    const size_t k = weights.size();
    double sum = 0;
    for (double w : weights)
        sum += w;
    std::vector<double> scaled(k);
    std::vector<size_t> small;
    std::vector<size_t> large;
    for (size_t i = 0; i < k; ++i) {
        scaled[i] = weights[i] / sum * static_cast<double>(k);
        (scaled[i] < 1.0 ? small : large).push_back(i);
    }
    table.threshold.assign(k, 0);
    table.alias.assign(k, 0);
    constexpr double Full = 4294967296.0;
    while (!small.empty() && !large.empty()) {
        const size_t s = small.back();
        small.pop_back();
        const size_t l = large.back();
        table.threshold[s] = static_cast<uint32_t>(std::min(scaled[s] * Full, Full - 1));
        table.alias[s] = static_cast<uint32_t>(l);
        scaled[l] -= 1.0 - scaled[s];
        if (scaled[l] < 1.0) {
            large.pop_back();
            small.push_back(l);
        }
    }
    // What is left is full up to rounding: it keeps its own slot. The
    // threshold is the largest, so only a vanishing part of draws go to the
    // alias, which is the slot itself.
    for (size_t i : small) {
        table.threshold[i] = 0xFFFFFFFFu;
        table.alias[i] = static_cast<uint32_t>(i);
    }
    for (size_t i : large) {
        table.threshold[i] = 0xFFFFFFFFu;
        table.alias[i] = static_cast<uint32_t>(i);
    }
    return table;
}

// What every worker reads: the table as it stands and the open matches.
struct Shared {
    int n = 0;
    TieRules rules = TieRules::Standard;
    // A simulated draw goes to penalties, each side winning them half the time.
    bool shootouts = false;
    std::vector<StandingLine> start;
    PairTable pairs;
    std::vector<OpenGame> games;
    // By scenario, then game: each season plays one scenario's strengths.
    std::vector<GameGoals> goals;
    uint32_t scenarios = 1;
    ScoreTable commonScores; // used instead of the games' goal tables when teams are alike
    // Open matches between each ordered pair of teams, for the tie-break.
    std::vector<std::vector<int>> gamesBetween;
};

// The key of the criteria before the results between tied teams: teams with
// equal keys go through the rest of the chain.
int64_t leadingKey(const StandingLine& line, TieRules rules)
{
    constexpr int64_t Offset = int64_t { 1 } << 20;
    const int64_t key = (int64_t { line.points } << 42) + ((line.goalDifference + Offset) << 21);
    return rules == TieRules::Standard ? key + line.goalsFor : key;
}

// Leagues up to this size are ranked by counting keys; the leading key
// leaves room for the team below it.
constexpr int64_t MaxCountedTeams = 64;

// One worker's state and counts. `Alike` draws every score from the common
// table; the other instance keeps the goal model's loop as it was.
template<bool Alike> class Worker {
public:
    explicit Worker(const Shared& shared)
        : m_s(shared)
        , m_lines(shared.n)
        , m_homeGoals(shared.games.size())
        , m_awayGoals(shared.games.size())
        , m_homeShootout(shared.shootouts ? shared.games.size() : 0)
        , m_order(shared.n)
        , m_cut(shared.n)
        , m_keys(shared.n)
        , counts(static_cast<size_t>(shared.n) * shared.n, 0)
        , points(shared.n, 0)
    { }

    void playSeason(uint64_t seed, uint64_t number)
    {
        Xoshiro256 rng(seed, number);
        std::copy(m_s.start.begin(), m_s.start.end(), m_lines.begin());
        // One scenario needs no draw, so a single model keeps its streams.
        const GameGoals* goals = nullptr;
        if constexpr (!Alike)
            goals = m_s.goals.data() + (m_s.scenarios > 1 ? rng.below(m_s.scenarios) : 0) * m_s.games.size();
        // Without branches on the result: a win, a draw or a loss is as likely
        // as the other, so a branch would guess wrong half the time.
        for (size_t g = 0; g < m_s.games.size(); ++g) {
            const OpenGame& game = m_s.games[g];
            const uint64_t bits = rng.next();
            int hg;
            int ag;
            if constexpr (Alike) {
                m_s.commonScores.draw(bits, hg, ag);
            } else {
                hg = goals[g].home.draw(static_cast<uint32_t>(bits));
                ag = goals[g].away.draw(static_cast<uint32_t>(bits >> 32));
            }
            m_homeGoals[g] = static_cast<int16_t>(hg);
            m_awayGoals[g] = static_cast<int16_t>(ag);
            StandingLine& h = m_lines[game.home];
            StandingLine& a = m_lines[game.away];
            const int homeWin = hg > ag;
            const int awayWin = hg < ag;
            const int draw = hg == ag;
            h.goalDifference += hg - ag;
            a.goalDifference += ag - hg;
            h.goalsFor += hg;
            a.goalsFor += ag;
            if (m_s.shootouts) {
                // Only draws take a further number, so the season's stream
                // stays that of the goals elsewhere.
                const int homeShootout = draw ? static_cast<int>(rng.next() & 1) : 0;
                m_homeShootout[g] = static_cast<int16_t>(homeShootout);
                h.points += 3 * homeWin + draw * (1 + homeShootout);
                a.points += 3 * awayWin + draw * (2 - homeShootout);
            } else {
                h.points += 3 * homeWin + draw;
                a.points += 3 * awayWin + draw;
            }
            h.wins += homeWin;
            a.wins += awayWin;
        }
        rank(rng);
        for (int pos = 0; pos < m_s.n; ++pos) {
            const int team = m_order[pos];
            ++counts[static_cast<size_t>(team) * m_s.n + pos];
            points[team] += m_lines[team].points;
        }
    }

private:
    void rank(Xoshiro256& rng)
    {
        const int n = m_s.n;
        if (n <= MaxCountedTeams) {
            // Each key carries its team below the criteria (lower index
            // higher), so all keys differ and a team's position is the number
            // of keys above its own: no branch to guess wrong, unlike a sort.
            for (int i = 0; i < n; ++i)
                m_keys[i] = leadingKey(m_lines[i], m_s.rules) * MaxCountedTeams + (MaxCountedTeams - 1 - i);
            for (int i = 0; i < n; ++i) {
                int above = 0;
                for (int j = 0; j < n; ++j)
                    above += m_keys[j] > m_keys[i];
                m_order[above] = i;
            }
            for (int i = 0; i < n; ++i)
                m_keys[i] /= MaxCountedTeams;
        } else {
            for (int i = 0; i < n; ++i)
                m_keys[i] = leadingKey(m_lines[i], m_s.rules);
            for (int i = 0; i < n; ++i) {
                int j = i;
                while (j > 0 && m_keys[m_order[j - 1]] < m_keys[i]) {
                    m_order[j] = m_order[j - 1];
                    --j;
                }
                m_order[j] = i;
            }
        }
        for (int i = 0; i < n;) {
            int j = i + 1;
            while (j < n && m_keys[m_order[j]] == m_keys[m_order[i]])
                ++j;
            if (j - i > 1)
                breakTie(i, j, rng);
            i = j;
        }
    }

    void breakTie(int begin, int end, Xoshiro256& rng)
    {
        const auto pair = [this](int a, int b) {
            PairRecord r = m_s.pairs.at(a, b);
            for (int g : m_s.gamesBetween[static_cast<size_t>(a) * m_s.n + b]) {
                const OpenGame& game = m_s.games[g];
                const bool home = game.home == a;
                const int gf = home ? m_homeGoals[g] : m_awayGoals[g];
                const int ga = home ? m_awayGoals[g] : m_homeGoals[g];
                if (m_s.shootouts && gf == ga)
                    r.points += (m_homeShootout[g] != 0) == home ? 2 : 1;
                else
                    r.points += gf > ga ? 3 : (gf == ga ? 1 : 0);
                r.goalsFor += gf;
                r.goalsAgainst += ga;
                r.legs |= home ? 1 : 2;
            }
            return r;
        };
        const auto lots = [&rng](int* first, int* last) {
            for (int k = static_cast<int>(last - first) - 1; k > 0; --k)
                std::swap(first[k], first[rng.below(static_cast<uint32_t>(k + 1))]);
        };
        TieBreaker<decltype(pair), decltype(lots)> chain(m_s.rules, m_lines.data(), pair, lots);
        chain.order(m_order.data(), m_cut.data(), begin, end, chain.headToHeadStep());
    }

    const Shared& m_s;
    std::vector<StandingLine> m_lines;
    // 16-bit rather than bytes: stores through a byte type may alias
    // anything, which would keep the generator's state out of registers.
    std::vector<int16_t> m_homeGoals;
    std::vector<int16_t> m_awayGoals;
    std::vector<int16_t> m_homeShootout; // 1 when the home side won a drawn game on penalties
    std::vector<int> m_order;
    std::vector<Criterion> m_cut;
    std::vector<int64_t> m_keys;

public:
    std::vector<int64_t> counts;
    std::vector<int64_t> points;
};

} // namespace

double SimulationResult::probability(int team, int position) const
{
    return seasons > 0 ? static_cast<double>(count(team, position)) / static_cast<double>(seasons) : 0.0;
}

double SimulationResult::expectedPoints(int team) const
{
    return seasons > 0 ? static_cast<double>(pointTotals[team]) / static_cast<double>(seasons) : 0.0;
}

namespace {

// The table as it stands and its open matches; the goal tables of each open
// match come from the models, one set a scenario, when there are any.
Shared sharedState(const LeagueTable& table, const std::vector<const GoalModel*>& models,
                   const SimulationOptions& options)
{
    Shared shared;
    shared.n = table.teamCount();
    shared.rules = options.rules;
    shared.shootouts = table.pointsRule == PointsRule::PenaltyShootout;
    for (const TeamTotals& t : table.totals)
        shared.start.push_back({ t.points, t.goalDifference(), t.goalsFor, t.wins });
    shared.pairs = PairTable(shared.n);
    for (const PlayedMatch& m : table.played)
        shared.pairs.add(m);
    shared.gamesBetween.resize(static_cast<size_t>(shared.n) * shared.n);
    for (const OpenMatch& m : table.open) {
        const int g = static_cast<int>(shared.games.size());
        shared.games.push_back({ m.home, m.away });
        shared.gamesBetween[static_cast<size_t>(m.home) * shared.n + m.away].push_back(g);
        shared.gamesBetween[static_cast<size_t>(m.away) * shared.n + m.home].push_back(g);
    }
    shared.scenarios = static_cast<uint32_t>(std::max<size_t>(1, models.size()));
    shared.goals.reserve(models.size() * shared.games.size());
    for (const GoalModel* model : models)
        for (const OpenGame& game : shared.games)
            shared.goals.push_back({ poissonTable(model->homeGoals(game.home, game.away)),
                                     poissonTable(model->awayGoals(game.home, game.away)) });
    return shared;
}

template<bool Alike>
SimulationResult run(const Shared& shared, const SimulationOptions& options, const SimulationControl& control)
{
    SimulationResult result;
    result.teamCount = shared.n;
    result.positionCounts.assign(static_cast<size_t>(shared.n) * shared.n, 0);
    result.pointTotals.assign(shared.n, 0);
    const int64_t total = std::max<int64_t>(0, options.seasons);
    if (shared.n == 0 || total == 0)
        return result;

    // Seasons go out in chunks; which thread plays a chunk changes nothing,
    // because every season draws from its own stream and counts only add.
    constexpr int64_t Chunk = 2048;
    std::atomic<int64_t> next { 0 };
    std::atomic<int64_t> done { 0 };
    std::atomic<bool> stopped { false };
    std::mutex merge;
    const auto work = [&]() {
        Worker<Alike> worker(shared);
        int64_t mine = 0;
        for (;;) {
            if (control.cancel && control.cancel->load()) {
                stopped = true;
                break;
            }
            const int64_t first = next.fetch_add(Chunk);
            if (first >= total)
                break;
            const int64_t last = std::min(total, first + Chunk);
            for (int64_t s = first; s < last; ++s)
                worker.playSeason(options.seed, static_cast<uint64_t>(s));
            mine += last - first;
            const int64_t sofar = done.fetch_add(last - first) + (last - first);
            if (control.progress) {
                std::lock_guard<std::mutex> lock(merge);
                control.progress(sofar, total);
            }
        }
        std::lock_guard<std::mutex> lock(merge);
        for (size_t k = 0; k < worker.counts.size(); ++k)
            result.positionCounts[k] += worker.counts[k];
        for (size_t k = 0; k < worker.points.size(); ++k)
            result.pointTotals[k] += worker.points[k];
        result.seasons += mine;
    };
    const int threads = std::clamp(options.threads, 1, 64);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    result.cancelled = stopped.load();
    return result;
}

} // namespace

SimulationResult simulateSeasons(const LeagueTable& table, const GoalModel& model, const SimulationOptions& options,
                                 const SimulationControl& control)
{
    return run<false>(sharedState(table, { &model }, options), options, control);
}

SimulationResult simulateSeasons(const LeagueTable& table, const ForecastModel& model, const SimulationOptions& options,
                                 const SimulationControl& control)
{
    std::vector<const GoalModel*> models;
    for (const GoalModel& scenario : model.scenarios)
        models.push_back(&scenario);
    if (models.empty())
        models.push_back(&model.fitted);
    return run<false>(sharedState(table, models, options), options, control);
}

SimulationResult simulateSeasons(const LeagueTable& table, const std::vector<ScoreWeight>& scores,
                                 const SimulationOptions& options, const SimulationControl& control)
{
    Shared shared = sharedState(table, {}, options);
    shared.commonScores = scoreTable(scores);
    return run<true>(shared, options, control);
}

std::vector<ScoreWeight> playedScores(const LeagueTable& table)
{
    // One weight a score, so that the alias table stays small.
    std::map<std::pair<int, int>, int> counts;
    for (const PlayedMatch& m : table.played)
        ++counts[{ m.homeGoals, m.awayGoals }];
    std::vector<ScoreWeight> scores;
    for (const auto& [score, count] : counts)
        scores.push_back({ score.first, score.second, static_cast<double>(count) });
    return scores;
}

} // namespace tabelix::outlook
