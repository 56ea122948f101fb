// The task runner of the running program: on every clock tick it fires the due tasks of the task
// store through the platform services; once the program is quitting, it fires nothing more.
#pragma once

#include "core/services.h"
#include "tasks/task_runner.h"

#include <QObject>
#include <cstdint>

namespace tesmira {

class TaskStore;

// The task actions over the platform: the shared sound player (relative names from the program
// folder), an information box on top that returns when closed, the desktop's opener, logind's
// power-off.
class ServiceTaskActions : public TaskActions {
public:
    explicit ServiceTaskActions(const Services& services) : services_(services) {}

    void playSound(const std::string& file) override;
    bool showMessage(const std::string& text) override;
    void openFile(const std::string& file) override;
    void powerOff() override;
    bool programEnding() const override { return ending_; }
    void setProgramEnding() { ending_ = true; }

private:
    Services services_;
    bool ending_ = false;
};

class TaskRunner : public QObject {
    Q_OBJECT
public:
    // Runs the tasks of `store`, which outlives this object.
    TaskRunner(const Services& services, const TaskStore& store, QObject* parent = nullptr);

    std::int32_t lastTaskMinute() const { return lastTaskMinute_; }

protected:
    // Sees the application's quit before its windows close (an open message box among them).
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // The tick's local hour, minute and day number; the seconds since 1970 are read now, at the
    // end of the tick.
    void runDueTasks(int hour, int minute, int dayNumber);

private:
    Services services_;
    const TaskStore& store_;
    ServiceTaskActions actions_;
    std::int32_t lastTaskMinute_ = -1;
};

} // namespace tesmira
