/*
 * Produces the official order of a league table. Each team's totals are copied into a
 * StandingLine, and every played match is recorded from both sides in a PairTable. A TieBreaker
 * then runs over all teams, with a lots step that leaves tied teams in table order. The criterion
 * cuts it writes become rows with shared ranks.
 */
#include "outlook/OfficialOrder.h"

#include "season/Cp932.h"

namespace tabelix::outlook {

TieRules rulesForYear(int year)
{
    return year == 2020 ? TieRules::Season2020 : TieRules::Standard;
}

const char* rulesName(TieRules rules)
{
    return rules == TieRules::Season2020 ? "2020" : "standard";
}

const std::string& criterionText(Criterion criterion)
{
    // Kept static so the returned reference outlives the call.
    static const std::string none;
    switch (criterion) {
    case Criterion::Points: return jp("勝点");
    case Criterion::GoalDifference: return jp("得失点差");
    case Criterion::GoalsFor: return jp("総得点");
    case Criterion::HeadToHead: return jp("当該対戦");
    case Criterion::Wins: return jp("勝利数");
    case Criterion::Lots: return jp("抽選等");
    case Criterion::None: break;
    }
    return none;
}

PairTable::PairTable(int teamCount)
    : m_n(teamCount)
    , m_cells(static_cast<size_t>(teamCount) * teamCount)
{ }

void PairTable::add(const PlayedMatch& match)
{
    const auto side = [this, &match](int a, int b, int gf, int ga, uint8_t leg) {
        // Cell a * n + b holds a's results against b; the home side sets bit 1 and the away side
        // bit 2, so legs == 3 once both legs are in.
        PairRecord& r = m_cells[a * m_n + b];
        r.points += matchPoints(match, leg == 1);
        r.goalsFor += gf;
        r.goalsAgainst += ga;
        r.legs |= leg;
    };
    side(match.home, match.away, match.homeGoals, match.awayGoals, 1);
    side(match.away, match.home, match.awayGoals, match.homeGoals, 2);
}

std::vector<OrderRow> officialOrder(const LeagueTable& table, TieRules rules)
{
    const int n = table.teamCount();
    std::vector<StandingLine> lines(n);
    for (int i = 0; i < n; ++i) {
        const TeamTotals& t = table.totals[i];
        lines[i] = { t.points, t.goalDifference(), t.goalsFor, t.wins };
    }
    PairTable pairs(n);
    for (const PlayedMatch& m : table.played)
        pairs.add(m);

    std::vector<int> teams(n);
    for (int i = 0; i < n; ++i)
        teams[i] = i;
    std::vector<Criterion> cut(n, Criterion::None);
    const auto pair = [&pairs](int a, int b) -> const PairRecord& { return pairs.at(a, b); };
    // Without disciplinary points a tie that reaches lots stays in the table's order.
    const auto keepOrder = [](int*, int*) {};
    TieBreaker<decltype(pair), decltype(keepOrder)> chain(rules, lines.data(), pair, keepOrder);
    chain.order(teams.data(), cut.data(), 0, n, 0);

    std::vector<OrderRow> rows(n);
    for (int i = 0; i < n; ++i) {
        rows[i].team = teams[i];
        // The last row has no row below it, so it records None.
        rows[i].decidedBy = i + 1 < n ? cut[i] : Criterion::None;
        // A row takes the rank above it only when lots parted them; example: cuts Points, Lots,
        // GoalDifference give ranks 1, 2, 2, 4.
        rows[i].rank = i > 0 && cut[i - 1] == Criterion::Lots ? rows[i - 1].rank : i + 1;
    }
    return rows;
}

} // namespace tabelix::outlook
