#include "window/CsvSave.h"

#include "output/CsvFile.h"
#include "output/PredictedExport.h"
#include "season/DataFiles.h"
#include "views/PredictedMark.h"

namespace tabelix {

std::string proposedCsvPath(WindowCore& w)
{
    const GridSlot& slot = w.view().activeSlot();
    // The name the view has without predictions; the file itself says they are applied.
    return nativePath(w.folder(), csvFileName(w.season().seasonYear, withoutPredictedMark(slot.title.text), slot.view));
}

bool saveActiveGridCsv(WindowCore& w, const std::string& path)
{
    const WindowModel& v = w.view();
    return saveGridCsv(gridWithPredictedMark(v.activeSlot().grid, v.predictedMatches), path, w.writer(), w.notifier());
}

} // namespace tabelix
