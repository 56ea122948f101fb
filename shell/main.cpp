// Tesmira: a desktop clock after the Chinese organ clock.
#include "platform/guarded_application.h"
#include "platform/paths.h"
#include "platform/qt_environment.h"
#include "platform/qt_message_boxes.h"
#include "platform/single_instance.h"
#include "platform/system_services.h"
#include "platform/termination.h"
#include "shell/application.h"
#include "shell/commands.h"
#include "shell/program_setup.h"
#include "tools/cli/programs.h"

#include <QMessageBox>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    // --help and --version are answered without a display.
    const tesmira::CommandLine line = tesmira::ParseCommandLine(tesmira::ClockProgram, argc, argv);
    if (const std::optional<int> answer = tesmira::AnswerCommandLine(tesmira::ClockProgram, line)) {
        return *answer;
    }
    tesmira::QtEnvironment qtChoices;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Under Wayland the clock goes through XWayland: only there can it place and drag itself.
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        qtChoices.choose("QT_QPA_PLATFORM", "xcb");
    }
    // The window's pixels go to the X server inside the requests. Through shared memory, Qt waits
    // for the server before it draws again into what it last sent: a round trip, and two more
    // wake-ups of the program, with every second the clock shows.
    qtChoices.choose("QT_XCB_NO_MITSHM", "1");
#endif
    tesmira::GuardedApplication app(argc, argv);
    qtChoices.takeBack();
    tesmira::SetUpProgram();

    // A start beside a running clock (plain or --show) shows that one and ends.
    tesmira::SingleInstance instance;
    if (!instance.claim()) {
        if (instance.showRunning()) {
            return 0;
        }
        std::fputs("tesmira: the running clock does not answer\n", stderr);
        return 1;
    }
    tesmira::QuitOnTerminationSignals();
    try {
        tesmira::SystemServices system;
        tesmira::Application tesmira(system.all(),
                                     {system.programFolder(), tesmira::TaskFileLocation()});
        QObject::connect(&instance, &tesmira::SingleInstance::showRequested, &tesmira.commands(),
                         &tesmira::Commands::showClock);
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QString::fromUtf8(tesmira::kProgramCaption),
                              QString::fromUtf8(e.what()));
    }
    return 0;
}
