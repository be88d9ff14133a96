/*
 * Joins the view table, which gives each view number its title, menu place, shortcut and flags,
 * with the setup, fill and draw functions that each view file lists by number. The result is one
 * registry, built on first use. The registry keeps the definitions in menu order for the menus. It
 * also keeps an array indexed by number for the per-cell lookups of findView, viewRules and
 * viewHas. A number outside 0 to maxViewNumber, or one without a definition, resolves to null or
 * to noView's rules.
 */
#include "views/ViewRegistry.h"

#include "season/Cp932.h"
#include "views/BaseTeamRoadView.h"
#include "views/LaterViews.h"
#include "views/OutlookViews.h"
#include "views/PlayOffView.h"
#include "views/ResultViews.h"
#include "views/StandingsViews.h"

#include <array>
#include <vector>

namespace tabelix {

namespace {

// Definitions point at these submenus, so they must live for the whole program; the role is what
// viewSubmenuName turns into the submenu's object name.
constexpr ViewSubmenu standingsMenu { "standings", "最新順位" };
constexpr ViewSubmenu teamMenu { "teams", "チーム別勝敗" };
constexpr ViewSubmenu homeAwayMenu { "homeAway", "Home.Away" };
constexpr ViewSubmenu streakMenu { "streaks", "連勝連敗" };
constexpr ViewSubmenu attendanceMenu { "attendance", "入場者数" };

// A table with a row per team, as most views are.
constexpr unsigned TeamTable = MarksRows | DrawsRowMarks | DrawsFixedEdge | ListsTeams | ChoosesBaseTeam | ShownInTool;
// The standings views below 15 centre their numbers.
constexpr unsigned StandingsTable = TeamTable | CentresFromColumnTwo;

constexpr ViewMenu Results = ViewMenu::Results;
constexpr ViewMenu Outlook = ViewMenu::Outlook;

// In menu order. View 20's columns are teams and view 30 lists matches, so
// neither lists teams; view 40's column 1 holds no marks of the user's;
// view 30 draws neither marks nor the fixed edge.
const ViewDefinition definitions[] = {
    { 10, "最新順位", Results, &standingsMenu, "最新順位", 1, StandingsTable },
    { 11, "順位推移", Results, &standingsMenu, "順位推移", 2, StandingsTable },
    { 12, "勝点累計", Results, &standingsMenu, "勝点累計", 0, StandingsTable },
    { 13, "得点累計", Results, &standingsMenu, "得点累計", 0, StandingsTable },
    { 14, "失点累計", Results, &standingsMenu, "失点累計", 0, StandingsTable },
    { 15, "得失点差累計", Results, &standingsMenu, "得失点差累計", 0, TeamTable },
    { 16, "得失点マーク", Results, &standingsMenu, "得失点マーク", 0, TeamTable },
    { PlayOffView, "プレーオフラウンド", Results, nullptr, "プレーオフラウンド", 0, TeamTable },
    { 20, "勝敗一覧", Results, nullptr, "勝敗一覧", 3, DrawsRowMarks | DrawsFixedEdge | ShownInTool },
    { 30, "対戦結果", Results, nullptr, "対戦結果", 4, UsesMatchdayEntry | ShownInTool },
    { 40, "基準チーム　勝敗", Results, &teamMenu, "基準チーム勝敗", 5, (TeamTable & ~MarksRows) | FollowsBaseTeam },
    { 41, "全チーム対戦表", Results, &teamMenu, "全チーム対戦表", 6, TeamTable },
    { 50, "Home.Awayマーク", Results, &homeAwayMenu, "マーク表示", 0, TeamTable },
    { 51, "Home.Away得失点", Results, &homeAwayMenu, "得失点表示", 0, TeamTable },
    // Reserved: its set-up only says so, the grid keeps what it showed.
    { 52, nullptr, Results, nullptr, nullptr, 0, TeamTable & ~ShownInTool },
    { 60, "連勝連敗色表示", Results, &streakMenu, "色表示", 0, TeamTable },
    { 61, "連勝連敗回数", Results, &streakMenu, "回数表示", 0, TeamTable },
    { 70, "得失点別試合数", Results, nullptr, "得失点別試合数", 0, TeamTable },
    { 90, "月別成績", Results, nullptr, "月別成績", 0, TeamTable },
    { 100, "入場観客数", Results, &attendanceMenu, "入場者数", 0, TeamTable },
    { 101, "入場観客数", Results, &attendanceMenu, "相手表示", 0, TeamTable },
    { 110, "公式順位", Outlook, nullptr, "公式順位", 0, TeamTable | UsesZones },
    { 111, "順位確率", Outlook, nullptr, "順位確率", 0, TeamTable | UsesZones | NeedsSimulation },
    { 113, "ゾーン確率", Outlook, nullptr, "ゾーン確率", 0, TeamTable | UsesZones | NeedsSimulation },
    { 112, "確定・可能性", Outlook, nullptr, "確定・可能性", 0, TeamTable | UsesZones },
    { BaseTeamRoadView, "基準チームの残り日程", Outlook, nullptr, "基準チームの残り日程", 0,
      TeamTable | FollowsBaseTeam },
};

// A grid without a view is drawn as the standings are.
const ViewDefinition noView { 0, nullptr, Results, nullptr, nullptr, 0, StandingsTable & ~ShownInTool };

// View 52's set-up only shows the message box; it has no filler and no draw function, so its grid
// keeps the cells it had.
void setupWorking(ViewContext& ctx)
{
    ctx.notifier.messageBox(jp("Working"), jp("Working"));
}

const ViewFunctions reservedFunctions[] = {
    { 52, setupWorking, nullptr, nullptr },
};

// Bounds both lookup arrays, so every number in the table and in the function lists has to lie in
// 0 to 127.
constexpr int maxViewNumber = 127;

// byNumber points into views, so views must not grow or be reassigned once byNumber is filled.
struct Registry {
    std::vector<ViewDefinition> views;
    // Looked up for every painted cell, so indexed by number.
    std::array<const ViewDefinition*, maxViewNumber + 1> byNumber {};
};

const Registry& registry()
{
    // A function-local static: the table is joined once, on the first call, and every later call
    // returns the same object.
    static const Registry r = [] {
        Registry made;
        made.views.assign(std::begin(definitions), std::end(definitions));
        // Writable pointers, used only while the code is joined; the finished index holds const
        // pointers.
        std::array<ViewDefinition*, maxViewNumber + 1> at {};
        for (auto& view : made.views)
            at[view.number] = &view;
        // When two lists name the same view, the later list's functions replace the earlier ones,
        // because each entry overwrites all three pointers.
        for (const std::span<const ViewFunctions> code :
             { standingsViewFunctions(), resultViewFunctions(), std::span<const ViewFunctions>(reservedFunctions),
               laterViewFunctions(), outlookViewFunctions(), baseTeamRoadViewFunctions(), playOffViewFunctions() }) {
            for (const ViewFunctions& f : code) {
                // Entries whose number is out of range or has no definition are dropped, so their
                // code is never reached.
                if (f.view < 0 || f.view > maxViewNumber || !at[f.view])
                    continue;
                at[f.view]->setup = f.setup;
                at[f.view]->fill = f.fill;
                at[f.view]->draw = f.draw;
            }
        }
        // Filled last, once views is final. The move out of the lambda keeps the vector's buffer,
        // so these pointers stay valid in r.
        for (const auto& view : made.views)
            made.byNumber[view.number] = &view;
        return made;
    }();
    return r;
}

} // namespace

std::span<const ViewDefinition> allViews()
{
    return registry().views;
}

// Returns the first run of consecutive entries of that menu, so the table must keep each menu's
// views together. With 21 Results views followed by 5 Outlook views, Outlook gives first 21 and
// last 26, a span of 5. A menu with no views gives an empty span at the end.
std::span<const ViewDefinition> viewsIn(ViewMenu menu)
{
    const std::span<const ViewDefinition> views = allViews();
    size_t first = 0;
    while (first < views.size() && views[first].menu != menu)
        ++first;
    size_t last = first;
    while (last < views.size() && views[last].menu == menu)
        ++last;
    return views.subspan(first, last - first);
}

const ViewDefinition* findView(int number)
{
    if (number < 0 || number > maxViewNumber)
        return nullptr;
    return registry().byNumber[number];
}

// A slot with view 0, or with any number that has no definition, gets noView: the standings'
// drawing rules with no code to call.
const ViewDefinition& viewRules(int number)
{
    const ViewDefinition* view = findView(number);
    return view ? *view : noView;
}

std::string viewActionName(int number)
{
    return "action.view." + std::to_string(number);
}

std::string viewSubmenuName(const ViewSubmenu& submenu)
{
    return std::string("menu.view.") + submenu.role;
}

} // namespace tabelix
