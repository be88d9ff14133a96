/*
 * Implements the season host's window calls by writing the view state's texts and flags; reDisp
 * also counts its calls before running the redisplay.
 */
#include "ViewHost.h"

#include "ViewProtocol.h"

namespace tabelix {

void ViewHost::setBusyCursor(bool busy)
{
    m_busy = busy;
}

void ViewHost::setMatchdayEntry(const std::string& text)
{
    m_ctx.state.Edit1 = text;
}

void ViewHost::reDisp()
{
    ++m_reDispCount;
    ReDisp(m_ctx);
}

void ViewHost::setSeasonLabel(const std::string& caption)
{
    m_ctx.state.Lseason = caption;
}

void ViewHost::setResultsFileLabel(const std::string& name)
{
    m_ctx.state.Lflnm = name;
}

} // namespace tabelix
