#pragma once

#include <QApplication>

namespace tabelix::bench {

// Widgets need an application object; the benchmarks run without a display.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tabelix_bench";
    static char* argv[] = { name, nullptr };
    static QApplication* app = new QApplication(argc, argv);
    Q_UNUSED(app);
}

} // namespace tabelix::bench
