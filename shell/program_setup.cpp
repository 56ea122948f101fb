#include "shell/program_setup.h"

#include "platform/qt_translations.h"

#include <QApplication>

namespace tesmira {

void SetUpProgram() {
    QApplication::setApplicationName(QStringLiteral("Tesmira"));
    // No display name: X11 would append it to every window's title, and the about window's
    // «О программе «Тесмира»» would read «… — Тесмира» twice over. Boxes name it themselves.
    // Window lists and docks find the icon and the name of the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tesmira.Tesmira"));
    // The clock lives on while hidden: only "Выход" ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    LoadQtTranslations();
}

} // namespace tesmira
