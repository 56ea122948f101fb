// Writes the seed task files of the task-file fuzzer into the folder given as the argument.
#include "tasks/task_date.h"
#include "tasks/task_file.h"
#include "tasks/task_text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using namespace tesmira;

Task MakeTask(TaskPeriod period, std::uint8_t actions, double when, const char* message) {
    Task task{};
    task.period = period;
    task.actions = actions;
    task.when = when;
    SetTaskText(task.message, message);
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

    Task daily = MakeTask(Daily, PlaySoundAction | MessageAction, TaskSerial(2024, 3, 1, 7, 30),
                          "Подъём \xF0\x9F\x94\x94"); // a surrogate pair in the text
    SetTaskText(daily.soundFile, "/usr/share/sounds/gong.wav");
    SetTaskText(daily.description, "Утро");

    Task weekdays = MakeTask(SpecifiedDays, OpenAction, TaskSerial(2024, 1, 8, 9, 0), "");
    weekdays.weekdays = 1 | 2 | 4 | 8 | 16;
    SetTaskText(weekdays.fileToOpen, "https://example.org/");
    // A shorter text over a longer one leaves the older units after the terminator.
    SetTaskText(weekdays.description, "Работа: открыть почту и план");
    SetTaskText(weekdays.description, "Работа");

    const Task weekly = MakeTask(Weekly, MessageAction, TaskSerial(2023, 11, 5, 18, 0), "Уборка");
    const Task monthly = MakeTask(Monthly, MessageAction, TaskSerial(2020, 1, 31, 12, 0), "Счета");
    const Task expired = MakeTask(Once, MessageAction, TaskSerial(2001, 5, 9, 8, 15), "Прошло");
    const Task upcoming = MakeTask(Once, MessageAction | PowerOffAction,
                                   TaskSerial(2031, 12, 31, 23, 59), "Новый год");
    Task full = MakeTask(Daily, MessageAction, TaskSerial(1899, 12, 29, 6, 0), "");
    for (char16_t& unit : full.message) {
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
