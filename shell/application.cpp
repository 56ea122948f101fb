#include "shell/application.h"

#include "shell/clock_window.h"
#include "shell/commands.h"
#include "shell/description_link.h"
#include "shell/edit_settings.h"
#include "shell/task_runner.h"
#include "shell/tray_icon.h"
#include "windows/about/about_dialog.h"
#include "windows/description/description_window.h"
#include "windows/settings/settings_dialog.h"
#include "windows/tasks/tasks_dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>

namespace tesmira {

Application::Application() : FServices(FSystem.All()) {
    FClock = std::make_unique<TWndMain>(FServices);
    FClock->show();
    FClock->FormCreate();
    FDesc = std::make_unique<TfrmDesc>();
    FSettingsWindow = std::make_unique<TfrmSettings>(FServices, FSystem.ProgramFolder());
    FTasks = std::make_unique<TfrmUserEvents>(*FServices.clock);
    FAbout = std::make_unique<TfrmAbout>(LoadAboutSettings(FServices.settings), FServices.opener);

    TWndMain* clock = FClock.get();
    QObject::connect(clock, &TWndMain::closeClicked, clock, &QWidget::hide);
    LinkDescription(*clock, *FDesc, *FServices.clock);

    // The notification-area icon, its menu and the commands.
    FCommands = std::make_unique<Commands>(*FClock, FServices.opener);
    FTray = std::make_unique<TrayIcon>(*FClock, *FCommands);
    Commands* commands = FCommands.get();
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, commands, &Commands::WindowEnd);
    // A log-off may still be cancelled: the position is stored, the icon stays.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, clock,
                     [clock](QSessionManager&) { clock->SavePositionIfMoved(); });

    // Queued: a modal window opens after the click or menu that asked for it has finished.
    QObject::connect(
        commands, &Commands::showSettingsRequested, clock, [this] { EditSettings(); },
        Qt::QueuedConnection);
    QObject::connect(
        commands, &Commands::showTasksRequested, clock, [this] { showTasks(); },
        Qt::QueuedConnection);
    QObject::connect(commands, &Commands::showAboutRequested, FAbout.get(), &TfrmAbout::showAbout,
                     Qt::QueuedConnection);
    // Opening the settings closes the description window.
    QObject::connect(FSettingsWindow.get(), &TfrmSettings::opening, FDesc.get(), &QWidget::close);

    // The runner starts with the tasks window: the clock's first tick ran before either existed.
    FTaskRunner = std::make_unique<TaskRunnerLink>(FServices, *FTasks);
    QObject::connect(clock, &TWndMain::ticked, FTaskRunner.get(), &TaskRunnerLink::RunDueTasks);
}

void Application::EditSettings() {
    tesmira::EditSettings(*FClock, *FSettingsWindow);
}

void Application::showTasks() {
    if (FTasks->isVisible()) {
        FTasks->activateWindow();
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        FTasks->move(screen->availableGeometry().center() - FTasks->rect().center());
    }
    FTasks->exec();
}

Application::~Application() = default;

} // namespace tesmira
