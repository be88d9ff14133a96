#include "Cp932.h"
#include "DataFiles.h"
#include "MainWindow.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabelix2026"));
    try {
        // Every file of the program lives beside the executable.
        const std::string exe = tabelix::toCp932(QCoreApplication::applicationFilePath().toStdU16String());
        tabelix::MainWindow window(tabelix::programFolder(exe));
        window.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Tabelix2026"), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral("Tabelix2026"), QString());
    }
    return 0;
}
