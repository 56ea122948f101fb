// Any bytes as a task file. The reader must not crash nor read past a record or a text field, and
// what it accepts must come back unchanged: every whole record re-encodes to its own bytes, and
// LoadTasks -> SaveTasks -> LoadTasks gives the same records.
#include "fuzz/fuzz_support.h"
#include "tasks/occurs_on.h"
#include "tasks/task_date.h"
#include "tasks/task_file.h"
#include "tasks/task_runner.h"
#include "tasks/task_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace tesmira;
using Bytes = std::vector<std::uint8_t>;

// A fixed day instead of the clock, so that the same input purges the same tasks on every run.
const double Today = TaskSerial(2025, 6, 15);

void WriteBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Flushing first brings out errors of the buffered write, which would otherwise show only when
    // the stream closes.
    Require(static_cast<bool>(out.flush()), "the scratch file is written");
}

Bytes ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes Encoded(const TaskList& tasks) {
    Bytes bytes;
    for (const Task& task : tasks) {
        const TaskRecordBytes record = EncodeTask(task);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// A field with a terminator and only paired surrogates before it.
bool IsWellFormed(const TaskText& field) {
    const auto end = std::find(field.begin(), field.end(), u'\0');
    if (end == field.end()) {
        return false;
    }
    for (auto it = field.begin(); it != end; ++it) {
        // A high unit followed by a low one is stepped over as a pair: D83D DD14 passes, D83D
        // alone does not. The test against end keeps a high unit right before the terminator from
        // pairing with what follows it.
        if (*it >= 0xD800 && *it <= 0xDBFF && it + 1 != end && it[1] >= 0xDC00 && it[1] <= 0xDFFF) {
            ++it;
        } else if (IsSurrogate(*it)) {
            return false;
        }
    }
    return true;
}

// The field's text read and stored again. Each field is copied into an allocation of its own so
// that a read or write past it is caught.
void CheckText(const TaskText& stored) {
    const auto field = std::make_unique<TaskText>(stored);
    const std::string utf8 = TaskTextToUtf8(*field);
    // Starts as a copy of the stored field, not empty, so that the units after the terminator can
    // be compared at the end.
    const auto again = std::make_unique<TaskText>(stored);
    SetTaskText(*again, utf8);
    const std::string back = TaskTextToUtf8(*again);
    const bool terminated = std::find(stored.begin(), stored.end(), u'\0') != stored.end();
    // Text that fills the whole field leaves no room for a terminator, so storing it must cut it
    // and only a beginning comes back.
    Require(terminated ? back == utf8 : utf8.starts_with(back),
            "a field's text stores and reads back (cut only when it had no terminator)");
    // A lone surrogate has no valid UTF-8 form, so a field with one is not expected to come back
    // unit for unit.
    if (IsWellFormed(stored)) {
        Require(*again == stored, "a well-formed field stored again is unchanged");
    }
    const auto end = std::find(again->begin(), again->end(), u'\0');
    Require(end != again->end(), "a stored text is terminated");
    // Compares the same positions in both fields: with the terminator at index 2, from index 3 on.
    // The terminator must have been found first, or end + 1 would lie past the field.
    Require(std::equal(end + 1, again->end(), stored.begin() + (end + 1 - again->begin())),
            "storing a text keeps the units after its terminator");
}

void CheckStamp(double serial) {
    const auto stamp = TaskDateTime(serial);
    if (!stamp) {
        return;
    }
    Require(stamp->year >= 1 && stamp->year <= 9999 && stamp->month >= 1 && stamp->month <= 12 &&
                stamp->day >= 1 && stamp->day <= 31 && TaskWeekday(*stamp) >= 0 &&
                TaskWeekday(*stamp) <= 6 && stamp->hour >= 0 && stamp->hour <= 23 &&
                stamp->minute >= 0 && stamp->minute <= 59,
            "a stamp's fields lie in their ranges");
    // Negative serials count their fraction forward from the day's start, so compare magnitudes.
    const double rebuilt =
        TaskSerial(stamp->year, stamp->month, stamp->day, stamp->hour, stamp->minute);
    // The stamp has no seconds, so it may be off by less than a minute, 1/1440 of a day: 7:30:59
    // named as 7:30 differs by 59/86400. The 1e-6 allows for rounding.
    Require(std::abs(std::abs(rebuilt) - std::abs(serial)) < 1.0 / 1440 + 1e-6,
            "a stamp names the serial's minute");
}

// Needs kTaskRecordSize readable bytes at the pointer. They are copied into a block of exactly
// that size, because in the input the next record could follow and hide a read past the end.
void CheckRecord(const std::uint8_t* at) {
    const auto bytes = std::make_unique<TaskRecordBytes>();
    std::memcpy(bytes->data(), at, kTaskRecordSize);
    const Task task = DecodeTask(*bytes);
    Require(EncodeTask(task) == *bytes, "a record re-encodes to its own bytes");
    for (const TaskText* field :
         {&task.soundFile, &task.message, &task.fileToOpen, &task.description}) {
        CheckText(*field);
    }
    CheckStamp(task.when);
    const auto actions = ActionsInOrder(task.actions);
    // Only the low four bits count as actions: 0x35 masks to 5, which has two bits set, so two
    // actions are expected.
    Require(actions.size() == static_cast<std::size_t>(std::popcount(task.actions & 0x0Fu)) &&
                std::is_sorted(actions.begin(), actions.end()),
            "actions come once each, in bit order");
    // The results are not looked at; the calls only must not crash. The task's time comes from raw
    // bytes, so the days made from it can be huge, infinite or NaN.
    for (double day : {Today, std::floor(task.when), std::floor(task.when) - 7.0}) {
        OccursOn(task, day);
        IsTaskDue(task, TaskTick{.hour = 10, .minute = 30, .today = day});
    }
}

// Compares encoded bytes rather than fields, since a time that is NaN would not equal itself.
bool SameRecords(const TaskList& a, const TaskList& b) {
    return Encoded(a) == Encoded(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TaskList decoded;
    // Stops before a partial record at the end, so an input shorter than one record gives an empty
    // list.
    for (std::size_t at = 0; at + kTaskRecordSize <= size; at += kTaskRecordSize) {
        CheckRecord(data + at);
        decoded.push_back(
            DecodeTask(std::span<const std::uint8_t, kTaskRecordSize>(data + at, kTaskRecordSize)));
    }
    TaskList expected = decoded;
    // Purging the decoded list in memory gives the result that LoadTasks must reach from the file,
    // with the same day.
    const std::size_t expired = PurgeExpiredTasks(expected, Today);

    const std::filesystem::path file = WorkFolder() / kTaskFileName;
    WriteBytes(file, data, size);
    // Starts with one task already in the list, so a reader that appended instead of replacing
    // would fail the comparison below.
    TaskList loaded(1);
    const TaskLoadResult first = LoadTasks(loaded, file, Today);
    Require(first.read, "any file that opens is read");
    Require(first.purged == expired && SameRecords(loaded, expected),
            "the reader keeps every whole record that has not expired, in order");
    Require(first.rewritten == (expired > 0), "a purged list is saved at once, else nothing is");
    const Bytes onDisk = ReadBytes(file);
    // With nothing expired the file keeps every byte, a partial record at its end included. After
    // a purge it holds only the whole records that remain.
    Require(expired > 0 ? onDisk == Encoded(loaded) : onDisk == Bytes(data, data + size),
            "the file holds the purged list, or is untouched");

    const std::filesystem::path copy = WorkFolder() / "copy";
    Require(SaveTasks(loaded, copy), "the list saves");
    Require(ReadBytes(copy) == Encoded(loaded), "a saved file is the records back to back");
    TaskList reloaded;
    const TaskLoadResult second = LoadTasks(reloaded, copy, Today);
    // The day is the same as in the first load, so a list already purged must lose nothing more
    // and cause no second save.
    Require(second.read && second.purged == 0 && !second.rewritten && SameRecords(reloaded, loaded),
            "a saved list loads as the same records");
    return 0;
}
