// The task runner of the running program: on every clock tick it fires the due tasks of the
// tasks window's list through the platform services.
#pragma once

#include "core/services.h"
#include "tasks/task_runner.h"

#include <QObject>
#include <cstdint>

namespace tesmira {

class TfrmUserEvents;

// The task actions over the platform: the shared sound player (relative names from the program
// folder), an information box on top that returns when closed, the desktop's opener, logind's
// power-off.
class ServiceTaskActions : public TaskActions {
public:
    explicit ServiceTaskActions(const Services& services) : FServices(services) {}

    void PlaySound(const std::string& file) override;
    void ShowMessage(const std::string& text) override;
    void OpenFile(const std::string& file) override;
    void PowerOff() override;

private:
    Services FServices;
};

class TaskRunnerLink : public QObject {
    Q_OBJECT
public:
    // Runs for the tasks of `tasksWindow`, which outlives this object.
    TaskRunnerLink(const Services& services, const TfrmUserEvents& tasksWindow,
                   QObject* parent = nullptr);

    std::int32_t lastTaskMinute() const { return LastTaskMinute; }

public slots:
    // The tick's local hour, minute and day number; the seconds since 1970 are read now, at the
    // end of the tick.
    void RunDueTasks(int hour, int minute, int dayNumber);

private:
    Services FServices;
    const TfrmUserEvents& FTasksWindow;
    ServiceTaskActions FActions;
    std::int32_t LastTaskMinute = -1;
};

} // namespace tesmira
