#include "tasks/task_record.h"

#include <bit>

namespace tesmira {

namespace {

constexpr std::size_t TextBytes = TaskTextUnits * 2;
constexpr std::size_t ActionsAt = 4 * TextBytes;

void PutText(const TaskText& field, std::uint8_t* out) {
    for (char16_t unit : field) {
        *out++ = static_cast<std::uint8_t>(unit & 0xFF);
        *out++ = static_cast<std::uint8_t>(unit >> 8);
    }
}

void GetText(const std::uint8_t* in, TaskText& field) {
    for (char16_t& unit : field) {
        unit = static_cast<char16_t>(in[0] | (in[1] << 8));
        in += 2;
    }
}

} // namespace

TaskRecordBytes EncodeTask(const CALENDAR_DATA& task) {
    TaskRecordBytes bytes{};
    PutText(task.PlayFile, bytes.data());
    PutText(task.MsgText, bytes.data() + TextBytes);
    PutText(task.OpenFile, bytes.data() + 2 * TextBytes);
    PutText(task.Desc, bytes.data() + 3 * TextBytes);
    bytes[ActionsAt] = task.Actions;
    bytes[ActionsAt + 1] = task.Period;
    bytes[ActionsAt + 2] = task.Days;
    const auto when = std::bit_cast<std::uint64_t>(task.When);
    for (int i = 0; i < 8; ++i) {
        bytes[ActionsAt + 3 + i] = static_cast<std::uint8_t>(when >> (8 * i));
    }
    return bytes;
}

CALENDAR_DATA DecodeTask(std::span<const std::uint8_t, TaskRecordSize> bytes) {
    CALENDAR_DATA task;
    GetText(bytes.data(), task.PlayFile);
    GetText(bytes.data() + TextBytes, task.MsgText);
    GetText(bytes.data() + 2 * TextBytes, task.OpenFile);
    GetText(bytes.data() + 3 * TextBytes, task.Desc);
    task.Actions = bytes[ActionsAt];
    task.Period = bytes[ActionsAt + 1];
    task.Days = bytes[ActionsAt + 2];
    std::uint64_t when = 0;
    for (int i = 0; i < 8; ++i) {
        when |= std::uint64_t{bytes[ActionsAt + 3 + i]} << (8 * i);
    }
    task.When = std::bit_cast<double>(when);
    return task;
}

} // namespace tesmira
