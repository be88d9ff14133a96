#include "ui/OddsInWorker.h"

#include <memory>

namespace tabelix {

OddsInWorker::OddsInWorker(QObject* owner, std::function<void()> arrived)
    : QObject(owner)
    , m_arrived(std::move(arrived))
{ }

OddsInWorker::~OddsInWorker()
{
    // The simulation looks at the flag between chunks of seasons: this waits
    // for one chunk at most.
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

ShownOdds OddsInWorker::odds(const std::string& key, const std::string& baseTeam, const std::function<OddsWork()>& work)
{
    m_latestKey = key;
    if (m_done && m_doneKey == key) {
        m_waiting.reset();
        m_waitingWork.reset();
        if (m_running)
            m_cancel = true;
        ShownOdds shown { *m_done, false };
        shown.odds.baseTeam = baseTeam;
        return shown;
    }
    // The charts ask at every redraw while the same state is computed.
    const bool running = m_running && m_running->key == key && !m_cancel;
    if (!running && !(m_waiting && m_waiting->key == key)) {
        OddsWork made = work();
        m_waiting = Pending { key, made.heading };
        m_waitingWork = std::move(made);
        if (m_running)
            m_cancel = true;
        else
            startNext();
    }
    ShownOdds shown { m_running && m_running->key == key ? m_running->heading : m_waiting->heading, true };
    shown.odds.baseTeam = baseTeam;
    return shown;
}

void OddsInWorker::startNext()
{
    if (!m_waiting)
        return;
    m_running = std::move(m_waiting);
    m_waiting.reset();
    OddsWork work = std::move(*m_waitingWork);
    m_waitingWork.reset();
    m_cancel = false;
    m_worker = std::thread([this, work = std::move(work)] {
        auto odds = std::make_shared<std::optional<PositionOdds>>(computeOutlookOdds(work, &m_cancel));
        QMetaObject::invokeMethod(
            this, [this, odds] { finished(std::move(*odds)); }, Qt::QueuedConnection);
    });
}

void OddsInWorker::finished(std::optional<PositionOdds> odds)
{
    m_worker.join();
    const std::string key = std::move(m_running->key);
    m_running.reset();
    // A result for a state no longer asked about is dropped, even when it
    // ended before its cancel.
    const bool latest = odds && key == m_latestKey;
    if (latest) {
        m_done = std::move(odds);
        m_doneKey = key;
    }
    startNext();
    if (latest)
        m_arrived();
}

} // namespace tabelix
