#include "window/TeamChoice.h"

#include "season/Cp932.h"

namespace tabelix {

bool chooseTeamAsBaseTeam(WindowCore& w, const std::string& team)
{
    bool known = false;
    for (const auto& t : w.season().teams)
        known = known || t->name == team;
    if (!known)
        return false;
    WindowModel& state = w.view();
    state.baseTeam = team;
    // Views that list the base team's matches take the new one, and every
    // grid marks its row; the message line then says what happened.
    w.redisplay();
    for (GridIndex grid : BothGrids)
        w.parts().repaintGrid(grid);
    state.baseTeamLabel.text = jp("基準チーム： ") + team;
    state.messageLine.fontColor = Colors::BlueColor;
    state.messageLine.fontSize = 10;
    state.messageLine.text = " " + team + jp("　基準チーム　選択完了");
    return true;
}

} // namespace tabelix
