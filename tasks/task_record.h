// The task record as it lies in memory and in the task file: 2411 bytes, packed, little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tesmira {

inline constexpr std::size_t kTaskTextUnits = 300;    // UTF-16 units per text field
inline constexpr std::size_t kTaskTextCapacity = 299; // units before the terminating zero
inline constexpr std::size_t kTaskRecordSize = 2411;  // bytes per record on disk

// A text field, kept unit for unit as stored: the units after the terminator are carried
// along unchanged, so a record read and written again is byte-identical.
using TaskText = std::array<char16_t, kTaskTextUnits>;

enum TaskAction : std::uint8_t {
    PlaySoundAction = 1,
    MessageAction = 2,
    OpenAction = 4,
    PowerOffAction = 8,
};

enum TaskPeriod : std::uint8_t {
    SpecifiedDays = 0,
    Daily = 1,
    Weekly = 2,
    Monthly = 3,
    Once = 4,
};

// Value-initialised ({}), a record is all zero: empty texts, no actions, code 0, time 0.0. The
// action bits, the periodicity and the weekdays hold whatever byte the file held, known codes or
// not. The fields are stored in this order (task_record.cpp).
struct Task {
    TaskText soundFile{};
    TaskText message{};
    TaskText fileToOpen{};
    TaskText description{};
    std::uint8_t actions = 0;  // TaskAction bits
    std::uint8_t period = 0;   // TaskPeriod
    std::uint8_t weekdays = 0; // of SpecifiedDays: Monday 1, Tuesday 2, ... Sunday 64
    double when = 0.0;         // day serial of the task's date and time
};

using TaskRecordBytes = std::array<std::uint8_t, kTaskRecordSize>;

TaskRecordBytes EncodeTask(const Task& task);
Task DecodeTask(std::span<const std::uint8_t, kTaskRecordSize> bytes);

} // namespace tesmira
