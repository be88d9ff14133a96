#include "window/CsvSave.h"

#include "output/CsvFile.h"
#include "output/PredictedExport.h"
#include "views/PredictedMark.h"
#include "season/DataFiles.h"

namespace tabelix {

namespace {

int activeGrid(const ViewState& v)
{
    return v.ActiveGrid == 2 ? 2 : 1;
}

} // namespace

std::string proposedCsvPath(WindowCore& w)
{
    ViewState& v = w.view();
    const int g = activeGrid(v);
    // The name the view has without predictions; the file itself says they are applied.
    return nativePath(w.folder(),
                      csvFileName(w.season().SeasonYear, withoutPredictedMark(v.titleLabel(g).Text), v.GridView[g]));
}

bool saveActiveGridCsv(WindowCore& w, const std::string& path)
{
    const ViewState& v = w.view();
    return saveGridCsv(gridWithPredictedMark(v.Grid[activeGrid(v)], v.predictedMatches), path, w.writer(),
                       w.notifier());
}

} // namespace tabelix
