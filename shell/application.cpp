#include "shell/application.h"

#include "core/clock.h"
#include "core/settings_model.h"
#include "core/stored_settings.h"
#include "core/task_store.h"
#include "platform/freed_memory.h"
#include "platform/paths.h"
#include "shell/clock_window.h"
#include "shell/commands.h"
#include "shell/description_link.h"
#include "shell/task_runner.h"
#include "shell/tray_icon.h"
#include "windows/about/about_dialog.h"
#include "windows/description/description_window.h"
#include "windows/settings/settings_dialog.h"
#include "windows/tasks/tasks_dialog.h"
#include "windows/widgets/screen_place.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>
#include <chrono>

namespace tesmira {

Application::Application(const Services& services, const ProgramPlaces& places)
    : services_(services),
      settings_(services.settings ? std::make_unique<SettingsModel>(*services.settings)
                                  : std::make_unique<SettingsModel>()),
      tasks_(std::make_unique<TaskStore>(places.taskFile)) {
    KeepToolkitSettingsInOurFolder();
    const SupportLinks links = LoadSupportLinks(services_.settings);
    clock_ = std::make_unique<ClockWindow>(services_, *settings_);
    clock_->show();
    clock_->start();
    description_ =
        OnFirstUse<DescriptionWindow>([] { return std::make_unique<DescriptionWindow>(); });
    // Opening the settings closes the description window.
    settingsDialog_ = OnFirstUse<SettingsDialog>(
        [this, folder = places.programFolder, page = links.coordinatesPage] {
            auto dialog = std::make_unique<SettingsDialog>(services_, folder, page);
            QObject::connect(dialog.get(), &SettingsDialog::opening, clock_.get(), [this] {
                if (DescriptionWindow* d = description_.built()) {
                    d->close();
                }
            });
            return dialog;
        });
    tasks_->load(Today(*services_.clock));
    // Every way of closing the tasks window ends in finished(): then a changed list is written.
    tasksDialog_ = OnFirstUse<TasksDialog>([this, folder = places.programFolder] {
        auto dialog = std::make_unique<TasksDialog>(*tasks_, *services_.clock, folder);
        QObject::connect(dialog.get(), &QDialog::finished, tasks_.get(), &TaskStore::saveChanges);
        return dialog;
    });
    about_ = OnFirstUse<AboutDialog>(
        [this, links] { return std::make_unique<AboutDialog>(links, services_.opener); });

    ClockWindow* clock = clock_.get();
    QObject::connect(clock, &ClockWindow::closeClicked, clock, &QWidget::hide);
    LinkDescription(*clock, description_, *services_.clock);

    // The notification-area icon, its menu and the commands.
    commands_ = std::make_unique<Commands>(*clock_, services_.opener);
    tray_ = std::make_unique<TrayIcon>(*clock_, *commands_);
    Commands* commands = commands_.get();
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, commands, &Commands::windowEnd);
    // A log-off may still be cancelled: the position is stored, the icon stays.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, clock,
                     [clock](QSessionManager&) { clock->savePositionIfMoved(); });

    // Queued: a modal window opens after the click or menu that asked for it has finished.
    QObject::connect(
        commands, &Commands::settingsRequested, clock, [this] { editSettings(); },
        Qt::QueuedConnection);
    QObject::connect(
        commands, &Commands::tasksRequested, clock, [this] { showTasks(); }, Qt::QueuedConnection);
    QObject::connect(
        commands, &Commands::aboutRequested, clock, [this] { about_->showAbout(); },
        Qt::QueuedConnection);

    // The runner starts after the clock's first tick, as the tasks it runs were read after it.
    taskRunner_ = std::make_unique<TaskRunner>(services_, *tasks_);
    QObject::connect(clock, &ClockWindow::ticked, taskRunner_.get(), &TaskRunner::runDueTasks);

    // Once the first frames are drawn, and again after each new drawing of the face (new periods
    // and days, another mode), what the drawing used and freed goes back to the system, and so do
    // the pages of the built-in pictures, decoded by then: without it a clock keeps the most it
    // ever used for a drawing. Several drawings close together are followed by one return.
    memoryReturn_.setSingleShot(true);
    memoryReturn_.setInterval(std::chrono::seconds(10));
    QObject::connect(&memoryReturn_, &QTimer::timeout, &memoryReturn_, [] {
        ReturnFreedMemory();
        ReturnBuiltInFilePages(QStringLiteral(":/art"));
    });
    QObject::connect(clock, &ClockWindow::faceRedrawn, &memoryReturn_, qOverload<>(&QTimer::start));
    memoryReturn_.start();
}

Application::~Application() = default;

DescriptionWindow& Application::description() {
    return *description_;
}

SettingsDialog& Application::settingsDialog() {
    return *settingsDialog_;
}

TasksDialog& Application::tasksDialog() {
    return *tasksDialog_;
}

AboutDialog& Application::about() {
    return *about_;
}

// The data folder is made with the settings, as it always was, so that the task file finds it.
void Application::editSettings() {
    const bool autostartOn = services_.autostart && services_.autostart->isOn();
    const std::optional<SettingsEdit> edit =
        settingsDialog_->edit(settings_->settings(), autostartOn);
    if (!edit) {
        return;
    }
    EnsureDataFolder();
    if (services_.settings && services_.autostart) {
        SaveSettings(*services_.settings, edit->settings, *services_.autostart, edit->autostart);
    }
    settings_->set(edit->settings);
}

void Application::showTasks() {
    if (tasksDialog_->isVisible()) {
        tasksDialog_->activateWindow();
        return;
    }
    CentreOnScreen(*tasksDialog_);
    tasksDialog_->exec();
}

} // namespace tesmira
