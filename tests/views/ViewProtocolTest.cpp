/*
 * Tests the protocol every view follows when the window fills a grid. load builds the season and
 * fills grid 1, and redisplay refills each grid the layout shows. showView stores a view number
 * for the active grid, runs the shared prologue and then the view's own fill if it has one.
 * Further tests cover the helpers the fills share (fillTeamRows, buildTeamMatchList and its order
 * of play, teamPosition) and check that no fill changes the season's records or their order. A
 * test's views run one after another on one ViewFixture and share its state.
 */
#include "views/ViewProtocol.h"
#include "SmallSeason.h"
#include "SyntheticLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace tabelix::test {
namespace {

TEST(ViewProtocol, BuildFillsGridOneWithItsViewAndLeavesGridTwoInOneGridLayout)
{
    ViewFixture f(10);
    // A cell written to grid 2 before load shows which redisplays leave grid 2 alone.
    f.grid(2).setCell(0, 0, "keep");
    ASSERT_EQ(f.load(smallSeason()), 0);
    EXPECT_EQ(f.grid().rowCount(), 5);
    EXPECT_EQ(f.cell(0, 1), "01 Delta");
    EXPECT_EQ(f.title(1), "最新順位");
    EXPECT_EQ(f.mess(), "  SW:10");

    // What the build told the window.
    EXPECT_EQ(f.state.matchdayEntry, "3");
    EXPECT_EQ(toUtf8(f.state.seasonLabel), "2019年");

    // In the one-grid layout, redisplay leaves grid 2's cells and title alone.
    f.core.redisplay();
    EXPECT_EQ(f.grid(2).cell(0, 0), "keep");
    EXPECT_EQ(f.state.slot(GridIndex::Second).title.text, "");

    // Two grids, grid 2 still without a view: the prologue only, cells kept.
    f.state.layoutIndex = 2;
    f.grid(2).setDefaultRowHeight(40);
    f.core.redisplay();
    EXPECT_EQ(f.grid(2).cell(0, 0), "keep");
    EXPECT_EQ(f.grid(2).defaultRowHeight(), 17);
    EXPECT_EQ(f.state.slot(GridIndex::Second).title.text, "");
    EXPECT_EQ(f.state.activeGrid, GridIndex::First);
}

TEST(ViewProtocol, RedisplayInTwoGridLayoutFillsBothAndRestoresTheActiveGrid)
{
    ViewFixture f(11);
    ASSERT_EQ(f.load(smallSeason()), 0);
    // Layout 1 shows both grids with grid 2 active. Redisplay fills grid 1 as well, yet leaves
    // grid 2 active, with the active title bar colour.
    f.state.layoutIndex = 1;
    f.state.activeGrid = GridIndex::Second;
    f.state.slot(GridIndex::Second).view = 20;
    f.core.redisplay();

    EXPECT_EQ(f.title(1), "順位推移");
    EXPECT_EQ(f.title(2), "勝敗一覧");
    EXPECT_EQ(f.grid(2).rowCount(), 4); // one row per matchday
    EXPECT_EQ(f.state.activeGrid, GridIndex::Second);
    EXPECT_EQ(f.state.slot(GridIndex::Second).titleBarColor, Colors::ActiveTitleColor);
    EXPECT_EQ(f.state.slot(GridIndex::First).titleBarColor, Colors::ButtonFaceColor);
}

TEST(ViewProtocol, ShowViewStoresTheViewForTheActiveGridAndTitlesItsLabel)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    f.state.activeGrid = GridIndex::Second;
    f.state.baseTeam = "Delta";
    // A fresh context is taken after activeGrid changes. showView through it writes only grid 2,
    // leaving grid 1's view and title as they were.
    ViewContext second = f.core.context();
    showView(second, 12);

    EXPECT_EQ(f.state.slot(GridIndex::Second).view, 12);
    EXPECT_EQ(f.state.slot(GridIndex::First).view, 10);
    EXPECT_EQ(f.title(2), "勝点累計");
    EXPECT_EQ(f.title(1), "最新順位");
    EXPECT_EQ(toUtf8(f.state.baseTeamLabel.text), "基準チーム： Delta");
    EXPECT_EQ(f.state.messageLine.fontColor, Colors::BlueColor);
    EXPECT_EQ(f.state.messageLine.fontSize, 10);
    EXPECT_FALSE(f.state.matchdayEntryVisible);
    EXPECT_EQ(f.grid(2).defaultRowHeight(), 17); // trunc(2.2 × 8)
}

TEST(ViewProtocol, ReservedViewShowsWorkingAndKeepsTheCells)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    const std::string before = f.grid().cell(0, 1).str();
    // View 52 only posts one "Working" box and leaves grid 1's cells and title as they were.
    showView(f.ctx, 52);
    ASSERT_EQ(f.notifier.messages.size(), 1u);
    EXPECT_EQ(f.notifier.messages[0].text, "Working");
    EXPECT_EQ(f.notifier.messages[0].caption, "Working");
    EXPECT_EQ(f.grid().cell(0, 1), before);
    EXPECT_EQ(f.title(1), "最新順位");
}

TEST(ViewProtocol, ViewWithoutBlockGetsOnlyThePrologue)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    f.state.matchdayEntryVisible = true;
    // View 80 has no fill. The prologue hides the matchday entry and the number is stored, yet
    // grid 1 keeps view 10's cells and title.
    showView(f.ctx, 80);
    EXPECT_FALSE(f.state.matchdayEntryVisible);
    EXPECT_EQ(f.title(1), "最新順位");
    EXPECT_EQ(f.cell(0, 1), "01 Delta");
    EXPECT_EQ(f.state.slot(GridIndex::First).view, 80);
}

TEST(ViewProtocol, TeamRowViewOnEmptySeasonIsTheHeaderRowAlone)
{
    ViewFixture f(10);
    // Eight leftover rows shrink to the header row alone when no season is loaded.
    f.grid().setRowCount(8);
    showView(f.ctx, 10);
    EXPECT_EQ(f.grid().rowCount(), 1);
    EXPECT_EQ(f.cell(0, 0), "順.Team");
}

TEST(ViewProtocol, FillTeamRowsWritesPositionNameMarkGamesPointsAndBlanksTheRest)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    // A "1" in column 1 and a stale cell in column 6 show that fillTeamRows clears both while
    // writing position, name, games and points. It also sets each team's rank[0] to its row.
    f.grid().setCell(1, 2, "1");
    f.grid().setCell(6, 2, "old");
    fillTeamRows(f.ctx);
    EXPECT_EQ(f.cell(0, 2), "02 Charlie");
    EXPECT_EQ(f.cell(1, 2), "");
    EXPECT_EQ(f.cell(2, 2), "1");
    EXPECT_EQ(f.cell(3, 2), "3");
    EXPECT_EQ(f.cell(6, 2), "");
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(f.season.teams[r - 1]->rank[0], r);
}

TEST(ViewProtocol, TeamMatchListIsInOrderOfPlayWithOpenMatchesLast)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    struct Case {
        const char* team;
        std::vector<int> matchdays;
    };
    const Case cases[] = {
        { "Bravo", { 1, 3, 2 } }, // matchday 3 was played before matchday 2
        { "Charlie", { 2, 1 } }, // the open match of matchday 1 comes last; no match on 3
        { "Alpha", { 1, 2 } },
    };
    for (const auto& c : cases) {
        // Teams stand in rank order, so a team's position less one is its index in teams.
        f.season.currentTeam = teamPosition(f.season, c.team) - 1;
        const TeamMatchList& list = buildTeamMatchList(f.ctx);
        std::vector<int> got;
        for (const auto& e : list)
            got.push_back(e.matchday);
        EXPECT_EQ(got, c.matchdays) << c.team;
    }

    f.season.currentTeam = teamPosition(f.season, "Charlie") - 1;
    // The open match sorts last because its key of ten nines is above any played key. Points and
    // goals of -1 mark no result.
    const TeamMatchEntry& open = buildTeamMatchList(f.ctx).back();
    EXPECT_EQ(open.sortKey(), "9999999999");
    EXPECT_EQ(open.date(), "19/03/01");
    EXPECT_EQ(open.venue, 'H');
    EXPECT_EQ(open.points, -1);
    EXPECT_EQ(open.goalsFor, -1);
    EXPECT_EQ(open.opponentPosition, 1); // Delta
    EXPECT_EQ(open.ownPosition, 2);
}

// A league of 30 teams runs through its calendar of 48 dates more than once,
// so dates fall back and repeat within a team's season; the last matchdays
// have no result yet. In the second season every date falls back: each match
// is a run of its own.
TEST(ViewProtocol, TeamMatchListSortsDatesThatFallBackKeepingMatchdayOrderAmongEqualDates)
{
    std::string fallingDates;
    for (int m = 1; m <= 40; ++m) {
        char date[16];
        // Matchday m gets month 12 - m / 4 and day 28 - 7 × (m % 4). So m = 1..3 fall on 12/21,
        // 12/14 and 12/07, and m = 4 on 11/28: every date is earlier than the one before.
        std::snprintf(date, sizeof date, "26/%02d/%02d", 12 - m / 4, 28 - m % 4 * 7);
        fallingDates += toCp932("2026\tJ1\t第" + std::to_string(m) + "節第1日\t" + date
                                + "(土)\t14:00\tA\t1-0\tB\tスタジアム\t1,000\r\n");
    }
    const struct {
        std::string table;
        std::vector<int> teams;
        size_t matches;
    } cases[] = {
        { syntheticLeague(30, 52), { 0, 17, 29 }, 58 },
        { fallingDates, { 0, 1 }, 40 },
    };
    for (const auto& c : cases) {
        ViewFixture f(10);
        ASSERT_EQ(f.load(c.table), 0);
        for (int team : c.teams) {
            f.season.currentTeam = team;
            const TeamMatchList list = buildTeamMatchList(f.ctx);
            ASSERT_EQ(list.size(), c.matches);
            // The expected order sorts by matchday, then stable-sorts by key, so equal keys stay
            // in matchday order; the list must match it exactly.
            TeamMatchList expected = list;
            std::sort(expected.begin(), expected.end(),
                      [](const TeamMatchEntry& a, const TeamMatchEntry& b) { return a.matchday < b.matchday; });
            std::stable_sort(expected.begin(), expected.end(), [](const TeamMatchEntry& a, const TeamMatchEntry& b) {
                return a.sortKey() < b.sortKey();
            });
            std::vector<int> got;
            std::vector<int> want;
            for (size_t i = 0; i < list.size(); ++i) {
                got.push_back(list[i].matchday);
                want.push_back(expected[i].matchday);
            }
            EXPECT_EQ(got, want) << team;
        }
    }
}

TEST(ViewProtocol, TeamPositionNeedsTheNameAndTheRankOrder)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    EXPECT_EQ(teamPosition(f.season, "Alpha"), 3);
    // Unknown names and prefixes both give -1, so a match needs the whole name.
    EXPECT_EQ(teamPosition(f.season, "Echo"), -1);
    EXPECT_EQ(teamPosition(f.season, "Alph"), -1);

    // Swapping teams 0 and 3 puts Bravo first and Delta last, against their ranks. Delta is then
    // not found: teamPosition needs the team to stand at its rank as well as the name.
    std::swap(f.season.teams[0], f.season.teams[3]);
    EXPECT_EQ(teamPosition(f.season, "Delta"), -1);
    f.season.currentTeam = 1;
    for (const auto& e : buildTeamMatchList(f.ctx)) {
        EXPECT_EQ(e.ownPosition, 2); // Charlie still stands where its rank says
        EXPECT_EQ(e.opponentPosition, -1); // Bravo and Delta do not
    }
}

// A fill reads the season and writes only its grid: the records keep their
// order and every entry, also after view 30 ordered its rows by an earlier
// matchday. Each row the grid gives a team shows that team's name after its
// position; the match lists have no team rows.
TEST(ViewProtocol, FillsLeaveTheSeasonAsItWasAndGiveEveryTeamRowItsTeam)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    f.state.baseTeam = "Charlie";
    f.state.matchdayEntry = "2";
    // fields ties every record member under check, so one == compares them all.
    const auto fields = [](const TeamRecord& t) {
        return std::tie(t.name, t.date, t.sequence, t.opponent, t.venue, t.kickOff, t.points, t.goalsFor,
                        t.goalsAgainst, t.attendance, t.rank, t.cumulativePoints, t.cumulativeGoalsFor,
                        t.cumulativeGoalsAgainst, t.cumulativeGoalDifference, t.predicted, t.played, t.won, t.drawn,
                        t.lost);
    };
    // The pointers keep the order and the copies keep the values from before any view runs.
    std::vector<const TeamRecord*> order;
    std::vector<TeamRecord> records;
    for (const auto& team : f.season.teams) {
        order.push_back(team.get());
        records.push_back(*team);
    }
    const int currentTeam = f.season.currentTeam;

    const struct {
        int view;
        int teamRows;
    } cases[] = {
        { 10, 4 }, { 11, 4 },  { 12, 4 },  { 15, 4 },  { 16, 4 },  { 20, 0 },  { 30, 4 },
        { 40, 4 }, { 41, 4 },  { 50, 4 },  { 51, 4 },  { 60, 4 },  { 61, 4 },  { 70, 4 },
        { 90, 4 }, { 100, 4 }, { 110, 4 }, { 112, 4 }, { 113, 4 }, { 114, 0 },
    };
    // The views run one after another on one fixture, so a fill that changed the season would show
    // in every later case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        showView(f.ctx, c.view);
        ASSERT_EQ(f.season.teams.size(), order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(f.season.teams[i].get(), order[i]) << i;
            EXPECT_TRUE(fields(*f.season.teams[i]) == fields(records[i])) << records[i].name;
        }
        EXPECT_EQ(f.season.currentTeam, currentTeam);

        const GridModel& g = f.grid();
        int teamRows = 0;
        for (int r = 1; r < g.rowCount(); ++r) {
            const int team = g.teamOfRow(r);
            if (team < 0)
                continue;
            ++teamRows;
            ASSERT_LT(team, static_cast<int>(order.size()));
            const std::string text = g.cell(0, r).str();
            // Column 0 reads position, a space, then the name. The name starts after the first
            // space past any leading spaces, so "01 Delta" gives "Delta".
            const size_t space = text.find(' ', text.find_first_not_of(' '));
            EXPECT_EQ(text.substr(space + 1), order[team]->name) << r;
        }
        EXPECT_EQ(teamRows, c.teamRows);
    }
}

} // namespace
} // namespace tabelix::test
