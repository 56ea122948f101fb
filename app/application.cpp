#include "application.h"

#include "app/description_link.h"
#include "app/edit_settings.h"
#include "app/main_window.h"
#include "face/about/form_about.h"
#include "face/desc/form_desc.h"
#include "settings/dialog/form_settings.h"
#include "tasks/window/task_runner_link.h"
#include "tasks/window/tasks_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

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
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, clock,
                     [clock] { clock->SavePositionIfMoved(); });
    LinkDescription(*clock, *FDesc, *FServices.clock);

    // Opening the settings closes the description window.
    QObject::connect(FSettingsWindow.get(), &TfrmSettings::opening, FDesc.get(), &QWidget::close);
    // Queued: the window opens modally after the click that asked for it has been handled.
    QObject::connect(
        clock, &TWndMain::settingsClicked, clock, [this] { EditSettings(); }, Qt::QueuedConnection);

    // The runner starts with the tasks window: the clock's first tick ran before either existed.
    FTaskRunner = std::make_unique<TaskRunnerLink>(FServices, *FTasks);
    QObject::connect(clock, &TWndMain::ticked, FTaskRunner.get(), &TaskRunnerLink::RunDueTasks);
}

void Application::EditSettings() { tesmira::EditSettings(*FClock, *FSettingsWindow); }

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
