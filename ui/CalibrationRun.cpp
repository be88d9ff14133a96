/*
 * Back-tests a folder's complete seasons on a worker thread while the window stays usable.
 * startCalibrationRun reads the folder and, unless a file could not be read or no season was
 * complete, creates a CalibrationRun owned by the parent widget. The worker only writes atomics
 * and the run's own members. A 100 ms timer on the window's thread reads them, moves the dialog
 * and, once the worker has finished, hands over the diagram and deletes the run.
 */
#include "ui/CalibrationRun.h"

#include "outlook/BacktestFolder.h"
#include "season/Cp932.h"
#include "season/Notifier.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <thread>

namespace tabelix {

namespace {

const char* const Caption = "較正図";
const char* const NoCompleteSeason = "このフォルダーには、全試合の結果がそろったシーズンがありません";

// Owns the worker and its dialog; deletes itself when the worker has ended.
class CalibrationRun : public QObject {
public:
    CalibrationRun(QWidget* parent, std::vector<outlook::CompleteSeason> seasons, Notifier& notifier,
                   std::function<void(CalibrationDiagram)> done)
        : QObject(parent)
        , m_seasons(std::move(seasons))
        , m_notifier(notifier)
        , m_done(std::move(done))
        , m_dialog(new QProgressDialog(QStringLiteral("過去のシーズンで予測を確かめています…"), QStringLiteral("中止"),
                                       0, 1000, parent))
    {
        m_dialog->setWindowTitle(QString::fromUtf8(Caption));
        m_dialog->setWindowModality(Qt::NonModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setValue(0);
        // Cancelling only sets the flag the worker polls through BacktestControl; the run still
        // ends in poll once the worker returns.
        QObject::connect(m_dialog, &QProgressDialog::canceled, this, [this] { m_cancel = true; });
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();

        m_options.stages = { { "1/3", 1.0 / 3 }, { "1/2", 0.5 }, { "2/3", 2.0 / 3 } };
        m_options.simulation.seasons = WindowBacktestSeasons;
        // hardware_concurrency may report 0, hence at least one thread.
        m_options.simulation.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        m_worker = std::thread([this] {
            outlook::BacktestControl control;
            control.cancel = &m_cancel;
            // Progress is in thousandths to match the dialog's 0–1000 range: 3 of 12 done gives
            // 250.
            control.progress = [this](int done, int total) { m_permille = 1000 * done / total; };
            m_completed = outlook::backtestSeasons(m_seasons, m_options, m_cases, control);
            m_finished = true;
        });
    }

    // This also runs when the parent widget is destroyed first: the flag asks the worker to stop
    // and the join waits for it, so the worker never touches a deleted run.
    ~CalibrationRun() override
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
        // m_completed and m_cases were written before m_finished was set, so after the join only
        // this thread reads them.
        m_worker.join();
        m_dialog->hide();
        if (m_completed && !m_cancel) {
            if (m_cases.empty())
                m_notifier.messageBox(jp(NoCompleteSeason), jp(Caption));
            else
                m_done(
                    calibrationDiagram(m_cases, outlook::CalibrationEvents::Positions, m_options.simulation.seasons));
        }
        // Deferred so the object is not deleted inside its own timer's slot; g_running turns null
        // then.
        deleteLater();
    }

    std::vector<outlook::CompleteSeason> m_seasons;
    outlook::BacktestOptions m_options;
    std::vector<outlook::BacktestCase> m_cases;
    Notifier& m_notifier;
    std::function<void(CalibrationDiagram)> m_done;
    QProgressDialog* m_dialog;
    QTimer m_timer;
    std::thread m_worker;
    std::atomic<bool> m_cancel { false };
    std::atomic<bool> m_finished { false };
    std::atomic<int> m_permille { 0 };
    bool m_completed = false;
};

// Null while no run exists; the QPointer clears itself once the run is deleted, so the next call
// starts a new run.
QPointer<CalibrationRun> g_running;

} // namespace

void startCalibrationRun(QWidget* parent, const std::string& folder, Notifier& notifier,
                         std::function<void(CalibrationDiagram)> done)
{
    if (g_running) {
        g_running->raise();
        return;
    }
    outlook::BacktestFolder read = outlook::readBacktestFolder(folder, { "J1", "J2", "J3" }, notifier);
    if (read.fileUnreadable)
        return;
    if (read.seasons.empty()) {
        notifier.messageBox(jp(NoCompleteSeason), jp(Caption));
        return;
    }
    g_running = new CalibrationRun(parent, std::move(read.seasons), notifier, std::move(done));
}

} // namespace tabelix
