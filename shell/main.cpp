// Tesmira: a desktop clock after the Chinese organ clock.
#include "platform/paths.h"
#include "platform/system_services.h"
#include "platform/termination.h"
#include "shell/application.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

int main(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Under Wayland the clock goes through XWayland: only there can it place and drag itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
#endif
    QApplication app(argc, argv);
    // The application title; no display name, which X11 would append to every caption.
    QApplication::setApplicationName(QStringLiteral("Tesmira"));
    // The clock lives on while hidden: only "Выход" ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    tesmira::QuitOnTerminationSignals();
    try {
        tesmira::SystemServices system;
        tesmira::Application tesmira(system.all(),
                                     {system.programFolder(), tesmira::TaskFileLocation()});
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Tesmira"), QString::fromUtf8(e.what()));
    }
    return 0;
}
