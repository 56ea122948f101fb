/*
 * Exercises loading, purging, changing and saving the task list against real files in scratch
 * folders. A typical test writes raw or encoded records, calls LoadTasks with a fixed current
 * date, and then compares the list, the result flags and the bytes on disk. Raw records with
 * arbitrary content show that nothing in a record gets lost or normalised on the way through.
 * Failed writes are provoked with a file size limit or with a folder standing where the file
 * should go, and the old content must survive them.
 */
#include "tasks/task_date.h"
#include "tasks/task_file.h"
#include "tasks/task_text.h"

#include "task_fixtures.h"

#include <gtest/gtest.h>

#include <bit>
#include <csignal>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace tesmira {
namespace {

using test::Bytes;
using test::NoisyRecord;
using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

// A fixed date keeps the purge results independent of the clock.
const double Today = TaskSerial(2024, 6, 15);

void Append(Bytes& file, const Bytes& record) {
    file.insert(file.end(), record.begin(), record.end());
}

// Records of every periodicity code that the purge keeps: repeating ones with arbitrary When bits
// (NaN and infinities included), one-time and unknown codes dated within the last 366 days.
Bytes NoisyFile(std::size_t count, unsigned seed) {
    // Both generators start from the caller's seed, so a given count and seed produce the same
    // file in each run.
    std::mt19937 random(seed);
    std::mt19937_64 random64(seed);
    // 5 and 200 are codes without a meaning. Cycling through the seven entries means that 14
    // records hold each code twice.
    const std::uint8_t periods[] = {SpecifiedDays, Daily, Weekly, Monthly, Once, 5, 200};
    Bytes file;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t period = periods[i % std::size(periods)];
        // The comparison relies on the repeating codes being numbered up to Monthly. The other
        // codes get a date from 366 days before Today to just under 134 days after it, so the
        // purge leaves them alone.
        const double when = period <= Monthly ? std::bit_cast<double>(random64())
                                              : Today - 366.0 + (random() % 500000) / 1000.0;
        Append(file, NoisyRecord(random, period, when));
    }
    return file;
}

Task Named(const std::string& desc, std::uint8_t period, double when) {
    Task task;
    SetTaskText(task.description, desc);
    task.period = period;
    task.when = when;
    return task;
}

// Runs `write` with files limited to `bytes`, as on a full disk (the limit holds for root too).
// False, without running it, on Windows, which has no such limit.
template <class Write> bool UnderFileSizeLimit(std::uintmax_t bytes, Write write) {
#ifdef _WIN32
    static_cast<void>(bytes);
    static_cast<void>(write);
    return false;
#else
    rlimit saved{};
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write crosses the limit. Ignored, it lets the
    // write fail with an error that the code under test can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowering just the soft limit allows it to be raised again afterwards without special rights.
    small.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds for the whole process, so the callback should do no more than the call under
    // test and leave the checks until afterwards.
    write();
    // The limit is lifted before the signal handler returns, so no write can meet the small limit
    // with the default action in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return true;
#endif
}

constexpr const char* NoFullDisk = "no file size limit on Windows to stand in for a full disk";

// Joins the encoded records with no header or separator. Tests also use it to compare two task
// lists through their encoded bytes.
Bytes FileOf(const TaskList& tasks) {
    Bytes file;
    for (const Task& task : tasks) {
        const TaskRecordBytes bytes = EncodeTask(task);
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    return file;
}

TEST(TaskFile, LoadThenSaveReproducesTheFileByteForByte) {
    ScratchFolder folder;
    const auto file = TaskFilePath(folder.path());
    const Bytes original = NoisyFile(14, 1);
    WriteBytes(file, original);

    TaskList tasks;
    const TaskLoadResult loaded = LoadTasks(tasks, file, Today);
    EXPECT_TRUE(loaded.read);
    EXPECT_EQ(loaded.purged, 0u);
    // With nothing purged, loading has no reason to write the file.
    EXPECT_FALSE(loaded.rewritten);
    ASSERT_EQ(tasks.size(), 14u);

    ASSERT_TRUE(SaveTasks(tasks, file));
    EXPECT_EQ(ReadBytes(file), original);
    // The single name shows that saving leaves no temporary file behind.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Tesmira.Data"});
}

TEST(TaskFile, TrailingPartialRecordIsIgnoredAndDroppedOnSave) {
    ScratchFolder folder;
    const auto file = TaskFilePath(folder.path());
    Bytes original = NoisyFile(3, 2);
    const Bytes whole = original;
    // This adds 100 bytes after the three whole records, too few for a fourth.
    original.resize(3 * kTaskRecordSize + 100, 0x5A);
    WriteBytes(file, original);

    TaskList tasks;
    LoadTasks(tasks, file, Today);
    EXPECT_EQ(tasks.size(), 3u);
    ASSERT_TRUE(SaveTasks(tasks, file));
    // Three records of 2411 bytes make 7233. The literal also pins the record size, which a
    // comparison through the constant would not.
    EXPECT_EQ(ReadBytes(file).size(), 7233u);
    EXPECT_EQ(ReadBytes(file), whole);
}

TEST(TaskFile, HostileFilesLoadWithoutLosingValidTasks) {
    const Bytes valid = FileOf({Named("первое", Daily, Today), Named("второе", Weekly, Today)});
    Bytes unterminated(kTaskRecordSize, 0xFF); // texts without terminators, code 255, When NaN
    // Two valid tasks, one record of 0xFF bytes and one noisy record give the count of 4 expected
    // below.
    Bytes mixed = valid;
    Append(mixed, unterminated);
    Append(mixed, NoisyFile(1, 3));

    struct Case {
        const char* what;
        Bytes file;
        std::size_t count;
    } cases[] = {
        {"empty file", {}, 0},
        {"one byte short of a record", Bytes(kTaskRecordSize - 1, 0xAB), 0},
        {"many records", NoisyFile(3000, 4), 3000},
        {"valid tasks among damaged ones", mixed, 4},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const auto file = TaskFilePath(folder.path());
        WriteBytes(file, c.file);
        // The stale entry must disappear even when the file is empty, since a successful load
        // replaces the list and does not add to it.
        TaskList tasks = {Named("stale", Daily, 0)};
        EXPECT_TRUE(LoadTasks(tasks, file, Today).read) << c.what;
        ASSERT_EQ(tasks.size(), c.count) << c.what;
        ASSERT_TRUE(SaveTasks(tasks, file)) << c.what;
        // Only whole records are expected back, so a file one byte short of a record is saved as
        // an empty one.
        const Bytes whole(c.file.begin(), c.file.begin() + c.count * kTaskRecordSize);
        EXPECT_EQ(ReadBytes(file), whole) << c.what;
    }

    ScratchFolder folder;
    WriteBytes(folder / "Tesmira.Data", mixed);
    TaskList tasks;
    LoadTasks(tasks, folder / "Tesmira.Data", Today);
    ASSERT_EQ(tasks.size(), 4u);
    EXPECT_EQ(TaskTextToUtf8(tasks[0].description), "первое");
    EXPECT_EQ(TaskTextToUtf8(tasks[1].description), "второе");
    // A field without a terminator must end at its own 300 units and not run on into the next
    // field. U+FFFF takes three bytes in UTF-8, which gives 900.
    EXPECT_EQ(TaskTextToUtf8(tasks[2].description).size(), 300u * 3); // 300 units of U+FFFF
}

TEST(TaskFile, FileThatCannotBeReadLeavesTheListAsItWas) {
    ScratchFolder folder;
    // A folder with the file's name covers a path that exists but cannot be read as a file.
    std::filesystem::create_directory(folder / "Tesmira.Data");
    for (const auto& file : {folder / "missing", folder / "Tesmira.Data"}) {
        TaskList tasks = {Named("kept", Once, 0)};
        const TaskLoadResult loaded = LoadTasks(tasks, file, Today);
        EXPECT_FALSE(loaded.read) << file;
        ASSERT_EQ(tasks.size(), 1u) << file;
        EXPECT_EQ(TaskTextToUtf8(tasks[0].description), "kept");
    }
    // A failed load must not create the file it was looking for.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(TaskFile, PurgeRemovesOneTimeTasksOlderThan366DaysAndRewritesAtOnce) {
    ScratchFolder folder;
    const auto file = TaskFilePath(folder.path());
    // The entries lie on both sides of the limit: 366 days old is kept, while 367 days old is
    // purged even with a time of 10:00. The unknown code 9 is purged by age like a one-time task,
    // whereas the repeating tasks stay however old they are.
    const TaskList stored = {
        Named("once, 366 days ago", Once, Today - 366),
        Named("once, 367 days ago at 10:00", Once, Today - 367 + 10.0 / 24),
        Named("specified days, years ago", SpecifiedDays, Today - 5000),
        Named("code 9, 400 days ago", 9, Today - 400),
        Named("daily, years ago", Daily, Today - 5000),
        Named("weekly, years ago", Weekly, Today - 5000),
        Named("monthly, years ago", Monthly, Today - 5000),
        Named("once, 366 days ago at 23:59", Once, Today - 366 + 1439.0 / 1440),
        Named("once, 20 years ago", Once, Today - 7300),
    };
    WriteBytes(file, FileOf(stored));

    TaskList tasks;
    const TaskLoadResult loaded = LoadTasks(tasks, file, Today);
    EXPECT_EQ(loaded.purged, 3u);
    EXPECT_TRUE(loaded.rewritten);
    // Entries 1, 3 and 8 are gone, and the rest must keep their order both in memory and in the
    // file.
    const TaskList kept = {stored[0], stored[2], stored[4], stored[5], stored[6], stored[7]};
    EXPECT_EQ(FileOf(tasks), FileOf(kept));
    EXPECT_EQ(ReadBytes(file), FileOf(kept));
}

TEST(TaskFile, PurgedListStaysInMemoryWhenTheRewriteFails) {
    ScratchFolder folder;
    const auto file = TaskFilePath(folder.path());
    const Bytes original = FileOf({Named("old", Once, Today - 400), Named("new", Once, Today)});
    WriteBytes(file, original);
    TaskList tasks;
    TaskLoadResult loaded;
    // 100 bytes are less than one record, so writing back the single remaining task has to fail,
    // while reading is not affected by the limit.
    if (!UnderFileSizeLimit(100, [&] { loaded = LoadTasks(tasks, file, Today); })) {
        GTEST_SKIP() << NoFullDisk;
    }
    EXPECT_TRUE(loaded.read);
    EXPECT_EQ(loaded.purged, 1u);
    EXPECT_FALSE(loaded.rewritten);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(TaskTextToUtf8(tasks[0].description), "new");
    // The file still holds the old task, so list and file differ until a later save succeeds.
    EXPECT_EQ(ReadBytes(file), original);
}

TEST(TaskFile, DeleteTaskClosesTheGapAndIgnoresIndicesOutOfRange) {
    TaskList tasks = {Named("a", Daily, 0), Named("b", Daily, 0), Named("c", Daily, 0)};
    // The extreme values would expose an index check that does arithmetic which can overflow.
    for (std::ptrdiff_t index : {std::ptrdiff_t{-1}, std::ptrdiff_t{3}, PTRDIFF_MAX, PTRDIFF_MIN}) {
        EXPECT_FALSE(DeleteTask(tasks, index)) << index;
        EXPECT_EQ(tasks.size(), 3u);
    }
    EXPECT_TRUE(DeleteTask(tasks, 1));
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(TaskTextToUtf8(tasks[0].description), "a");
    EXPECT_EQ(TaskTextToUtf8(tasks[1].description), "c");
}

TEST(TaskFile, AppendedTaskIsAllZero) {
    TaskList tasks = {Named("a", Weekly, 45000)};
    // The returned value is the index of the new task, not the new size.
    EXPECT_EQ(AppendTask(tasks), 1u);
    const TaskRecordBytes bytes = EncodeTask(tasks[1]);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(TaskFile, EmptyListSavesAnEmptyFile) {
    ScratchFolder folder;
    const auto file = TaskFilePath(folder.path());
    // Starting with two records shows that saving an empty list really discards the old content.
    WriteBytes(file, NoisyFile(2, 5));
    ASSERT_TRUE(SaveTasks({}, file));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

TEST(TaskFile, SaveThatFailsMidwayLeavesTheOldFileIntact) {
    ScratchFolder folder;
    const auto file = TaskFilePath(folder.path());
    const Bytes original = NoisyFile(2, 6);
    WriteBytes(file, original);
    TaskList tasks;
    LoadTasks(tasks, file, Today);
    // Two loaded tasks and five more make seven records, so the limit of three below is met
    // partway through the write.
    for (int i = 0; i < 5; ++i) {
        tasks.push_back(Named("more", Daily, Today));
    }

    // Starting from true means that the check below passes only if SaveTasks ran and returned
    // false.
    bool saved = true;
    if (!UnderFileSizeLimit(3 * kTaskRecordSize, [&] { saved = SaveTasks(tasks, file); })) {
        GTEST_SKIP() << NoFullDisk;
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(file), original);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Tesmira.Data"});
}

TEST(TaskFile, SaveThatCannotReplaceTheFileReportsFailure) {
    ScratchFolder folder;
    const auto blocked = folder / "Tesmira.Data";
    std::filesystem::create_directory(blocked);
    // The file inside keeps the folder from being empty, as an empty one could be removed or
    // replaced more easily.
    WriteBytes(blocked / "inside", {1, 2, 3});
    const TaskList tasks = {Named("a", Daily, Today)};
    EXPECT_FALSE(SaveTasks(tasks, blocked));
    EXPECT_EQ(ReadBytes(blocked / "inside"), (Bytes{1, 2, 3}));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Tesmira.Data"});

    const auto missingFolder = folder / "no such folder";
    // Saving must report a missing folder as a failure and not create it.
    EXPECT_FALSE(SaveTasks(tasks, TaskFilePath(missingFolder)));
    EXPECT_FALSE(std::filesystem::exists(missingFolder));
}

} // namespace
} // namespace tesmira
