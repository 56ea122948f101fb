#include "application.h"

#include "app/description_link.h"
#include "app/main_window.h"
#include "face/about/form_about.h"
#include "face/desc/form_desc.h"

#include <QCoreApplication>

namespace tesmira {

Application::Application() : FServices(FSystem.All()) {
    FClock = std::make_unique<TWndMain>(FServices);
    FClock->show();
    FClock->FormCreate();
    FDesc = std::make_unique<TfrmDesc>();
    FAbout = std::make_unique<TfrmAbout>(LoadAboutSettings(FServices.settings), FServices.opener);

    TWndMain* clock = FClock.get();
    QObject::connect(clock, &TWndMain::closeClicked, clock, &QWidget::hide);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, clock,
                     [clock] { clock->SavePositionIfMoved(); });
    LinkDescription(*clock, *FDesc, *FServices.clock);
}

Application::~Application() = default;

} // namespace tesmira
