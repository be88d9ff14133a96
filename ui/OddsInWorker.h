#pragma once

#include "charts/ShownCharts.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace tabelix {

// Computes the heat map of final positions in a worker thread, so that the
// window stays usable while its seasons are simulated. The last state asked
// about is the one that counts: a run for an older state is cancelled and
// its result dropped. Ends with `owner`, cancelling a run.
class OddsInWorker : public QObject {
public:
    // `arrived` is called on the window's thread when the chances of the
    // state last asked about are in.
    OddsInWorker(QObject* owner, std::function<void()> arrived);
    ~OddsInWorker() override;

    // The chances of the state `key` names, with `baseTeam` framed, when they
    // are in; else their heading, computing: `work` is then made (only when
    // this state is not yet being computed) and run in the worker.
    ShownOdds odds(const std::string& key, const std::string& baseTeam, const std::function<OddsWork()>& work);

private:
    struct Pending {
        std::string key;
        PositionOdds heading;
    };

    void startNext();
    void finished(std::optional<PositionOdds> odds);

    std::function<void()> m_arrived;
    std::string m_latestKey;
    std::optional<PositionOdds> m_done;
    std::string m_doneKey;
    std::optional<Pending> m_running;
    std::optional<Pending> m_waiting;
    std::optional<OddsWork> m_waitingWork;
    std::thread m_worker;
    std::atomic<bool> m_cancel { false };
};

} // namespace tabelix
