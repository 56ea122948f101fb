// Writes the seed task files of the task-file fuzzer into the folder given as the argument.
#include "tasks/task_date.h"
#include "tasks/task_file.h"
#include "tasks/task_text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using namespace tesmira;

CALENDAR_DATA Task(TaskPeriod period, std::uint8_t actions, double when, const char* message) {
    CALENDAR_DATA task{};
    task.Period = period;
    task.Actions = actions;
    task.When = when;
    SetTaskText(task.MsgText, message);
    return task;
}

bool Save(const std::filesystem::path& folder, const char* name, const TaskList& tasks) {
    return SaveTasks(tasks, folder / name);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_task_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];

    CALENDAR_DATA daily = Task(Daily, ActPlay | ActMsg, TaskSerial(2024, 3, 1, 7, 30),
                               "Подъём \xF0\x9F\x94\x94"); // a surrogate pair in the text
    SetTaskText(daily.PlayFile, "/usr/share/sounds/gong.wav");
    SetTaskText(daily.Desc, "Утро");

    CALENDAR_DATA weekdays = Task(SpecifiedDays, ActOpen, TaskSerial(2024, 1, 8, 9, 0), "");
    weekdays.Days = 1 | 2 | 4 | 8 | 16;
    SetTaskText(weekdays.OpenFile, "https://example.org/");
    // A shorter text over a longer one leaves the older units after the terminator.
    SetTaskText(weekdays.Desc, "Работа: открыть почту и план");
    SetTaskText(weekdays.Desc, "Работа");

    const CALENDAR_DATA weekly = Task(Weekly, ActMsg, TaskSerial(2023, 11, 5, 18, 0), "Уборка");
    const CALENDAR_DATA monthly = Task(Monthly, ActMsg, TaskSerial(2020, 1, 31, 12, 0), "Счета");
    const CALENDAR_DATA expired = Task(Once, ActMsg, TaskSerial(2001, 5, 9, 8, 15), "Прошло");
    const CALENDAR_DATA upcoming =
        Task(Once, ActMsg | ActPowerOff, TaskSerial(2031, 12, 31, 23, 59), "Новый год");
    CALENDAR_DATA full = Task(Daily, ActMsg, TaskSerial(1899, 12, 29, 6, 0), "");
    for (char16_t& unit : full.MsgText) {
        unit = u'Ж'; // no terminator: the whole field is text
    }

    const bool saved =
        Save(folder, "one_daily", {daily}) && Save(folder, "mixed", {weekdays, weekly, monthly}) &&
        Save(folder, "purged", {expired, upcoming}) && Save(folder, "unterminated", {full});
    // A whole record followed by a partial one, which the reader ignores.
    std::ofstream partial(folder / "partial_tail", std::ios::binary | std::ios::trunc);
    const TaskRecordBytes bytes = EncodeTask(daily);
    partial.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    partial.write(reinterpret_cast<const char*>(bytes.data()), 100);
    std::ofstream empty(folder / "empty", std::ios::binary | std::ios::trunc);
    if (!saved || !partial.flush() || !empty) {
        std::fprintf(stderr, "fuzz_task_seeds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
