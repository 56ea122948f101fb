// The task list while the program runs: read from the task file at start, changed by the tasks
// window, read by the runner on every tick, and written back when the tasks window has closed
// after a change. Every change is announced.
#pragma once

#include "tasks/task_file.h"
#include "tasks/task_list.h"

#include <QObject>

#include <cstddef>
#include <filesystem>

namespace tesmira {

class TaskStore : public QObject {
    Q_OBJECT
public:
    explicit TaskStore(std::filesystem::path file, QObject* parent = nullptr);

    // The task file this store reads and writes.
    const std::filesystem::path& file() const { return file_; }
    const TaskList& tasks() const { return tasks_; }

    // Replaces the list with the file's (see LoadTasks); `today` is the local date at 00:00.
    TaskLoadResult load(double today);

    // Appends a task and returns its index.
    std::size_t add(const Task& task);
    // Replaces the task at `index`, an index of the list.
    void replace(std::size_t index, const Task& task);
    // Removes the task at `index`; the later ones move down by one. False for no such task.
    bool remove(std::size_t index);

    // Whether the list changed since it was read or last written.
    bool unsaved() const { return unsaved_; }
    // Writes the list when it is unsaved, making the data folder when it is missing. A failed
    // write is not retried until the list changes again: the list stays in memory for the runner.
    void saveChanges();

signals:
    void changed();

private:
    void touch();

    std::filesystem::path file_;
    TaskList tasks_;
    bool unsaved_ = false;
};

} // namespace tesmira
