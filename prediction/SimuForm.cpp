#include "prediction/SimuForm.h"

#include "season/Cp932.h"
#include "prediction/SimuGrid.h"
#include "prediction/SimuList.h"

namespace tabelix {

SimuForm::SimuForm()
    : legendLabel(jp("色付きチーム：上位チーム"))
    , baseTeamLabel(baseTeamText("Non"))
{ }

std::string baseTeamText(const std::string& baseTeam)
{
    return jp("基準チーム： ") + baseTeam;
}

void showPredictionWindow(SimuForm& form, const Season& season, const std::string& baseTeam, int w)
{
    form.Visible = true;
    form.baseTeamLabel = baseTeamText(baseTeam);
    form.outputPanel.Visible = false;
    form.applyEnabled = true;
    form.WindowWidth = SetupSimuGrid(form.Grid, w);
    form.SimuL = BuildSimuL(season);
    SortSimuL(form.SimuL);
    FillSimuGrid(form.Grid, form.SimuL);
    form.HelpColor = 0xFFFFC8;
    form.Caption = simuCaption(season.Competition, season.SeasonYear);
    if (form.Grid.rowCount() > 1)
        form.Grid.setCurrentCell(SimuCol::HomeGoals, 1);
}

void activatePredictionWindow(SimuForm& form, const std::string& baseTeam)
{
    form.baseTeamLabel = baseTeamText(baseTeam);
}

void togglePredictionHelp(SimuForm& form)
{
    form.HelpVisible = !form.HelpVisible;
}

Rect PlaceHelp(const Rect& grid, int topBarHeight, int helpHeight, int scrollBarWidth)
{
    Rect help;
    help.Left = grid.Left;
    help.Top = grid.height() + topBarHeight - helpHeight;
    help.Right = help.Left + grid.width() - scrollBarWidth - 3;
    help.Bottom = help.Top + helpHeight;
    return help;
}

void CloseSimu(SimuForm& form)
{
    form.Visible = false;
    form.SimuL.clear();
    form.SimuL.shrink_to_fit();
}

void noteImageCopied(SimuForm& form)
{
    form.legendLabel = jp("画面画像をクリップボードにCOPYしました");
}

} // namespace tabelix
