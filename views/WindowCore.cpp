/*
 * Implements the season host's calls on the window core: some write into the model, and the busy
 * cursor is forwarded to the window's parts.
 */
#include "WindowCore.h"

#include "Cp932.h"
#include "ViewProtocol.h"

#include <utility>

namespace tabelix {

// Keeps references to the parts and services, so each of them must outlive the core.
WindowCore::WindowCore(WindowParts& parts, Notifier& notifier, const TextMeasurer& measurer, FileWriter& writer,
                       std::string folder)
    : m_parts(parts)
    , m_notifier(notifier)
    , m_measurer(measurer)
    , m_writer(writer)
    , m_folder(std::move(folder))
{
    model.LineColorCaption = jp("この行に色を付ける");
}

std::string WindowCore::categoryText(int index)
{
    static const char* const names[] = { "J1", "J2", "J3" };
    // An index outside 0 to 2 falls back to the first name instead of reading past the array.
    return names[(index >= 0 && index <= 2) ? index : 0];
}

std::string WindowCore::categoryText() const
{
    return categoryText(model.settings.Categ);
}

void WindowCore::setBusyCursor(bool busy)
{
    m_parts.setBusyCursor(busy);
}

void WindowCore::setMatchdayEntry(const std::string& text)
{
    model.view.Edit1 = text;
}

void WindowCore::reDisp()
{
    ViewContext ctx = context();
    ReDisp(ctx);
}

void WindowCore::setSeasonLabel(const std::string& caption)
{
    model.view.Lseason = caption;
}

void WindowCore::setResultsFileLabel(const std::string& name)
{
    model.view.Lflnm = name;
}

} // namespace tabelix
