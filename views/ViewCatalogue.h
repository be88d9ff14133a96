#pragma once

#include "views/ViewEntry.h"

#include <span>

namespace tabelix {

// One view of the catalogue as the "結果表示" menu shows it. Texts are UTF-8 in
// the source; convert with jp() for the core or use them as they are in the UI.
struct CatalogueItem {
    int view;
    const char* menuItem; // the menu item's name, e.g. "S10"; null when none
    const char* caption; // the menu caption; null when the view has no menu item
    const char* submenu; // caption of the submenu holding the item, null at top level
    const char* submenuItem; // the submenu item's name ("N010", "N40", ...), null at top level
    const char* title; // the title shown on the grid's title label; null when none
};

// Every view number in menu order, view 52 (no menu item) included.
std::span<const CatalogueItem> viewCatalogue();
// The catalogue item of a view number, or null.
const CatalogueItem* findCatalogueItem(int view);

// How a view number is set up, filled and drawn: the entries of views 10 to 30,
// the reserved view 52 and laterViewEntries(). Null for a number without one.
const ViewEntry* findViewEntry(int view);

} // namespace tabelix
