// The running program: its services and its windows, created once in the order the clock
// expects (the clock first, then the description, settings, tasks and about windows) and wired
// together.
#pragma once

#include "platform/system_services.h"

#include <memory>

namespace tesmira {

class Commands;
class TWndMain;
class TfrmDesc;
class TfrmSettings;
class TfrmUserEvents;
class TfrmAbout;
class TaskRunnerLink;
class TrayIcon;

class Application {
public:
    Application();
    ~Application();

    TWndMain& clock() { return *FClock; }
    TfrmDesc& desc() { return *FDesc; }
    TfrmSettings& settingsWindow() { return *FSettingsWindow; }
    TfrmUserEvents& tasks() { return *FTasks; }
    // showAbout() opens it.
    TfrmAbout& about() { return *FAbout; }
    Commands& commands() { return *FCommands; }
    TrayIcon& tray() { return *FTray; }

    // Opens the settings window (the gear on the clock, the tray menu's command).
    void EditSettings();
    // The tasks window, centred on the primary screen and modal (the menu's "Задания...").
    void showTasks();

private:
    SystemServices FSystem;
    Services FServices;
    std::unique_ptr<TWndMain> FClock;
    std::unique_ptr<TfrmDesc> FDesc;
    std::unique_ptr<TfrmSettings> FSettingsWindow;
    std::unique_ptr<TfrmUserEvents> FTasks;
    std::unique_ptr<TfrmAbout> FAbout;
    std::unique_ptr<TaskRunnerLink> FTaskRunner;
    std::unique_ptr<Commands> FCommands;
    std::unique_ptr<TrayIcon> FTray;
};

} // namespace tesmira
