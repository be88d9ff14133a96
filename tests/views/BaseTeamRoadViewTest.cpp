/*
 * Checks the view of the base team's remaining matches. Each open match gets a row with the
 * opponent's position, points and recent form, the model's win, draw and loss chances and expected
 * points, and a total row stands for the base team itself. A four-club season pins exact cells,
 * tints and the matchday the view is seen from, and a fixed-width measurer checks column widths. A
 * missing base team must fall back to the team rows and view 40's error. A real season is compared
 * with its records and with the outlook functions.
 */
#include "views/BaseTeamRoadView.h"

#include "LaterViewFixture.h"
#include "outlook/TeamRoad.h"
#include "season/Format.h"
#include "TestData.h"
#include "ViewFixture.h"
#include "views/OutlookViews.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <vector>

namespace tabelix::test {
namespace {

using Row = std::vector<std::string>;

// Columns 0 and 2 to 7 of a row: matchday, date, H/A, opponent, its
// position, points and last five results.
// The message line as UTF-8.
std::string message(LaterViewFixture& f)
{
    return toUtf8(f.state.messageLine.text);
}

// Column 1 is skipped because the view keeps it at zero width and uses it only as the row's mark,
// as the tint checks below show.
template<typename Fixture> Row opponentCells(Fixture& f, int r)
{
    Row cells { f.cell(0, r) };
    for (int c = 2; c <= 7; ++c)
        cells.push_back(f.cell(c, r));
    return cells;
}

// A double round of four clubs played, a third round open:
// A 13 points, D 9, C 7, B 4 after matchday 6.
LaterViewFixture fourClubs()
{
    // A wins on matchdays 1, 2, 4 and 6, draws on 3 and loses on 5, so 3+3+1+3+0+3 = 13. The "VS"
    // lines are the open matches the view lists.
    return LaterViewFixture { {
        seasonLine(1, "26/03/01", "A", "2-0", "B"),
        seasonLine(1, "26/03/01", "C", "1-1", "D"),
        seasonLine(2, "26/03/08", "A", "1-0", "C"),
        seasonLine(2, "26/03/08", "B", "0-2", "D"),
        seasonLine(3, "26/03/15", "D", "0-0", "A"),
        seasonLine(3, "26/03/15", "B", "3-1", "C"),
        seasonLine(4, "26/03/22", "B", "1-2", "A"),
        seasonLine(4, "26/03/22", "D", "2-1", "C"),
        seasonLine(5, "26/03/29", "C", "2-1", "A"),
        seasonLine(5, "26/03/29", "D", "1-1", "B"),
        seasonLine(6, "26/04/05", "A", "3-0", "D"),
        seasonLine(6, "26/04/05", "C", "1-0", "B"),
        seasonLine(7, "26/04/12", "A", "VS", "B"),
        seasonLine(7, "26/04/12", "C", "VS", "D"),
        seasonLine(8, "26/04/19", "C", "VS", "A"),
        seasonLine(8, "26/04/19", "B", "VS", "D"),
        seasonLine(9, "26/04/26", "A", "VS", "D"),
        seasonLine(9, "26/04/26", "B", "VS", "C"),
    } };
}

TEST(BaseTeamRoadView, OpponentsWithPositionPointsAndLastFiveResults)
{
    LaterViewFixture f = fourClubs();
    f.state.baseTeam = "A";
    f.show(BaseTeamRoadView);
    EXPECT_EQ(toUtf8(f.state.slot(GridIndex::First).title.text), "基準チームの残り日程　第6節終了時点");
    ASSERT_EQ(f.grid().colCount(), 13);
    // A header, one row each for matchdays 7, 8 and 9, and the total row make 5.
    ASSERT_EQ(f.grid().rowCount(), 5);
    EXPECT_EQ(opponentCells(f, 0), (Row { "節", "日付", "H/A", "相手", "順位", "勝点", "直近5試合" }));
    // B's form runs oldest first over matchdays 2 to 6: lost to D, beat C, lost to A, drew with D,
    // lost to C, which gives ◆〇◆△◆.
    EXPECT_EQ(opponentCells(f, 1), (Row { "7", "26/04/12", "H", "B", "4", "4", "◆〇◆△◆" }));
    EXPECT_EQ(opponentCells(f, 2), (Row { "8", "26/04/19", "A", "C", "3", "7", "◆◆◆〇〇" }));
    EXPECT_EQ(opponentCells(f, 3), (Row { "9", "26/04/26", "H", "D", "2", "9", "〇△〇△◆" }));
    // The total row stands for A itself.
    EXPECT_EQ(opponentCells(f, 4), (Row { "計", "3試合", "", "A", "1", "13", "〇△〇◆〇" }));
    EXPECT_EQ(f.cell(8, 0), "勝 %");
    EXPECT_EQ(f.cell(12, 0), "勝点見込");
    // At the latest matchday the message has no "終了時点" qualifier; it appears once an earlier
    // matchday is selected, as checked at the end.
    EXPECT_NE(message(f).find("114 A の残り日程"), std::string::npos);
    EXPECT_EQ(message(f).find("終了時点"), std::string::npos);

    // The total row is tinted; a marked match row keeps its mark's colour.
    EXPECT_EQ(f.draw(8, 4).lastPaint()->brush, Colors::BaseTeamRowColor);
    EXPECT_EQ(f.draw(8, 1).lastPaint()->brush, Colors::WindowColor);
    // A "1" in the hidden column 1 marks row 2, and the marked colour then replaces the window
    // colour for that row.
    f.grid().setCell(1, 2, "1");
    EXPECT_EQ(f.draw(8, 2).lastPaint()->brush, Colors::MarkedRowColor);
    EXPECT_EQ(f.grid().colWidth(1), 0);

    // Seen from matchday 5: A's win over D on matchday 6 is still to play,
    // and the results of matchday 6 leave the form.
    f.season.selectedMatchday = 5;
    // Matchday 6 rejoins the road, so four match rows plus header and total make 6, and A's points
    // fall back to the 10 it had after matchday 5.
    f.show(BaseTeamRoadView);
    ASSERT_EQ(f.grid().rowCount(), 6);
    // D's form here covers matchdays 1 to 5: △〇△〇△, worth 1+3+1+3+1 = 9 points.
    EXPECT_EQ(opponentCells(f, 1), (Row { "6", "26/04/05", "H", "D", "2", "9", "△〇△〇△" }));
    EXPECT_EQ(opponentCells(f, 5), (Row { "計", "4試合", "", "A", "1", "10", "〇〇△〇◆" }));
    EXPECT_NE(message(f).find("第5節終了時点"), std::string::npos);
}

TEST(BaseTeamRoadView, ColumnsAreAsWideAsTheirTexts)
{
    LaterViewFixture f = fourClubs();
    f.state.baseTeam = "A";
    for (int unit : { 4, 8, 20 }) {
        f.state.fontUnit = unit;
        // Three font units catch any width tied to one size rather than to the measured text.
        const FixedWidthMeasurer measurer(unit, 2 * unit);
        ViewContext ctx { f.season, f.state, f.notifier, measurer };
        showView(ctx, BaseTeamRoadView);
        const GridModel& grid = f.grid();
        for (int c = 0; c < grid.colCount(); ++c) {
            if (c == 1)
                continue;
            // Each cell needs at least its measured width plus 2 pixels; the hidden column 1 is
            // left out.
            for (int r = 0; r < grid.rowCount(); ++r)
                EXPECT_GE(grid.colWidth(c), measurer.textWidth(grid.cell(c, r)) + 2)
                    << "unit " << unit << " cell " << c << "," << r;
        }
    }
}

TEST(BaseTeamRoadView, WithoutBaseTeamTheTeamRowsAndTheErrorOfView40)
{
    LaterViewFixture f = fourClubs();
    // View 40's error for a missing base team is taken first, as the exact text this view must
    // repeat.
    f.show(40);
    const std::string error = message(f);
    for (const char* none : { "Non", "", "Z" }) {
        f.state.baseTeam = none;
        f.show(BaseTeamRoadView);
        EXPECT_EQ(message(f), error) << none;
        EXPECT_EQ(f.state.messageLine.fontColor, Colors::RedColor);
        EXPECT_EQ(f.state.messageLine.fontSize, 18);
        // The fallback is the team grid: a header and four clubs in 5 rows of 4 columns, with B's
        // 4 points in the last row.
        EXPECT_EQ(f.grid().rowCount(), 5);
        EXPECT_EQ(f.grid().colCount(), 4);
        EXPECT_EQ(f.cell(0, 0), "順.Team");
        EXPECT_EQ(f.cell(0, 1), "01 A");
        EXPECT_EQ(f.cell(3, 4), "4");
    }
}

// The open matches of a real season, seen from a matchday shown and from the
// latest, with the chances of the forecast the outlook plays with.
TEST(BaseTeamRoadView, RealSeasonRowsAreTheOpenMatchesWithTheModelsChances)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(readTestData("2019-open20VK.VKG"), "J1"), 0);
    ASSERT_EQ(f.season.latestMatchday, 20);
    f.state.baseTeam = toCp932("川崎F");
    // Seen from matchday 15, the base team's five matches played after it rejoin the road, so 14
    // open matches grow to 19.
    for (int shown : { 20, 15 }) {
        SCOPED_TRACE("shown " + std::to_string(shown));
        f.season.selectedMatchday = shown;
        showView(f.ctx, BaseTeamRoadView);

        // What the records hold: no result, or one after the matchday shown.
        const TeamRecord* rec = nullptr;
        for (const auto& team : f.season.teams)
            if (team->name == f.state.baseTeam)
                rec = team.get();
        ASSERT_NE(rec, nullptr);
        std::vector<std::tuple<std::string, std::string, std::string, std::string>> expected;
        for (int m = 1; m <= f.season.matchdayCount; ++m) {
            // A matchday with no opponent is skipped. Negative points mean unplayed, so a match is
            // open if unplayed or played after the matchday shown.
            if (rec->opponent[m].empty() || (rec->points[m] >= 0 && m <= shown))
                continue;
            expected.emplace_back(std::to_string(m), toUtf8(rec->date[m]), std::string(1, rec->venue[m]),
                                  toUtf8(rec->opponent[m]));
        }
        ASSERT_EQ(expected.size(), shown == 20 ? 14u : 19u);
        ASSERT_EQ(f.grid().rowCount(), static_cast<int>(expected.size()) + 2);
        for (size_t i = 0; i < expected.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            EXPECT_EQ(std::make_tuple(f.cell(0, r), f.cell(2, r), f.cell(3, r), f.cell(4, r)), expected[i]);
        }

        // The same outlook and model the view takes.
        const outlook::SeasonOutlook o = seasonOutlook(f.season, false);
        const outlook::ForecastModel model = outlook::forecastModel(o, 1);
        // Maps a UTF-8 club name to its table index. An unknown name fails the test and returns 0,
        // so the loop can go on.
        const auto index = [&o](const std::string& name) {
            for (int t = 0; t < o.table.teamCount(); ++t)
                if (toUtf8(o.table.names[t]) == name)
                    return t;
            ADD_FAILURE() << name;
            return 0;
        };
        const int base = index("川崎F");
        const std::vector<outlook::RoadMatch> road = outlook::teamRoad(o.table, model, base);
        ASSERT_EQ(road.size(), expected.size());
        double points = 0;
        int aways = 0;
        for (size_t i = 0; i < road.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            const outlook::RoadMatch& m = road[i];
            EXPECT_NEAR(m.win + m.draw + m.loss, 1.0, 1e-9) << "row " << r;
            const int opponent = index(f.cell(4, r));
            const bool home = f.cell(3, r) == "H";
            aways += !home;
            // matchChances takes the home side first, so for an away match the pair is swapped and
            // the base team's win becomes the away win.
            const outlook::MatchChances c =
                home ? outlook::matchChances(model, base, opponent) : outlook::matchChances(model, opponent, base);
            const double win = home ? c.homeWin : c.awayWin;
            const double loss = home ? c.awayWin : c.homeWin;
            EXPECT_EQ(f.cell(8, r), format("%.1f", 100 * win)) << "row " << r;
            EXPECT_EQ(f.cell(9, r), format("%.1f", 100 * c.draw)) << "row " << r;
            EXPECT_EQ(f.cell(10, r), format("%.1f", 100 * loss)) << "row " << r;
            EXPECT_EQ(f.cell(11, r), format("%.2f", 3 * win + c.draw)) << "row " << r;
            // Each shown percentage is off by at most 0.05 from rounding, so the three may miss
            // 100 by up to 0.15.
            const double shownSum =
                std::atof(f.cell(8, r).c_str()) + std::atof(f.cell(9, r).c_str()) + std::atof(f.cell(10, r).c_str());
            EXPECT_NEAR(shownSum, 100.0, 0.15) << "row " << r;
            points += std::atof(f.cell(11, r).c_str());
            // The opponent's position and points in the table the outlook sees.
            for (const outlook::OrderRow& row : o.order) {
                if (row.team == opponent) {
                    EXPECT_EQ(f.cell(5, r), std::to_string(row.rank));
                }
            }
            EXPECT_EQ(f.cell(6, r), std::to_string(o.table.totals[opponent].points));
        }
        // At least one away row proves the swapped branch was exercised.
        EXPECT_GT(aways, 0);
        const int t = static_cast<int>(road.size()) + 1;
        const outlook::RoadTotals totals = outlook::roadTotals(road);
        EXPECT_EQ(f.cell(0, t), "計");
        EXPECT_EQ(f.cell(2, t), std::to_string(road.size()) + "試合");
        EXPECT_EQ(f.cell(8, t), format("%.2f", totals.wins));
        EXPECT_EQ(f.cell(9, t), format("%.2f", totals.draws));
        EXPECT_EQ(f.cell(10, t), format("%.2f", totals.losses));
        EXPECT_EQ(f.cell(11, t), format("%.2f", totals.points));
        // The total's expected points are the rows' (each rounded to 0.005).
        EXPECT_NEAR(std::atof(f.cell(11, t).c_str()), points, 0.005 * (road.size() + 1));
        const int now = o.table.totals[base].points;
        EXPECT_EQ(f.cell(6, t), std::to_string(now));
        // Column 12 of the total is the current points plus the total expected points, allowed the
        // 0.005 of its own rounding with a little room for floating point.
        EXPECT_NEAR(std::atof(f.cell(12, t).c_str()), now + totals.points, 0.0051);
        // The last match row's projection must equal the total's, since it ends the road.
        EXPECT_EQ(f.cell(12, t), f.cell(12, t - 1));
    }
}

} // namespace
} // namespace tabelix::test
