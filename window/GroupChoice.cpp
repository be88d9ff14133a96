#include "window/GroupChoice.h"

#include "season/Cp932.h"

#include <algorithm>

namespace tabelix {

GroupSelector groupSelector(const Season& season)
{
    GroupSelector selector;
    selector.shown = !season.groups.empty();
    selector.items = season.groups;
    const auto shown = std::find(season.groups.begin(), season.groups.end(), season.group);
    if (!season.group.empty() && shown != season.groups.end())
        selector.current = static_cast<int>(shown - season.groups.begin());
    return selector;
}

int pickGroup(WindowCore& w, int index)
{
    const Season& season = w.season();
    if (index < 0 || static_cast<size_t>(index) >= season.groups.size())
        return -1;
    // A second pick of the group shown keeps the base team and the views.
    if (season.groups[static_cast<size_t>(index)] == season.group)
        return 0;
    // The base team plays in one group only.
    w.model.baseTeamLabel.text = jp("基準チーム： Non");
    w.model.baseTeam = "Non";
    return w.runBuild([&] { return w.session.rebuildGroup(index); });
}

std::string seasonLabelText(const std::string& year, const std::string& group)
{
    // "2026特別年" would read as a year; the group says what the table is.
    if (group.empty())
        return year + jp("年");
    return year + " " + group + jp("グループ");
}

} // namespace tabelix
