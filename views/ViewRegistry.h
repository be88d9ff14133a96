#pragma once

#include "views/ViewFunctions.h"

#include <span>
#include <string>

namespace tabelix {

// Every rule of a view number in one place: its title, where the menus hold
// it, what the window, the grid and the tool do with it, and its code. The
// window, the tool and the common cell layer ask here instead of comparing
// view numbers.

// The top-level menu that holds a view.
enum class ViewMenu { Results, Outlook };

// A submenu of a top-level menu. Texts are UTF-8 in the source.
struct ViewSubmenu {
    const char* role; // names the submenu for viewSubmenuName(), e.g. "standings"
    const char* caption;
};

enum ViewFlag : unsigned {
    // Rows can be marked: the pop-up offers "N行に色を付ける" (else "***").
    MarksRows = 1u << 0,
    // A row whose column 1 says "1" is drawn marked, and clearing the marks
    // empties column 1.
    DrawsRowMarks = 1u << 1,
    // The left edge of the first scrolling column is drawn.
    DrawsFixedEdge = 1u << 2,
    // Data from column 2 on and headers from column 4 on are centred before
    // the view's own drawing.
    CentresFromColumnTwo = 1u << 3,
    // One row per team: the base team's row is framed.
    ListsTeams = 1u << 4,
    // A double-click on a row makes its team the base team.
    ChoosesBaseTeam = 1u << 5,
    // Shows the base team's matches, so a new base team fills it again at once.
    FollowsBaseTeam = 1u << 6,
    // Reads the matchday entry; Enter there shows the view again.
    UsesMatchdayEntry = 1u << 7,
    // Reads the simulated seasons, which the outlook worker runs.
    NeedsSimulation = 1u << 8,
    // `tabelix view N` writes it.
    ShownInTool = 1u << 9,
    // An outlook table of the user's zones: the tool reports the zones it refused.
    UsesZones = 1u << 10,
};

struct ViewDefinition {
    int number;
    const char* title; // the grid's title, UTF-8; null when the set-up writes none
    ViewMenu menu;
    const ViewSubmenu* submenu; // null at the menu's top level
    const char* caption; // the menu item's caption, UTF-8; null without a menu item
    int shortcutDigit; // Ctrl and this digit shows the view; 0 for none
    unsigned flags;
    // The view's code, joined from its file by number.
    void (*setup)(ViewContext&) = nullptr;
    void (*fill)(ViewContext&) = nullptr;
    void (*draw)(CellDrawContext&) = nullptr;

    bool has(ViewFlag flag) const { return (flags & flag) != 0; }
};

// Every view in menu order: the "結果表示" menu's (view 52, without a menu
// item, at its place), then the "見通し" menu's.
std::span<const ViewDefinition> allViews();
// The views one top-level menu holds, in its order; view 52 counts to the
// "結果表示" menu.
std::span<const ViewDefinition> viewsIn(ViewMenu menu);
// The definition of a view number, or null.
const ViewDefinition* findView(int number);
// The definition of a view number; for a number without one (a grid without
// a view) the common layer's rules without any code.
const ViewDefinition& viewRules(int number);
inline bool viewHas(int number, ViewFlag flag)
{
    return viewRules(number).has(flag);
}

// The role names of the menu entries: "action.view.10" for the item of view
// 10, "menu.view.standings" for the submenu of role "standings".
std::string viewActionName(int number);
std::string viewSubmenuName(const ViewSubmenu& submenu);

} // namespace tabelix
