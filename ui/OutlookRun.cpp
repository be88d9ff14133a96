#include "ui/OutlookRun.h"

#include "views/OutlookViews.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace tabelix {

namespace {

// One job at a time in a worker; a job asked for while one runs waits, and
// replaces any job of its kind that waited before it: only the latest state
// counts.
class ViewsWorker : public QObject {
public:
    ViewsWorker(QObject* owner, std::function<void()> refill)
        : QObject(owner)
        , m_refill(std::move(refill))
    {
        setOutlookRunner([this](OutlookJob job) { ask(std::move(job)); });
        s_current = this;
    }

    ~ViewsWorker() override
    {
        // A later window's worker stays the views' runner.
        if (s_current == this) {
            setOutlookRunner(nullptr);
            s_current = nullptr;
        }
        stopWorker();
    }

private:
    void ask(OutlookJob job)
    {
        // The views and the heat map ask again at every fill while the same job runs.
        const int kind = static_cast<int>(job.kind);
        const JobId id { job.kind, job.key };
        m_latest[kind] = job.key;
        // A run cancelled meanwhile is asked for again, as the state came back.
        if ((m_running && *m_running == id && !m_cancel) || (m_waiting[kind] && m_waiting[kind]->key == job.key))
            return;
        m_waiting[kind] = std::move(job);
        if (m_running) {
            // A running job of the same kind is for an older state.
            if (m_running->kind == id.kind)
                m_cancel = true;
            return;
        }
        startNext();
    }

    void startNext()
    {
        // The exact part first: it is bounded by its deadline.
        std::optional<OutlookJob>& waiting = m_waiting[0] ? m_waiting[0] : m_waiting[1];
        if (!waiting)
            return;
        OutlookJob job = std::move(*waiting);
        waiting.reset();
        m_running = JobId { job.kind, job.key };
        m_cancel = false;
        m_worker = std::thread([this, job = std::move(job)] {
            auto exact = std::make_shared<OutlookExact>();
            // The simulation leaves its result in the store itself.
            if (job.kind == OutlookJob::Kind::Exact)
                *exact = computeOutlookExact(job, outlook::SearchDeadline::in(outlook::ExactSearchBudget, &m_cancel));
            else
                computeOutlookSimulation(job, &m_cancel);
            QMetaObject::invokeMethod(
                this, [this, exact] { finished(*exact); }, Qt::QueuedConnection);
        });
    }

    void finished(const OutlookExact& exact)
    {
        m_worker.join();
        const JobId done = *m_running;
        m_running.reset();
        const bool latest = m_latest[static_cast<int>(done.kind)] == done.key && !m_cancel;
        if (latest && done.kind == OutlookJob::Kind::Exact)
            storeOutlookExact(exact);
        startNext();
        if (latest)
            m_refill();
    }

    void stopWorker()
    {
        m_cancel = true;
        if (m_worker.joinable())
            m_worker.join();
    }

    struct JobId {
        OutlookJob::Kind kind;
        uint64_t key;
        bool operator==(const JobId&) const = default;
    };

    static inline ViewsWorker* s_current = nullptr;
    std::function<void()> m_refill;
    std::thread m_worker;
    std::atomic<bool> m_cancel { false };
    std::optional<JobId> m_running;
    std::optional<OutlookJob> m_waiting[2];
    uint64_t m_latest[2] = { 0, 0 };
};

} // namespace

void runOutlookViewsInWorker(QObject* owner, std::function<void()> refill)
{
    new ViewsWorker(owner, std::move(refill));
}

} // namespace tabelix
