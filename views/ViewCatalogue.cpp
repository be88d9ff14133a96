/*
 * Holds the catalogue of view numbers with their menu names, captions, submenus and titles, and
 * joins the view entries of several sources into one table indexed by number. The table is built
 * once, on first use; when two sources give the same number, the first one added keeps it, so the
 * add order sets precedence. findViewEntry then answers with one index per painted cell, while
 * findCatalogueItem scans the catalogue in menu order.
 */
#include "views/ViewCatalogue.h"

#include "season/Cp932.h"
#include "views/BaseTeamRoadView.h"
#include "views/OutlookViews.h"
#include "views/ResultViews.h"
#include "views/StandingsViews.h"

#include <array>
#include <vector>

namespace tabelix {

namespace {

constexpr const char* standingsMenu = "最新順位";
constexpr const char* teamMenu = "チーム別勝敗";
constexpr const char* homeAwayMenu = "Home.Away";
constexpr const char* streakMenu = "連勝連敗";
constexpr const char* attendanceMenu = "入場者数";

// Items under one submenu caption share its submenuItem name; view 52 has every text null, so it
// shows no menu item, and views 100 and 101 share a title.
const CatalogueItem catalogue[] = {
    { 10, "S10", "最新順位", standingsMenu, "N010", "最新順位" },
    { 11, "S11", "順位推移", standingsMenu, "N010", "順位推移" },
    { 12, "S12", "勝点累計", standingsMenu, "N010", "勝点累計" },
    { 13, "S13", "得点累計", standingsMenu, "N010", "得点累計" },
    { 14, "S14", "失点累計", standingsMenu, "N010", "失点累計" },
    { 15, "S15", "得失点差累計", standingsMenu, "N010", "得失点差累計" },
    { 16, "S16", "得失点マーク", standingsMenu, "N010", "得失点マーク" },
    { 20, "N020", "勝敗一覧", nullptr, nullptr, "勝敗一覧" },
    { 30, "N30", "対戦結果", nullptr, nullptr, "対戦結果" },
    { 40, "S40", "基準チーム勝敗", teamMenu, "N40", "基準チーム　勝敗" },
    { 41, "S41", "全チーム対戦表", teamMenu, "N40", "全チーム対戦表" },
    { 50, "S50", "マーク表示", homeAwayMenu, "N50", "Home.Awayマーク" },
    { 51, "S51", "得失点表示", homeAwayMenu, "N50", "Home.Away得失点" },
    { 52, nullptr, nullptr, nullptr, nullptr, nullptr },
    { 60, "S60", "色表示", streakMenu, "N60", "連勝連敗色表示" },
    { 61, "S61", "回数表示", streakMenu, "N60", "連勝連敗回数" },
    { 70, "N80", "得失点別試合数", nullptr, nullptr, "得失点別試合数" },
    { 90, "N90", "月別成績", nullptr, nullptr, "月別成績" },
    { 100, "S100", "入場者数", attendanceMenu, "N100", "入場観客数" },
    { 101, "S101", "相手表示", attendanceMenu, "N100", "入場観客数" },
};

// View 52 is reserved: its set-up only says so.
void setupWorking(ViewContext& ctx)
{
    // The same converted text serves as both the message and the caption.
    ctx.notifier.messageBox(jp("Working"), jp("Working"));
}

const ViewEntry reservedEntries[] = {
    { 52, nullptr, setupWorking, nullptr, nullptr },
};

// Numbers above this never enter the table, and findViewEntry returns null for them.
constexpr int maxViewNumber = 127;

// Looked up for every painted cell, so the table is indexed by number.
const std::array<const ViewEntry*, maxViewNumber + 1>& entryTable()
{
    // A function-local static: the language builds it once, on the first call, even with
    // concurrent callers.
    static const auto table = [] {
        std::array<const ViewEntry*, maxViewNumber + 1> t {};
        auto add = [&t](std::span<const ViewEntry> entries) {
            for (const auto& e : entries) {
                // An entry out of range is dropped, and a number already taken keeps its first
                // entry.
                if (e.view >= 0 && e.view <= maxViewNumber && !t[e.view])
                    t[e.view] = &e;
            }
        };
        // This order decides which source wins a duplicate number: standings and result views come
        // first, the later-view list fourth.
        add(standingsAndResultViewEntries());
        add(reservedEntries);
        add(laterViewEntries());
        add(outlookViewEntries());
        add(baseTeamRoadViewEntries());
        return t;
    }();
    return table;
}

} // namespace

std::span<const ViewEntry> standingsAndResultViewEntries()
{
    // Both spans are copied once into a static vector, so the returned span, and the table's
    // pointers into it, stay valid for the program's run.
    static const std::vector<ViewEntry> all = [] {
        std::vector<ViewEntry> v;
        for (const auto& e : standingsViewEntries())
            v.push_back(e);
        for (const auto& e : resultViewEntries())
            v.push_back(e);
        return v;
    }();
    return all;
}

std::span<const CatalogueItem> viewCatalogue()
{
    return catalogue;
}

const CatalogueItem* findCatalogueItem(int view)
{
    for (const auto& item : catalogue) {
        if (item.view == view)
            return &item;
    }
    return nullptr;
}

const ViewEntry* findViewEntry(int view)
{
    // The table has maxViewNumber + 1 slots, so this check keeps the index inside it.
    if (view < 0 || view > maxViewNumber)
        return nullptr;
    return entryTable()[view];
}

} // namespace tabelix
