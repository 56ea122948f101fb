/*
 * Links the task logic to the platform's services and notes when the program is quitting. A
 * missing sound, opener or power service turns its action into nothing.
 */
#include "shell/task_runner.h"

#include "core/clock.h"
#include "core/task_store.h"

#include <QCoreApplication>
#include <QEvent>

namespace tesmira {

void ServiceTaskActions::playSound(const std::string& file) {
    if (services_.sound) {
        services_.sound->play(file);
    }
}

bool ServiceTaskActions::showMessage(const std::string& text) {
    // Without a message service the result is true, as if the box had been shown.
    return !services_.messages || services_.messages->showInformation(text);
}

void ServiceTaskActions::openFile(const std::string& file) {
    if (services_.opener) {
        services_.opener->open(file);
    }
}

void ServiceTaskActions::powerOff() {
    if (services_.power) {
        services_.power->powerOff();
    }
}

TaskRunner::TaskRunner(const Services& services, const TaskStore& store, QObject* parent)
    : QObject(parent), services_(services), store_(store), actions_(services) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TaskRunner::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application object sees other objects' events too, hence the check of the
    // receiver.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
        actions_.setProgramEnding();
    }
    // The event is passed on, so noting the quit does not stop it.
    return QObject::eventFilter(watched, event);
}

void TaskRunner::runDueTasks(int hour, int minute, int dayNumber) {
    RunDueTasks(lastTaskMinute_, services_.clock->secondsSince1970(), &store_.tasks(),
                TaskTick{hour, minute, static_cast<double>(dayNumber)}, actions_);
}

} // namespace tesmira
