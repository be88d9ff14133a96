#include "views/TeamMatchList.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tabelix {

namespace {

// The first eight bytes of a key as one big-endian number, short keys padded
// with zeros: where two such numbers differ they order as the texts do, so
// the texts are compared only when the numbers tie.
uint64_t leadingBytes(std::string_view key)
{
    uint64_t value = 0;
    if (key.size() >= 8) {
        // A date is eight bytes: one load, turned big-endian.
        std::memcpy(&value, key.data(), sizeof value);
        if constexpr (std::endian::native == std::endian::little)
            value = __builtin_bswap64(value);
        return value;
    }
    for (size_t i = 0; i < 8; ++i)
        value = (value << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return value;
}

// Sorts by `before`, a total order. The keys often come in a few ascending
// runs (a rescheduled match, a calendar gone through twice), which are merged
// pairwise in a few linear passes; many runs are sorted outright.
template<typename Key, typename Before> void sortByRuns(std::vector<Key>& keys, Before before)
{
    constexpr size_t ManyRuns = 32;
    std::vector<size_t> bounds { 0 };
    for (size_t i = 1; i < keys.size(); ++i) {
        if (before(keys[i], keys[i - 1])) {
            bounds.push_back(i);
            if (bounds.size() > ManyRuns) {
                std::sort(keys.begin(), keys.end(), before);
                return;
            }
        }
    }
    bounds.push_back(keys.size());
    std::vector<Key> merged(keys.size());
    while (bounds.size() > 2) {
        // bounds holds the start of every run and the end of the last.
        std::vector<size_t> next { 0 };
        size_t r = 0;
        for (; r + 2 < bounds.size(); r += 2) {
            std::merge(keys.begin() + bounds[r], keys.begin() + bounds[r + 1], keys.begin() + bounds[r + 1],
                       keys.begin() + bounds[r + 2], merged.begin() + bounds[r], before);
            next.push_back(bounds[r + 2]);
        }
        if (r + 1 < bounds.size()) {
            std::copy(keys.begin() + bounds[r], keys.begin() + bounds[r + 1], merged.begin() + bounds[r]);
            next.push_back(bounds[r + 1]);
        }
        keys.swap(merged);
        bounds.swap(next);
    }
}

// Orders by sort key, keeping matchday order among equal keys. Dates need not
// rise with the matchday (a league of many teams runs through the calendar
// more than once), so the keys are sorted as numbers, run by run.
void sortInOrderOfPlay(TeamMatchList& list)
{
    struct Key {
        uint64_t lead;
        uint32_t size;
        uint32_t at;
    };
    std::vector<Key> keys(list.size());
    bool sorted = true;
    // Keys of at most eight bytes, and the no-result key, are ordered by their
    // number, then their length, then the matchday: equal numbers mean one
    // key is the other with zero bytes (or, for the no-result key, "99")
    // added, and the shorter comes first. Only other long keys need the texts.
    bool byNumbers = true;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string_view key = list[i].sortKey();
        keys[i] = { leadingBytes(key), static_cast<uint32_t>(key.size()), static_cast<uint32_t>(i) };
        if (i > 0 && keys[i].lead < keys[i - 1].lead)
            sorted = false;
        if (key.size() > 8 && key != NoResultSortKey)
            byNumbers = false;
    }
    auto reorder = [&](auto before) {
        if (sorted && std::is_sorted(keys.begin(), keys.end(), before))
            return;
        sortByRuns(keys, before);
        TeamMatchList ordered;
        ordered.reserve(list.size());
        for (const Key& k : keys)
            ordered.push_back(list[k.at]);
        list.swap(ordered);
    };
    if (byNumbers) {
        reorder([](const Key& a, const Key& b) {
            if (a.lead != b.lead)
                return a.lead < b.lead;
            return a.size != b.size ? a.size < b.size : a.at < b.at;
        });
        return;
    }
    reorder([&](const Key& a, const Key& b) {
        if (a.lead != b.lead)
            return a.lead < b.lead;
        const std::string_view ka = list[a.at].sortKey();
        const std::string_view kb = list[b.at].sortKey();
        // Keys of at most eight bytes with equal numbers differ at most in
        // trailing zero bytes, where the shorter one comes first.
        const int texts = ka.size() <= 8 && kb.size() <= 8
            ? (ka.size() < kb.size() ? -1 : (ka.size() > kb.size() ? 1 : 0))
            : ka.compare(kb);
        return texts != 0 ? texts < 0 : a.at < b.at;
    });
}

} // namespace

TeamPositions::TeamPositions(const Season& season)
{
    const auto& teams = season.teams;
    m_positions.reserve(teams.size());
    for (size_t i = 0; i < teams.size(); ++i) {
        const TeamRecord& team = *teams[i];
        const int32_t pos = static_cast<int32_t>(i) + 1;
        // The first record of a name decides, as a search from the top would.
        m_index.insert(team.name, static_cast<int32_t>(i));
        m_positions.push_back(!team.rank.empty() && team.rank[0] == pos ? pos : -1);
    }
}

TeamPositions::TeamPositions(const TeamRows& rows)
{
    m_positions.reserve(rows.teams.size());
    for (int i = 0; i < rows.size(); ++i) {
        const int32_t pos = i + 1;
        m_index.insert(rows.teams[i]->name, i);
        m_positions.push_back(rows.standings[i].rank == pos ? pos : -1);
    }
}

int TeamPositions::find(std::string_view name) const
{
    const int32_t place = m_index.find(name);
    return place < 0 ? -1 : m_positions[place];
}

namespace {

// The record's matches in order of play, without positions.
void fillFromRecord(const Season& season, const TeamRecord& team, TeamMatchList& list)
{
    list.clear();
    const int n = std::min<int>(season.matchdayCount, static_cast<int>(team.opponent.size()) - 1);
    list.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int m = 1; m <= n; ++m) {
        if (team.opponent[m].empty())
            continue;
        TeamMatchEntry& e = list.emplace_back();
        e.matchday = m;
        e.dateText = &team.date[m];
        e.opponentText = &team.opponent[m];
        e.venue = team.venue[m];
        if (team.points[m] != -1) {
            e.points = team.points[m];
            e.goalsFor = team.goalsFor[m];
            e.goalsAgainst = team.goalsAgainst[m];
            if (m < static_cast<int>(team.penaltyFor.size()) && m < static_cast<int>(team.penaltyAgainst.size())) {
                e.penaltyFor = static_cast<int16_t>(team.penaltyFor[m]);
                e.penaltyAgainst = static_cast<int16_t>(team.penaltyAgainst[m]);
            }
        }
    }
    sortInOrderOfPlay(list);
}

} // namespace

const TeamMatchList& TeamMatchLists::of(const Season& season, int teamIndex)
{
    if (teamIndex < 0 || teamIndex >= static_cast<int>(season.teams.size()))
        return m_empty;
    if (season.resultsVersion != m_version || season.matchdayCount != m_matchdayCount
        || season.teams.size() != m_teamCount) {
        m_lists.clear();
        m_byPlace.clear();
        m_version = season.resultsVersion;
        m_matchdayCount = season.matchdayCount;
        m_teamCount = season.teams.size();
    }
    const TeamRecord& team = *season.teams[teamIndex];
    const auto place = static_cast<size_t>(teamIndex);
    if (place < m_byPlace.size() && m_byPlace[place].first == &team)
        return *m_byPlace[place].second;
    const auto [at, added] = m_lists.try_emplace(&team);
    if (added)
        fillFromRecord(season, team, at->second);
    if (m_byPlace.size() < season.teams.size())
        m_byPlace.resize(season.teams.size());
    m_byPlace[place] = { &team, &at->second };
    return at->second;
}

void fillTeamMatchList(const Season& season, int teamIndex, TeamMatchList& list, const TeamPositions* positions)
{
    list.clear();
    if (teamIndex < 0 || teamIndex >= static_cast<int>(season.teams.size()))
        return;

    const TeamRecord& team = *season.teams[teamIndex];
    fillFromRecord(season, team, list);
    if (!positions)
        return;
    const int ownPos = positions->find(team.name);
    for (TeamMatchEntry& e : list) {
        const int p = positions->find(e.opponent());
        if (p > 0)
            e.opponentPosition = p;
        if (ownPos > 0)
            e.ownPosition = ownPos;
    }
}

} // namespace tabelix
