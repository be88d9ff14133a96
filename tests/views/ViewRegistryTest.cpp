/*
 * Checks the view registry, the table of view definitions in menu order that the window and the
 * tool look views up in by number. The helpers turn a span of definitions or a flag into view
 * numbers in allViews() order, so each expectation compares plain vectors of numbers. The first
 * test ties each definition to its menu, title, caption and the fill and draw functions the view
 * files export. The second fixes which views carry each flag. The third shows every fillable view
 * in a fixture with a recording outlook runner. Because that runner and the outlook stores are
 * global, it resets them before each view and again after the loop.
 */
#include "views/ViewRegistry.h"

#include "outlook/SimulationStore.h"
#include "views/BaseTeamRoadView.h"
#include "views/LaterViews.h"
#include "views/OutlookViews.h"
#include "views/PlayOffView.h"
#include "views/ResultViews.h"
#include "views/StandingsViews.h"

#include "LaterViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace tabelix::test {
namespace {

// Keeps the definitions' order, so a whole menu can be compared with one vector literal.
std::vector<int> numbers(std::span<const ViewDefinition> views)
{
    std::vector<int> out;
    for (const ViewDefinition& view : views)
        out.push_back(view.number);
    return out;
}

// Numbers come out in allViews() order, so each expected list in the flag table must be written in
// that same order.
std::vector<int> viewsWith(ViewFlag flag)
{
    std::vector<int> out;
    for (const ViewDefinition& view : allViews())
        if (view.has(flag))
            out.push_back(view.number);
    return out;
}

// Every view number except those listed, in registry order; e.g. viewsBut({ 30 }) is the full list
// with 30 dropped. A listed number that matches no view is simply ignored.
std::vector<int> viewsBut(std::initializer_list<int> left)
{
    std::vector<int> out;
    for (const ViewDefinition& view : allViews())
        if (std::find(left.begin(), left.end(), view.number) == left.end())
            out.push_back(view.number);
    return out;
}

TEST(ViewRegistry, EveryViewInMenuOrderWithItsTitleAndCode)
{
    using Views = std::vector<int>;
    // The menu order is not numeric: 120 follows 16 here, so the order must come from the registry
    // and not from sorting.
    EXPECT_EQ(numbers(viewsIn(ViewMenu::Results)),
              (Views { 10, 11, 12, 13, 14, 15, 16, 120, 20, 30, 40, 41, 50, 51, 52, 60, 61, 70, 90, 100, 101 }));
    EXPECT_EQ(numbers(viewsIn(ViewMenu::Outlook)), (Views { 110, 111, 113, 112, 114 }));
    // The two menus together hold as many entries as the registry, so no definition sits outside
    // both menus.
    EXPECT_EQ(allViews().size(), viewsIn(ViewMenu::Results).size() + viewsIn(ViewMenu::Outlook).size());

    for (const ViewDefinition& view : allViews()) {
        SCOPED_TRACE(view.number);
        // The address is compared, so findView must hand back the registry's own entry, not an
        // equal copy.
        EXPECT_EQ(findView(view.number), &view);
        if (view.number == 52) {
            // Reserved: no menu item, no title, a set-up that only says so.
            EXPECT_EQ(view.caption, nullptr);
            EXPECT_EQ(view.title, nullptr);
            EXPECT_NE(view.setup, nullptr);
            EXPECT_EQ(view.fill, nullptr);
            continue;
        }
        EXPECT_NE(view.caption, nullptr);
        ASSERT_NE(view.title, nullptr);
        EXPECT_NE(std::string(view.title), "");
        EXPECT_NE(view.setup, nullptr);
        EXPECT_NE(view.fill, nullptr);
    }
    // Negative numbers, zero, the gap at 80 and numbers past the last view all find nothing.
    for (int number : { -1, 0, 80, 115, 128, 1000 })
        EXPECT_EQ(findView(number), nullptr) << number;

    // Every view file's code reaches a definition: none is left out of the menus.
    for (const std::span<const ViewFunctions> code :
         { standingsViewFunctions(), resultViewFunctions(), laterViewFunctions(), outlookViewFunctions(),
           baseTeamRoadViewFunctions(), playOffViewFunctions() }) {
        // Each view file lists pairs of a view number with its fill and draw functions; a pair
        // whose number the registry lacks, or whose functions differ from the definition's, fails
        // here.
        for (const ViewFunctions& f : code) {
            const ViewDefinition* view = findView(f.view);
            ASSERT_NE(view, nullptr) << f.view;
            EXPECT_EQ(view->fill, f.fill) << f.view;
            EXPECT_EQ(view->draw, f.draw) << f.view;
        }
    }

    // The grid's title and the menu's caption differ where the menu is short.
    EXPECT_STREQ(findView(40)->title, "基準チーム　勝敗");
    EXPECT_STREQ(findView(40)->caption, "基準チーム勝敗");
    EXPECT_STREQ(findView(101)->title, "入場観客数");
    EXPECT_STREQ(findView(101)->submenu->caption, "入場者数");
    // View 101's short caption comes from its submenu, while view 70 has no submenu at all.
    EXPECT_EQ(findView(70)->submenu, nullptr);
}

TEST(ViewRegistry, FlagsSayWhatTheWindowAndTheToolDoWithAView)
{
    using Views = std::vector<int>;
    // Each row names a flag and the exact views that carry it, in registry order, so a new view or
    // a changed flag must update its row here.
    const struct {
        const char* name;
        ViewFlag flag;
        Views views;
    } cases[] = {
        { "marks rows", MarksRows, viewsBut({ 20, 30, 40 }) },
        { "draws row marks", DrawsRowMarks, viewsBut({ 30 }) },
        { "draws the fixed edge", DrawsFixedEdge, viewsBut({ 30 }) },
        { "lists teams", ListsTeams, viewsBut({ 20, 30 }) },
        { "chooses a base team", ChoosesBaseTeam, viewsBut({ 20, 30 }) },
        { "follows the base team", FollowsBaseTeam, { 40, BaseTeamRoadView } },
        { "uses the matchday entry", UsesMatchdayEntry, { 30 } },
        { "needs the simulation", NeedsSimulation, { 111, 113 } },
        { "uses the zones", UsesZones, { 110, 111, 113, 112 } },
        { "shown in the tool", ShownInTool, viewsBut({ 52 }) },
        { "centres from column 2", CentresFromColumnTwo, { 10, 11, 12, 13, 14 } },
    };
    // The whole list is compared, so a view added to or missing from a flag shows up by number in
    // the failure.
    for (const auto& c : cases)
        EXPECT_EQ(viewsWith(c.flag), c.views) << c.name;

    // Only the match lists neither mark rows nor list teams.
    Views neither;
    for (const ViewDefinition& view : allViews())
        if (!view.has(MarksRows) && !view.has(ListsTeams))
            neither.push_back(view.number);
    EXPECT_EQ(neither, (Views { 20, 30 }));

    // A grid without a view is drawn and marked as the standings are.
    const ViewDefinition& none = viewRules(0);
    EXPECT_TRUE(none.has(CentresFromColumnTwo) && none.has(MarksRows) && none.has(DrawsFixedEdge));
    EXPECT_FALSE(none.has(ShownInTool));
    EXPECT_EQ(none.draw, nullptr);

    // Ctrl and a digit, in the order of the menu.
    Views withShortcut;
    // The shortcut digits must run 1, 2, 3 and so on in menu order without gaps: each nonzero
    // digit must equal the number of earlier views with a digit, plus one.
    for (const ViewDefinition& view : allViews()) {
        if (view.shortcutDigit != 0) {
            EXPECT_EQ(view.shortcutDigit, static_cast<int>(withShortcut.size()) + 1) << view.number;
            withShortcut.push_back(view.number);
        }
    }
    EXPECT_EQ(withShortcut, (Views { 10, 11, 20, 30, 40, 41 }));
}

// The flag tells the truth: exactly the views that have it ask the outlook
// worker for a simulation.
TEST(ViewRegistry, ViewsThatNeedTheSimulationAskTheWorkerForIt)
{
    // Four teams, one played matchday and one to come, so every view has results to fill and
    // matches left to simulate.
    LaterViewFixture f { {
        seasonLine(1, "26/03/01", "A", "2-0", "B"),
        seasonLine(1, "26/03/01", "C", "1-1", "D"),
        seasonLine(2, "26/03/08", "A", "VS", "C"),
        seasonLine(2, "26/03/08", "B", "VS", "D"),
    } };
    // A base team is set so the views that follow it have a team to show.
    f.state.baseTeam = "A";
    std::vector<OutlookJob> asked;
    // The runner only records jobs. It captures `asked` by reference, so it is set back to nullptr
    // below before `asked` goes out of scope.
    setOutlookRunner([&](OutlookJob job) { asked.push_back(std::move(job)); });
    for (const ViewDefinition& view : allViews()) {
        // Each view starts with no stored exact outlook or simulation results, so jobs asked for
        // by one view are never credited to the next.
        storeOutlookExact({});
        outlook::simulationStore().clear();
        asked.clear();
        // A view without a fill, such as the reserved 52, is not shown. It still counts: it must
        // not carry NeedsSimulation, because nothing was asked for it.
        if (view.fill)
            f.show(view.number);
        bool simulation = false;
        // Other kinds of job may be queued too; only a Simulation job counts.
        for (const OutlookJob& job : asked)
            simulation = simulation || job.kind == OutlookJob::Kind::Simulation;
        EXPECT_EQ(simulation, view.has(NeedsSimulation)) << view.number;
    }
    setOutlookRunner(nullptr);
    storeOutlookExact({});
    outlook::simulationStore().clear();
}

} // namespace
} // namespace tabelix::test
