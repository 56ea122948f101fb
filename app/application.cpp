#include "application.h"

#include "app/main_window.h"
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

    TWndMain* clock = FClock.get();
    QObject::connect(clock, &TWndMain::closeClicked, clock, &QWidget::hide);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, clock,
                     [clock] { clock->SavePositionIfMoved(); });

    // The runner starts with the tasks window: the clock's first tick ran before either existed.
    FTasks = std::make_unique<TfrmUserEvents>(*FServices.clock);
    FTaskRunner = std::make_unique<TaskRunnerLink>(FServices, *FTasks);
    QObject::connect(clock, &TWndMain::ticked, FTaskRunner.get(), &TaskRunnerLink::RunDueTasks);
}

void Application::showTasks() {
    if (FTasks->isVisible()) {
        FTasks->activateWindow();
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        FTasks->move(screen->availableGeometry().center() - FTasks->rect().center());
    FTasks->exec();
}

Application::~Application() = default;

} // namespace tesmira
