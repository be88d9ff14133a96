/*
 * Drops one Qt warning through a message handler installed once; every other message goes to the
 * handler it replaced or, when there was none, to Qt's default output.
 */
#include "ui/RuntimeDirWarning.h"

#include <QString>
#include <QtGlobal>

namespace tabelix {

namespace {

QtMessageHandler g_previous = nullptr;

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_previous)
        g_previous(type, context, message);
    else
        qt_message_output(type, context, message);
}

} // namespace

void hideRuntimeDirWarning()
{
    static bool installed = false;
    // Installing a second time would make filterMessage its own previous handler, and each message
    // would then call it again without end.
    if (!installed)
        g_previous = qInstallMessageHandler(filterMessage);
    installed = true;
}

} // namespace tabelix
