/*
 * Keeps track of whether the prediction window's work is kept by a file. Entries are compared as
 * an entriesSnapshot string against form.savedEntries, and predictions applied to the season set
 * form.appliedUnsaved until a save or a discard. The answer to the unsaved-work question either
 * saves through the given callback, empties the entries or stops the close. Applying and opening a
 * file update these two marks around the underlying calls.
 */
#include "prediction/PredictionWork.h"

#include "prediction/ApplyPredictions.h"
#include "prediction/PredictionFile.h"
#include "prediction/SimuGrid.h"
#include "season/Cp932.h"

namespace tabelix {

bool hasUnsavedPredictions(const SimuForm& form)
{
    return form.appliedUnsaved || entriesSnapshot(form.grid) != form.savedEntries;
}

std::string unsavedPredictionsQuestion(UnsavedMoment moment)
{
    const char* before = moment == UnsavedMoment::Quit ? "終了する前に" : "閉じる前に";
    return jp("保管していない勝敗予想があります。\n") + jp(before) + jp("予想を保管しますか？");
}

bool settleUnsavedPredictions(SimuForm& form, UnsavedAnswer answer, const std::function<bool()>& save)
{
    switch (answer) {
    case UnsavedAnswer::Cancel: return false;
    // The callback's success alone is not enough: the work must also count as saved afterwards.
    case UnsavedAnswer::Save: return save() && !hasUnsavedPredictions(form);
    case UnsavedAnswer::Discard: break;
    }
    // Discard sets the winner and both scores of every row below the header to "-"; the snapshot
    // taken next therefore holds no entries.
    for (int y = 1; y < form.grid.rowCount(); ++y) {
        for (const int c : { SimuCol::Winner, SimuCol::HomeGoals, SimuCol::AwayGoals })
            form.grid.setCell(c, y, "-");
    }
    form.savedEntries = entriesSnapshot(form.grid);
    form.appliedUnsaved = false;
    return true;
}

namespace {

size_t predictedSlots(const Season& season)
{
    size_t count = 0;
    for (const auto& team : season.teams)
        for (size_t md = 1; md < team->predicted.size(); ++md)
            count += team->predicted[md] >= 1;
    return count;
}

} // namespace

int applyFormPredictions(SimuForm& form, Season& season, Notifier& notifier)
{
    const size_t before = predictedSlots(season);
    const int offered = applyPredictions(form.grid, season, notifier);
    // The work is marked unsaved only when the number of predicted slots changed across the apply;
    // an apply that recorded nothing leaves the mark as it was.
    if (predictedSlots(season) != before)
        form.appliedUnsaved = true;
    return offered;
}

int openFormPredictionFile(SimuForm& form, const std::string& path, const Season& season, Notifier& notifier)
{
    // Measured before the open, because the open changes the grid.
    const bool wasSaved = entriesSnapshot(form.grid) == form.savedEntries;
    const int result = openPredictionFile(form.grid, path, season, notifier);
    // When unsaved work was present the old savedEntries stays, so that work still counts as
    // unsaved after the file's entries are added.
    if (result == 0 && wasSaved)
        form.savedEntries = entriesSnapshot(form.grid);
    return result;
}

} // namespace tabelix
