#include "ui/OutlookRun.h"

#include "views/OutlookViews.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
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

} // namespace

void startOutlookSimulation(QWidget* parent, const Season& season, std::function<void()> done)
{
    if (g_running) {
        g_running->raise();
        return;
    }
    g_running = new OutlookRun(parent, seasonOutlook(season), std::move(done));
}

} // namespace tabelix
