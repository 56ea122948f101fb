// The task record as it lies in memory and in the task file: 2411 bytes, packed, little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tesmira {

inline constexpr std::size_t TaskTextUnits = 300;    // UTF-16 units per text field
inline constexpr std::size_t TaskTextCapacity = 299; // units before the terminating zero
inline constexpr std::size_t TaskRecordSize = 2411;  // bytes per record on disk

// A text field, kept unit for unit as stored: the units after the terminator are carried
// along unchanged, so a record read and written again is byte-identical.
using TaskText = std::array<char16_t, TaskTextUnits>;

enum TaskAction : std::uint8_t {
    ActPlay = 1,
    ActMsg = 2,
    ActOpen = 4,
    ActPowerOff = 8,
};

enum TaskPeriod : std::uint8_t {
    SpecifiedDays = 0,
    Daily = 1,
    Weekly = 2,
    Monthly = 3,
    Once = 4,
};

// Value-initialised ({}), a record is all zero: empty texts, no actions, code 0, When 0.0.
// Actions, Period and Days hold whatever byte the file held, known codes or not.
struct CALENDAR_DATA {
    TaskText PlayFile{};
    TaskText MsgText{};
    TaskText OpenFile{};
    TaskText Desc{};
    std::uint8_t Actions = 0;
    std::uint8_t Period = 0;
    std::uint8_t Days = 0; // Monday 1, Tuesday 2, ... Sunday 64
    double When = 0.0;     // day serial of the task's date and time
};

using TaskRecordBytes = std::array<std::uint8_t, TaskRecordSize>;

TaskRecordBytes EncodeTask(const CALENDAR_DATA& task);
CALENDAR_DATA DecodeTask(std::span<const std::uint8_t, TaskRecordSize> bytes);

} // namespace tesmira
