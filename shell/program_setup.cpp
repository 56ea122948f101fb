#include "shell/program_setup.h"

#include "platform/qt_translations.h"

#include <QApplication>

namespace tesmira {

void SetUpProgram() {
    QApplication::setApplicationName(QStringLiteral("Tesmira"));
    // The caption of message boxes; X11 also appends it to the title of every other window.
    QApplication::setApplicationDisplayName(QStringLiteral("Тесмира"));
    // Window lists and docks find the icon and the name of the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tesmira.Tesmira"));
    // The clock lives on while hidden: only "Выход" ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    LoadQtTranslations();
}

} // namespace tesmira
