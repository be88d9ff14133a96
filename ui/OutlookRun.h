#pragma once

#include <functional>

class QObject;
class QWidget;

namespace tabelix {

struct Season;

// Simulates the rest of the season as the outlook does, in a worker thread,
// with a progress dialog and a cancel button; the window stays usable. When
// the run ends without being cancelled its counts are left for view 111 and
// `done` is called on the window's thread. One run at a time: a second call
// while one runs only raises its dialog.
void startOutlookSimulation(QWidget* parent, const Season& season, std::function<void()> done);

// Lets views 110 to 112 compute in a worker thread: a view without its
// result asks for it and shows it is computing; when the result arrives for
// the state last asked about, it is stored and `refill` is called on the
// window's thread; a result for an older state is dropped. Ends with `owner`.
void runOutlookViewsInWorker(QObject* owner, std::function<void()> refill);

} // namespace tabelix
