#pragma once

#include "window/WindowCore.h"

#include <string>
#include <vector>

namespace tabelix {

// The group selector beside the category selector: shown only for a season
// played in groups, its items the category's groups, the group built current.
struct GroupSelector {
    bool shown = false;
    std::vector<std::string> items; // "EAST", "WEST"
    int current = -1; // the item of the group shown, -1 for none
};

GroupSelector groupSelector(const Season& season);

// The group selector picked item `index`: the season shown is built again for
// that group, with no base team. The group shown, or an item the season has
// no group for, changes nothing. Returns the build's status.
int pickGroup(WindowCore& w, int index);

// The season label: "2026年" for a season without groups; a season in groups
// names the group shown, "2026特別 EASTグループ". Code page 932.
std::string seasonLabelText(const std::string& year, const std::string& group);

} // namespace tabelix
