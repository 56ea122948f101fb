#include "application.h"

#include "app/main_window.h"

#include <QCoreApplication>

namespace tesmira {

Application::Application() : FServices(FSystem.All()) {
    FClock = std::make_unique<TWndMain>(FServices);
    FClock->show();
    FClock->FormCreate();

    TWndMain* clock = FClock.get();
    QObject::connect(clock, &TWndMain::closeClicked, clock, &QWidget::hide);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, clock,
                     [clock] { clock->SavePositionIfMoved(); });
}

Application::~Application() = default;

} // namespace tesmira
