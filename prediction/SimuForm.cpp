/*
 * Holds the prediction window's state and rebuilds its rows from the season. Entries are kept
 * across a rebuild for the same season, keyed by the text of the matchday and Seq cells and
 * checked against both team names. entriesSnapshot gives the string that savedEntries stores and
 * hasUnsavedPredictions compares against. The other functions set labels, toggle the help or work
 * out the help rectangle.
 */
#include "prediction/SimuForm.h"

#include "prediction/SimuGrid.h"
#include "prediction/SimuList.h"
#include "season/Cp932.h"

#include <map>
#include <utility>

namespace tabelix {

SimuForm::SimuForm()
    : legendLabel(jp("色付きチーム：上位チーム"))
    , baseTeamLabel(baseTeamText("Non"))
{ }

std::string baseTeamText(const std::string& baseTeam)
{
    return jp("基準チーム： ") + baseTeam;
}

namespace {

struct KeptEntry {
    std::string home;
    std::string away;
    std::string winner;
    std::string homeGoals;
    std::string awayGoals;
};

using EntryKey = std::pair<std::string, std::string>; // matchday and Seq cells

// Only match rows hold entries: a grid never filled has none.
bool hasEntry(const GridModel& grid, int y)
{
    if (grid.cell(SimuCol::Md, y).empty())
        return false;
    // A row counts as having an entry when any one of the three cells differs from "-".
    return grid.cell(SimuCol::Winner, y) != "-" || grid.cell(SimuCol::HomeGoals, y) != "-"
        || grid.cell(SimuCol::AwayGoals, y) != "-";
}

std::map<EntryKey, KeptEntry> keptEntries(const GridModel& grid)
{
    std::map<EntryKey, KeptEntry> kept;
    for (int y = 1; y < grid.rowCount(); ++y) {
        if (!hasEntry(grid, y))
            continue;
        // Rows with the same matchday and Seq texts share a key; the later row's entry wins.
        kept[{ grid.cell(SimuCol::Md, y).str(), grid.cell(SimuCol::Seq, y).str() }] = KeptEntry {
            grid.cell(SimuCol::Home, y).str(),      grid.cell(SimuCol::Away, y).str(),
            grid.cell(SimuCol::Winner, y).str(),    grid.cell(SimuCol::HomeGoals, y).str(),
            grid.cell(SimuCol::AwayGoals, y).str(),
        };
    }
    return kept;
}

// An entry returns to the row of the same matchday, Seq and teams; a match
// that got a result or another pairing meanwhile drops it.
void restoreEntries(GridModel& grid, const std::map<EntryKey, KeptEntry>& kept)
{
    for (int y = 1; y < grid.rowCount() && !kept.empty(); ++y) {
        const auto found = kept.find({ grid.cell(SimuCol::Md, y).str(), grid.cell(SimuCol::Seq, y).str() });
        if (found == kept.end() || found->second.home != grid.cell(SimuCol::Home, y)
            || found->second.away != grid.cell(SimuCol::Away, y))
            continue;
        grid.setCell(SimuCol::Winner, y, found->second.winner);
        grid.setCell(SimuCol::HomeGoals, y, found->second.homeGoals);
        grid.setCell(SimuCol::AwayGoals, y, found->second.awayGoals);
    }
}

} // namespace

std::string entriesSnapshot(const GridModel& grid)
{
    std::string snapshot;
    for (int y = 1; y < grid.rowCount(); ++y) {
        if (!hasEntry(grid, y))
            continue;
        // The five cells, each followed by a TAB, give one line per row with an entry, so rows
        // without entry do not change the snapshot.
        for (const int c : { SimuCol::Md, SimuCol::Seq, SimuCol::Winner, SimuCol::HomeGoals, SimuCol::AwayGoals }) {
            snapshot += grid.cell(c, y).str();
            snapshot += '\t';
        }
        snapshot += '\n';
    }
    return snapshot;
}

void showPredictionWindow(SimuForm& form, const Season& season, const std::string& baseTeam, int w)
{
    // The '\n' separator keeps competition and year apart in the key.
    const std::string key = season.competition + '\n' + season.seasonYear;
    const bool sameSeason = key == form.seasonKey;
    // Taken before the rebuild, which replaces the grid's cells.
    const bool wasSaved = entriesSnapshot(form.grid) == form.savedEntries;
    std::map<EntryKey, KeptEntry> kept;
    // Entries of another season are dropped, and so is its unsaved apply mark.
    if (sameSeason)
        kept = keptEntries(form.grid);
    else
        form.appliedUnsaved = false;
    form.seasonKey = key;

    form.visible = true;
    form.baseTeamLabel = baseTeamText(baseTeam);
    form.outputPanel.visible = false;
    form.applyEnabled = true;
    form.windowWidth = setupPredictionGrid(form.grid, w);
    form.rows = buildPredictionRows(season);
    sortPredictionRows(form.rows);
    fillPredictionGrid(form.grid, form.rows);
    // Work left unsaved stays unsaved: it is measured against the empty rows.
    if (!wasSaved || !sameSeason)
        form.savedEntries = entriesSnapshot(form.grid);
    restoreEntries(form.grid, kept);
    // Saved work of the same season comes back saved: the snapshot after restoring equals what was
    // saved, unless a match got a result or a new pairing.
    if (wasSaved && sameSeason)
        form.savedEntries = entriesSnapshot(form.grid);
    form.helpColor = 0xFFFFC8;
    form.caption = simuCaption(season.competition, season.seasonYear);
    if (form.grid.rowCount() > 1)
        form.grid.setCurrentCell(SimuCol::HomeGoals, 1);
}

void activatePredictionWindow(SimuForm& form, const std::string& baseTeam)
{
    form.baseTeamLabel = baseTeamText(baseTeam);
}

void togglePredictionHelp(SimuForm& form)
{
    form.helpVisible = !form.helpVisible;
}

Rect helpRect(const Rect& grid, int topBarHeight, int helpHeight, int scrollBarWidth)
{
    Rect help;
    help.left = grid.left;
    // With grid height 400, bar 30 and help 60 the strip spans 370 to 430; with width 500 and
    // scroll bar 17, right is left + 480.
    help.top = grid.height() + topBarHeight - helpHeight;
    help.right = help.left + grid.width() - scrollBarWidth - 3;
    help.bottom = help.top + helpHeight;
    return help;
}

void closePredictionWindow(SimuForm& form)
{
    form.visible = false;
    // Only the rows are released; the grid and savedEntries stay, so the next show of the same
    // season can restore and compare the entries.
    form.rows.clear();
    form.rows.shrink_to_fit();
}

std::string noOpenMatchesNote(const SimuForm& form)
{
    // Only a shown window has rows to speak of; row 0 is the header.
    if (form.seasonKey.empty() || form.grid.rowCount() > 1)
        return {};
    return jp("このシーズンに予想する試合（未消化の試合）はありません");
}

void noteImageCopied(SimuForm& form)
{
    form.legendLabel = jp("画面画像をクリップボードにCOPYしました");
}

} // namespace tabelix
