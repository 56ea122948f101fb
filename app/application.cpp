#include "application.h"

#include "app/commands.h"
#include "app/main_window.h"
#include "app/tray_icon.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace tesmira {

Application::Application() : FServices(FSystem.All()) {
    FClock = std::make_unique<TWndMain>(FServices);
    FClock->show();
    FClock->FormCreate();

    TWndMain* clock = FClock.get();
    QObject::connect(clock, &TWndMain::closeClicked, clock, &QWidget::hide);

    // The notification-area icon, its menu and the commands.
    FCommands = std::make_unique<Commands>(*FClock, FServices.opener);
    FTray = std::make_unique<TrayIcon>(*FClock, *FCommands);
    Commands* commands = FCommands.get();
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, commands, &Commands::WindowEnd);
    // A log-off may still be cancelled: the position is stored, the icon stays.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, clock,
                     [clock](QSessionManager&) { clock->SavePositionIfMoved(); });
}

Application::~Application() = default;

} // namespace tesmira
