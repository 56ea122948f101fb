/*
 * Converts a Task to and from its fixed byte record, field by field rather than by copying the
 * struct, so padding and host byte order don't matter. kTextFields drives the text part in both
 * directions, and the offsets from kActionsAt cover the rest; EncodeTask and DecodeTask must
 * change together or stored records will be misread.
 */
#include "tasks/task_record.h"

#include <bit>
#include <iterator>

namespace tesmira {

namespace {

// The record's layout: the four texts in this order, then the action bits, the periodicity and
// the weekdays as one byte each, then the time as a little-endian double.
constexpr TaskText Task::*kTextFields[] = {&Task::soundFile, &Task::message, &Task::fileToOpen,
                                           &Task::description};
constexpr std::size_t kTextBytes = kTaskTextUnits * 2;
// Four texts of 600 bytes put the actions at 2400, the period at 2401, the weekdays at 2402 and
// the time at 2403 to 2410.
constexpr std::size_t kActionsAt = std::size(kTextFields) * kTextBytes;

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

TaskRecordBytes EncodeTask(const Task& task) {
    TaskRecordBytes bytes{};
    std::uint8_t* out = bytes.data();
    for (const TaskText Task::*field : kTextFields) {
        PutText(task.*field, out);
        out += kTextBytes;
    }
    bytes[kActionsAt] = task.actions;
    bytes[kActionsAt + 1] = task.period;
    bytes[kActionsAt + 2] = task.weekdays;
    // The bits are taken unchanged, so even a NaN or out-of-range time is stored as it was.
    const auto when = std::bit_cast<std::uint64_t>(task.when);
    for (int i = 0; i < 8; ++i) {
        bytes[kActionsAt + 3 + i] = static_cast<std::uint8_t>(when >> (8 * i));
    }
    return bytes;
}

Task DecodeTask(std::span<const std::uint8_t, kTaskRecordSize> bytes) {
    Task task;
    const std::uint8_t* in = bytes.data();
    for (TaskText Task::*field : kTextFields) {
        GetText(in, task.*field);
        in += kTextBytes;
    }
    task.actions = bytes[kActionsAt];
    task.period = bytes[kActionsAt + 1];
    task.weekdays = bytes[kActionsAt + 2];
    std::uint64_t when = 0;
    for (int i = 0; i < 8; ++i) {
        // The byte is widened first because shifts of up to 56 bits don't fit an int.
        when |= std::uint64_t{bytes[kActionsAt + 3 + i]} << (8 * i);
    }
    task.when = std::bit_cast<double>(when);
    return task;
}

} // namespace tesmira
