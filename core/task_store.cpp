/*
 * Keeps the task list in memory between reading and writing the task file. Each edit ends in
 * touch(), which marks the list unsaved and announces it, and saveChanges() writes only a marked
 * list.
 */
#include "core/task_store.h"

#include <system_error>
#include <utility>

namespace tesmira {

TaskStore::TaskStore(std::filesystem::path file, QObject* parent)
    : QObject(parent), file_(std::move(file)) {}

TaskLoadResult TaskStore::load(double today) {
    const TaskLoadResult result = LoadTasks(tasks_, file_, today);
    emit changed();
    return result;
}

std::size_t TaskStore::add(const Task& task) {
    tasks_.push_back(task);
    touch();
    return tasks_.size() - 1;
}

void TaskStore::replace(std::size_t index, const Task& task) {
    // at() throws for an index outside the list, before anything is marked or announced.
    tasks_.at(index) = task;
    touch();
}

bool TaskStore::remove(std::size_t index) {
    if (!DeleteTask(tasks_, static_cast<std::ptrdiff_t>(index))) {
        return false;
    }
    touch();
    return true;
}

void TaskStore::saveChanges() {
    if (!unsaved_) {
        return;
    }
    std::error_code error;
    // With an error_code a failure here does not throw, so the write is tried either way.
    std::filesystem::create_directories(file_.parent_path(), error);
    SaveTasks(tasks_, file_);
    unsaved_ = false;
}

void TaskStore::touch() {
    unsaved_ = true;
    emit changed();
}

} // namespace tesmira
