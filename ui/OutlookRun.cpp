#include "ui/OutlookRun.h"

#include "views/OutlookViews.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace tabelix {

namespace {

// Owns the worker and its dialog; deletes itself when the worker has ended.
class OutlookRun : public QObject {
public:
    OutlookRun(QWidget* parent, outlook::SeasonOutlook outlook, std::function<void()> done)
        : QObject(parent)
        , m_outlook(std::move(outlook))
        , m_done(std::move(done))
        , m_dialog(new QProgressDialog(QStringLiteral("シーズンの残りを試行しています…"), QStringLiteral("中止"), 0,
                                       1000, parent))
    {
        m_dialog->setWindowTitle(QStringLiteral("見通し"));
        m_dialog->setWindowModality(Qt::NonModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setValue(0);
        QObject::connect(m_dialog, &QProgressDialog::canceled, this, [this] { m_cancel = true; });
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();

        const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        m_worker = std::thread([this, threads] {
            outlook::SimulationControl control;
            control.cancel = &m_cancel;
            control.progress = [this](int64_t sofar, int64_t total) {
                m_permille = static_cast<int>(1000 * sofar / total);
            };
            outlook::simulate(m_outlook, { WindowSeasons, 1, threads, m_outlook.rules }, control);
            m_finished = true;
        });
    }

    ~OutlookRun() override
    {
        m_cancel = true;
        if (m_worker.joinable())
            m_worker.join();
        delete m_dialog;
    }

    void raise() { m_dialog->raise(); }

private:
    void poll()
    {
        m_dialog->setValue(m_permille.load());
        if (!m_finished)
            return;
        m_timer.stop();
        m_worker.join();
        if (!m_outlook.simulation.cancelled) {
            storeOutlookSimulation(outlookFingerprint(m_outlook.table), m_outlook.simulation);
            m_done();
        }
        deleteLater();
    }

    outlook::SeasonOutlook m_outlook;
    std::function<void()> m_done;
    QProgressDialog* m_dialog;
    QTimer m_timer;
    std::thread m_worker;
    std::atomic<bool> m_cancel { false };
    std::atomic<bool> m_finished { false };
    std::atomic<int> m_permille { 0 };
};

QPointer<OutlookRun> g_running;

// One job at a time in a worker; a job asked for while one runs waits, and
// replaces any job that waited before it: only the latest state counts.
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
        // The views ask again at every fill while the same job runs.
        const JobId id { job.kind, job.key };
        m_latest[static_cast<int>(job.kind)] = job.key;
        if ((m_running && *m_running == id) || (m_waiting && JobId { m_waiting->kind, m_waiting->key } == id))
            return;
        m_waiting = std::move(job);
        if (m_running) {
            // A running job of the same kind is for an older state.
            if (m_running->kind == m_waiting->kind)
                m_cancel = true;
            return;
        }
        startNext();
    }

    void startNext()
    {
        if (!m_waiting)
            return;
        OutlookJob job = std::move(*m_waiting);
        m_waiting.reset();
        m_running = JobId { job.kind, job.key };
        m_cancel = false;
        m_worker = std::thread([this, job = std::move(job)] {
            auto exact = std::make_shared<OutlookExact>();
            auto simulation = std::make_shared<outlook::SimulationResult>();
            if (job.kind == OutlookJob::Kind::Exact)
                *exact = computeOutlookExact(job, outlook::SearchDeadline::in(outlook::ExactSearchBudget, &m_cancel));
            else
                *simulation = computeOutlookSimulation(job, &m_cancel);
            QMetaObject::invokeMethod(
                this, [this, exact, simulation] { finished(*exact, *simulation); }, Qt::QueuedConnection);
        });
    }

    void finished(const OutlookExact& exact, const outlook::SimulationResult& simulation)
    {
        m_worker.join();
        const JobId done = *m_running;
        m_running.reset();
        const bool latest = m_latest[static_cast<int>(done.kind)] == done.key && !m_cancel;
        if (latest) {
            if (done.kind == OutlookJob::Kind::Exact)
                storeOutlookExact(exact);
            else if (!simulation.cancelled)
                storeOutlookSimulation(done.key, simulation);
        }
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
    std::optional<OutlookJob> m_waiting;
    uint64_t m_latest[2] = { 0, 0 };
};

} // namespace

void startOutlookSimulation(QWidget* parent, const Season& season, std::function<void()> done)
{
    if (g_running) {
        g_running->raise();
        return;
    }
    g_running = new OutlookRun(parent, seasonOutlook(season, false), std::move(done));
}

void runOutlookViewsInWorker(QObject* owner, std::function<void()> refill)
{
    new ViewsWorker(owner, std::move(refill));
}

} // namespace tabelix
