// The running program: its services and its windows, created once in the order the clock
// expects (the clock first, then the description, settings, tasks and about windows) and wired
// together.
#pragma once

#include "app/system_services.h"

#include <memory>

namespace tesmira {

class Commands;
class TWndMain;
class TrayIcon;

class Application {
public:
    Application();
    ~Application();

    TWndMain& clock() { return *FClock; }
    Commands& commands() { return *FCommands; }
    TrayIcon& tray() { return *FTray; }

private:
    SystemServices FSystem;
    Services FServices;
    std::unique_ptr<TWndMain> FClock;
    std::unique_ptr<Commands> FCommands;
    std::unique_ptr<TrayIcon> FTray;
};

} // namespace tesmira
