// The running program: it owns the settings model and the task store, creates the clock at start
// and the description, settings, tasks and about windows each on its first use, and wires them to
// the services and to each other.
#pragma once

#include "core/services.h"
#include "shell/on_first_use.h"

#include <QString>
#include <QTimer>
#include <filesystem>
#include <memory>

namespace tesmira {

class AboutDialog;
class ClockWindow;
class Commands;
class DescriptionWindow;
class SettingsDialog;
class SettingsModel;
class TaskRunner;
class TaskStore;
class TasksDialog;
class TrayIcon;

// Where the program finds its own files and keeps the tasks.
struct ProgramPlaces {
    QString programFolder; // the bundled sounds and the help page
    std::filesystem::path taskFile;
};

class Application {
public:
    // The services and places outlive the application.
    Application(const Services& services, const ProgramPlaces& places);
    ~Application();

    SettingsModel& settings() { return *settings_; }
    TaskStore& tasks() { return *tasks_; }
    ClockWindow& clock() { return *clock_; }
    // Built on the first call.
    DescriptionWindow& description();
    SettingsDialog& settingsDialog();
    TasksDialog& tasksDialog();
    AboutDialog& about();
    Commands& commands() { return *commands_; }
    TrayIcon& tray() { return *tray_; }

    // The settings window (the gear on the clock, the menu's «Настройки…»): on OK the edited
    // settings are stored with the autostart switch and the clock shows them at once.
    void editSettings();
    // The tasks window, centred on the primary screen and modal (the menu's «Задания…»); the
    // task file is written when it closes after a change.
    void showTasks();

private:
    Services services_;
    std::unique_ptr<SettingsModel> settings_;
    std::unique_ptr<TaskStore> tasks_;
    std::unique_ptr<ClockWindow> clock_;
    OnFirstUse<DescriptionWindow> description_;
    OnFirstUse<SettingsDialog> settingsDialog_;
    OnFirstUse<TasksDialog> tasksDialog_;
    OnFirstUse<AboutDialog> about_;
    std::unique_ptr<TaskRunner> taskRunner_;
    std::unique_ptr<Commands> commands_;
    std::unique_ptr<TrayIcon> tray_;
    QTimer memoryReturn_;
};

} // namespace tesmira
