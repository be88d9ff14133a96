#include "views/PredictedMark.h"

#include "season/Cp932.h"
#include "season/PredictedMatches.h"
#include "views/ViewProtocol.h"

namespace tabelix {

namespace {

// The mark ends with a full-width space, so it stands apart from titles that
// begin with a digit or a space.
const std::string& markEnd()
{
    static const std::string end = jp("試合　");
    return end;
}

void markLabel(LabelState& label, const std::string& mark)
{
    std::string text = withoutPredictedMark(label.text);
    label.text = mark.empty() ? std::move(text) : mark + jp("　") + text;
}

} // namespace

std::string withoutPredictedMark(const std::string& text)
{
    static const std::string start = jp("予想反映中: ");
    if (text.compare(0, start.size(), start) != 0)
        return text;
    const size_t end = text.find(markEnd(), start.size());
    return end == std::string::npos ? text : text.substr(end + markEnd().size());
}

void markPredictedState(WindowModel& state, int matches)
{
    state.predictedMatches = matches > 0 ? matches : 0;
    const std::string mark = state.predictedMatches > 0 ? predictedMark(state.predictedMatches) : std::string();
    for (GridSlot& slot : state.gridSlots)
        markLabel(slot.title, mark);
    markLabel(state.messageLine, mark);
    markActiveGrid(state);
}

} // namespace tabelix
