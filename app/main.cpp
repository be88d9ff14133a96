#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/DataHome.h"
#include "ui/MainWindow.h"
#include "ui/RuntimeDirWarning.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include <exception>

int main(int argc, char** argv)
{
    tabelix::hideRuntimeDirWarning();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabelix2026"));
    // Desktops find the installed program's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tabelix2026"));
    tabelix::installJapaneseTranslations(app);
    try {
        // Every file of the program lives in one folder: beside the executable
        // for a portable copy, in the user's data folder once installed. The
        // folder stays in the system's own bytes.
        const QByteArray exe = QFile::encodeName(QCoreApplication::applicationFilePath());
        const std::string folder = tabelix::dataHomeForProcess(tabelix::programFolder(exe.toStdString()));
        tabelix::MainWindow window(folder);
        window.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Tabelix2026"), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral("Tabelix2026"), QString());
    }
    return 0;
}
