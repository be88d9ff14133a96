#pragma once

#include <functional>

class QObject;

namespace tabelix {

// Lets views 110 to 112 and the heat map compute in a worker thread: a view or
// chart without its result asks for it and shows it is computing; when the
// result arrives for the state last asked about, it is stored and `refill` is
// called on the window's thread; a result for an older state fills nothing.
// Ends with `owner`.
void runOutlookViewsInWorker(QObject* owner, std::function<void()> refill);

} // namespace tabelix
