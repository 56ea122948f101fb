// A tasks window on a clock standing at Wednesday 2025-03-12 17:45:10, over the task file of the
// test's temporary data folder, which each test starts without.
#pragma once

#include "core/clock.h"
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

inline CALENDAR_DATA MakeTask(std::uint8_t period, double when, const std::string& desc,
                              std::uint8_t actions = ActMsg) {
    CALENDAR_DATA task;
    task.Period = period;
    task.When = when;
    task.Actions = actions;
    SetTaskText(task.Desc, desc);
    SetTaskText(task.PlayFile, desc + ".wav");
    SetTaskText(task.MsgText, desc);
    SetTaskText(task.OpenFile, desc + ".txt");
    return task;
}

class TasksWindowTest : public ::testing::Test {
protected:
    static constexpr int Year = 2025, Month = 3, Day = 12;

    void SetUp() override {
        folder = std::filesystem::path(QFile::encodeName(DataFolder()).toStdString());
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

    TfrmUserEvents& Open() {
        window = std::make_unique<TfrmUserEvents>(clock);
        return *window;
    }

    // Applies the enabling rules first, as the window's timer would, and clicks only an enabled
    // button.
    void Press(QPushButton* button) {
        window->TimerTimer();
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        button->click();
    }

    // The texts of the day list, top to bottom.
    std::vector<std::string> Listed() const {
        std::vector<std::string> texts;
        for (int row = 0; row < window->lbActions->count(); ++row)
            texts.push_back(window->lbActions->item(row)->text().toStdString());
        return texts;
    }

    int SelectedRow() const {
        const auto selected = window->lbActions->selectedItems();
        return selected.isEmpty() ? -1 : window->lbActions->row(selected.first());
    }

    SettableClock clock{{Year, Month, Day, 17, 45, 10, 250}, 3 * 3600};
    std::filesystem::path folder;
    std::filesystem::path file;
    std::unique_ptr<TfrmUserEvents> window;
};

} // namespace tesmira::test
