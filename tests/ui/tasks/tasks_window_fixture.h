// A tasks window on a clock standing at Wednesday 2025-03-12 17:45:10, over the task file of the
// test's temporary data folder, which each test starts without.
#pragma once

#include "core/clock.h"
#include "core/task_store.h"
#include "platform/paths.h"
#include "tasks/task_date.h"
#include "tasks/task_file.h"
#include "tasks/task_text.h"
#include "windows/tasks/tasks_dialog.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tesmira::test {

inline Task MakeTask(std::uint8_t period, double when, const std::string& desc,
                     std::uint8_t actions = MessageAction) {
    Task task;
    task.period = period;
    task.when = when;
    task.actions = actions;
    SetTaskText(task.description, desc);
    SetTaskText(task.soundFile, desc + ".wav");
    SetTaskText(task.message, desc);
    SetTaskText(task.fileToOpen, desc + ".txt");
    return task;
}

class TasksWindowTest : public ::testing::Test {
protected:
    static constexpr int Year = 2025, Month = 3, Day = 12;

    void SetUp() override {
        folder = FileSystemPath(DataFolder());
        std::filesystem::remove_all(folder);
        file = TaskFilePath(folder);
    }

    static double Today(int hour = 0, int minute = 0) {
        return TaskSerial(Year, Month, Day, hour, minute);
    }

    void WriteTasks(const TaskList& tasks) {
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(SaveTasks(tasks, file));
    }

    // The task store read as the program reads it at start, and the window over it; closing the
    // window writes a changed store, as the program wires it.
    TasksDialog& Open() {
        window.reset();
        store = std::make_unique<TaskStore>(file);
        store->load(Today());
        window = std::make_unique<TasksDialog>(*store, clock, ProgramFolder());
        QObject::connect(window.get(), &QDialog::finished, store.get(), &TaskStore::saveChanges);
        return *window;
    }

    // Applies the enabling rules first, as the window's timer would, and clicks only an enabled
    // button.
    void Press(QPushButton* button) {
        window->applyEnablingRules();
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        button->click();
    }

    // The texts of the day list, top to bottom.
    std::vector<std::string> Listed() const {
        std::vector<std::string> texts;
        for (int row = 0; row < window->dayList->count(); ++row)
            texts.push_back(window->dayList->item(row)->text().toStdString());
        return texts;
    }

    int SelectedRow() const {
        const auto selected = window->dayList->selectedItems();
        return selected.isEmpty() ? -1 : window->dayList->row(selected.first());
    }

    SettableClock clock{{Year, Month, Day, 17, 45, 10, 250}, 3 * 3600};
    std::filesystem::path folder;
    std::filesystem::path file;
    std::unique_ptr<TaskStore> store;
    std::unique_ptr<TasksDialog> window;
};

} // namespace tesmira::test
