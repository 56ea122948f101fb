#include "shell/task_runner.h"

#include "core/clock.h"
#include "windows/tasks/tasks_dialog.h"

namespace tesmira {

void ServiceTaskActions::PlaySound(const std::string& file) {
    if (FServices.sound)
        FServices.sound->Play(file);
}

void ServiceTaskActions::ShowMessage(const std::string& text) {
    if (FServices.messages)
        FServices.messages->ShowInformation(text);
}

void ServiceTaskActions::OpenFile(const std::string& file) {
    if (FServices.opener)
        FServices.opener->Open(file);
}

void ServiceTaskActions::PowerOff() {
    if (FServices.power)
        FServices.power->PowerOff();
}

TaskRunnerLink::TaskRunnerLink(const Services& services, const TfrmUserEvents& tasksWindow,
                               QObject* parent)
    : QObject(parent), FServices(services), FTasksWindow(tasksWindow), FActions(services) {}

void TaskRunnerLink::RunDueTasks(int hour, int minute, int dayNumber) {
    tesmira::RunDueTasks(LastTaskMinute, FServices.clock->SecondsSince1970(), &FTasksWindow.tasks(),
                         TaskTick{hour, minute, static_cast<double>(dayNumber)}, FActions);
}

} // namespace tesmira
