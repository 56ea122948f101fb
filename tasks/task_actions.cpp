/*
 * Binds each action bit to its Task text member; row positions must match kSoundRow to
 * kPowerOffRow, and ActionsInOrder follows them.
 */
#include "tasks/task_actions.h"

namespace tesmira {

const std::array<TaskActionRow, kTaskActionCount> kTaskActions{{
    {PlaySoundAction, &Task::soundFile, "Проиграть звук", FilePick::Sound},
    {MessageAction, &Task::message, "Выдать сообщение", FilePick::None},
    {OpenAction, &Task::fileToOpen, "Открыть файл", FilePick::AnyFile},
    {PowerOffAction, nullptr, "Выключить компьютер", FilePick::None},
}};

} // namespace tesmira
