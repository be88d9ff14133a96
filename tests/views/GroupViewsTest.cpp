#include "DrawHelpers.h"
#include "season/BuildSeason.h"
#include "season/DataFiles.h"
#include "TestData.h"
#include "ViewFixture.h"
#include "views/ViewRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabelix::test {
namespace {

// The EAST group of J1's special season of 2026 built alone, as a league of
// ten, with the view shown in grid 1. FC東京 beat 鹿島 5-4 on penalties after
// 1-1 at home on matchday 1.
struct EastGroup : ViewFixture {
    explicit EastGroup(int view = 10)
        : ViewFixture(view)
    {
        EXPECT_EQ(load(pasteTextFromUtf8(readTestData("paste-2026special-J1.txt"))), 0);
        EXPECT_TRUE(buildSeason(season, "J1", notifier, "EAST").built());
        core.redisplay();
    }

    void show(int view, const char* baseTeam = "", const char* matchday = "")
    {
        state.baseTeam = toCp932(std::string_view(baseTeam));
        state.matchdayEntry = matchday;
        showView(ctx, view);
    }

    // Every cell of grid 1 that holds `text`, as UTF-8.
    std::vector<std::string> cellsWith(const std::string& text)
    {
        std::vector<std::string> found;
        for (int r = 0; r < grid().rowCount(); ++r) {
            for (int c = 0; c < grid().colCount(); ++c) {
                if (cell(c, r).find(text) != std::string::npos)
                    found.push_back(cell(c, r));
            }
        }
        return found;
    }
};

int number(const std::string& text)
{
    return std::stoi(text);
}

TEST(GroupViews, StandingsShowPenaltyWinsAndLossesInThePublishedOrder)
{
    EastGroup f;
    ASSERT_EQ(f.grid().colCount(), 11);
    ASSERT_EQ(f.grid().rowCount(), 11);
    const char* const headers[] = { "順.Team", "色", "Gm数", "勝点", "得点", "失点", "差", "勝", "PK勝", "PK敗", "敗" };
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(f.cell(c, 0), headers[c]);
    const char* const published[] = {
        "鹿島", "FC東京", "町田", "川崎F", "東京V", "浦和", "横浜FM", "柏", "水戸", "千葉"
    };
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(f.cell(0, r).substr(3), published[r - 1]);
        const int wins = number(f.cell(7, r));
        const int penaltyWins = number(f.cell(8, r));
        const int penaltyLosses = number(f.cell(9, r));
        // 3, 2, 1 and 0 points; no match left a draw.
        EXPECT_EQ(number(f.cell(3, r)), 3 * wins + 2 * penaltyWins + penaltyLosses) << published[r - 1];
        EXPECT_EQ(number(f.cell(2, r)), wins + penaltyWins + penaltyLosses + number(f.cell(10, r)));
    }
    // As the tool prints the group: played, points, goals, difference, wins,
    // penalty wins and losses, losses.
    std::vector<std::string> top;
    for (int c = 2; c < 11; ++c)
        top.push_back(f.cell(c, 1));
    EXPECT_EQ(top, (std::vector<std::string> { "18", "45", "29", "9", "20", "13", "2", "2", "1" }));
}

// The shoot-out of 1-1 (PK5-4) as each view writes a result: the penalty win
// and loss marks stand apart from 〇△◆, the score as the league writes it from
// the side whose goals the cell gives.
TEST(GroupViews, ResultsShowTheShootOut)
{
    EastGroup f;
    f.show(20);
    // Columns in the order of the table (鹿島 1st, FC東京 2nd), rows by matchday.
    EXPECT_EQ(f.cell(2, 1), "H PK〇 1-1(PK5-4) 鹿島");
    EXPECT_EQ(f.cell(1, 1), "A PK◆ 1-1(PK4-5) FC東京");
    EXPECT_NE(f.mess().find("PK〇：PK勝"), std::string::npos) << f.mess();

    const struct {
        int view;
        const char* baseTeam;
        const char* matchday;
        std::vector<std::string> texts;
    } cases[] = {
        { 30, "", "1", { "H PK〇1(PK5)", "A PK◆1(PK4)" } },
        { 30, "", "2", { " PK〇", " PK◆" } }, // the matchday before
        { 40, "FC東京", "", { "PK〇 1-1(PK5-4)", "PK〇 2" } },
        { 40, "鹿島", "", { "PK◆ 1-1(PK4-5)" } },
        { 41, "", "", { "PK〇", "PK◆" } },
        { 50, "", "", { "PK〇", "PK◆" } },
    };
    for (const auto& c : cases) {
        f.show(c.view, c.baseTeam, c.matchday);
        for (const std::string& text : c.texts)
            EXPECT_FALSE(f.cellsWith(text).empty()) << c.view << " " << c.baseTeam << ": " << text;
    }
}

// A view that adds points match by match counts a shoot-out's 2 and 1.
TEST(GroupViews, PointsAddedPerMatchCountTheShootOut)
{
    EastGroup f(50);
    for (int r = 1; r <= 10; ++r) {
        // "(NN) marks" for the home and the away matches.
        EXPECT_EQ(number(f.cell(7, r).substr(1)) + number(f.cell(8, r).substr(1)), number(f.cell(3, r)))
            << f.cell(0, r);
    }
}

TEST(GroupViews, EveryViewFillsAndDrawsOnTheGroup)
{
    for (const ViewDefinition& view : allViews()) {
        if (!view.fill)
            continue;
        EastGroup f;
        f.show(view.number, "鹿島", "5");
        EXPECT_TRUE(f.notifier.messages.empty()) << view.number;
        const GridModel& g = f.grid();
        // Views 20, 30 and 114 list matches, view 120 the clubs of both
        // groups in their play-off pairings; the others a row a club.
        if (view.number == 120) {
            EXPECT_EQ(g.rowCount(), 21);
        } else if (view.number != 20 && view.number != 30 && view.number != 114) {
            EXPECT_EQ(g.rowCount(), 11) << view.number;
        }
        EXPECT_GT(g.colCount(), 1) << view.number;
        for (int r = 0; r < g.rowCount(); ++r) {
            for (int c = 0; c < g.colCount(); ++c)
                drawCell(f, c, r);
        }
    }
}

} // namespace
} // namespace tabelix::test
