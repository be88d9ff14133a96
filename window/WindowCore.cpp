/*
 * Builds the window core around a session and either the given window parts or its own parts that
 * do nothing. It also ties the session's builds to the model: each result from runBuild passes
 * through showBuild, which sets the labels the window renders.
 */
#include "window/WindowCore.h"

#include "window/BuildNote.h"
#include "window/GroupChoice.h"

#include "season/Cp932.h"
#include "views/ViewProtocol.h"

#include <string>
#include <utility>

namespace tabelix {

WindowCore::WindowCore(WindowParts& parts, Notifier& notifier, const TextMeasurer& measurer, FileWriter& writer,
                       std::string folder)
    : session(std::move(folder), writer, notifier)
    , m_parts(&parts)
    , m_measurer(measurer)
{
    model.lineColorCaption = jp("この行に色を付ける");
}

WindowCore::WindowCore(Notifier& notifier, const TextMeasurer& measurer, FileWriter& writer, std::string folder)
    : session(std::move(folder), writer, notifier)
    , m_parts(&m_noParts)
    , m_measurer(measurer)
{
    model.lineColorCaption = jp("この行に色を付ける");
}

void WindowCore::lockFolder()
{
    // A busy lock leaves readOnlyText empty, and readOnlyNote reads that as another copy writing
    // to the folder.
    if (!m_lock.acquire(session.folder(), 0)) {
        session.readOnly = true;
        if (!m_lock.busy()) {
            session.readOnlyText = m_lock.message();
            session.readOnlyCaption = toCp932(m_lock.path());
        }
        session.refuseWhenReadOnly();
    }
}

void WindowCore::redisplay()
{
    ViewContext ctx = context();
    redisplayViews(ctx);
}

int WindowCore::showBuild(const BuildResult& result)
{
    // The season label is set after redisplay, and only for a build that succeeded. The file label
    // and build note change for every result.
    if (result.built()) {
        model.matchdayEntry = std::to_string(result.latestMatchday);
        redisplay();
        model.seasonLabel = seasonLabelText(result.year, session.season.group);
    }
    model.resultsFileLabel = session.loadedFile;
    model.buildNote = buildNote(result, session.category, session.season.group);
    return result.status;
}

int WindowCore::showTable(std::string tableText, const std::string& category)
{
    session.category = category;
    return runBuild([&] { return session.buildText(std::move(tableText)); });
}

} // namespace tabelix
