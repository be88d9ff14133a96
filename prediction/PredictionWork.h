#pragma once

#include "prediction/SimuForm.h"
#include "season/Notifier.h"
#include "season/Season.h"

#include <functional>
#include <string>

namespace tabelix {

// Whether the prediction window holds work no file keeps: entries typed,
// made or changed since the last save (or since the rows were built), or
// predictions applied to the season since the last save.
bool hasUnsavedPredictions(const SimuForm& form);

// What the window is about to do when the question comes.
enum class UnsavedMoment { CloseWindow, Quit };

// The question before unsaved work would be lost, code page 932: the line
// "保管していない勝敗予想があります。", then whether to save before closing
// ("閉じる前に") or quitting ("終了する前に").
std::string unsavedPredictionsQuestion(UnsavedMoment moment);

enum class UnsavedAnswer { Save, Discard, Cancel };

// Acts on the answer and says whether the close or quit goes on. Save runs
// `save` ("予想を保管") and goes on only when it saved: a failed save has
// shown its message and the work stays. Discard empties every entry cell and
// forgets the applied predictions' unsaved state; the predictions stay in the
// season until "予想を取り消す" or another season. Cancel changes nothing.
bool settleUnsavedPredictions(SimuForm& form, UnsavedAnswer answer, const std::function<bool()>& save);

// "元画面に反映" on the form's rows: applies them to the season and notes
// that the season now holds predictions not saved yet when any was recorded.
int applyFormPredictions(SimuForm& form, Season& season, Notifier& notifier);

// "前回予想FLを開く" with the chosen path: the entries a file brings are kept
// by that file, so work that was saved before stays saved.
int openFormPredictionFile(SimuForm& form, const std::string& path, const Season& season, Notifier& notifier);

} // namespace tabelix
