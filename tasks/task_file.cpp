#include "tasks/task_file.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>

namespace tesmira {

namespace {

// A name beside `file` that no other save (of this or another process) is using.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    std::filesystem::path temp = file;
    temp += ".~" + std::to_string(now) + "-" + std::to_string(counter++);
    return temp;
}

bool WriteRecords(const TaskList& tasks, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const Task& task : tasks) {
        if (!out) {
            break;
        }
        const TaskRecordBytes bytes = EncodeTask(task);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    out.flush();
    const bool written = static_cast<bool>(out);
    out.close();
    return written && !out.fail();
}

} // namespace

std::filesystem::path TaskFilePath(const std::filesystem::path& dataFolder) {
    return dataFolder / kTaskFileName;
}

TaskLoadResult LoadTasks(TaskList& tasks, const std::filesystem::path& file, double today) {
    TaskLoadResult result;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return result;
    }
    TaskList loaded;
    TaskRecordBytes bytes;
    while (in.read(reinterpret_cast<char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()))) {
        loaded.push_back(DecodeTask(bytes));
    }
    // A read error (not the end of the file) would leave the tail unread; rewriting the file
    // after a purge would then lose it, so such a file counts as unreadable.
    if (in.bad()) {
        return result;
    }
    // Windows cannot replace a file that is still open.
    in.close();
    tasks = std::move(loaded);
    result.read = true;
    result.purged = PurgeExpiredTasks(tasks, today);
    if (result.purged > 0) {
        result.rewritten = SaveTasks(tasks, file);
    }
    return result;
}

bool SaveTasks(const TaskList& tasks, const std::filesystem::path& file) {
    const std::filesystem::path temp = TemporaryBeside(file);
    std::error_code error;
    if (!WriteRecords(tasks, temp)) {
        std::filesystem::remove(temp, error);
        return false;
    }
    std::filesystem::rename(temp, file, error);
    if (error) {
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}

} // namespace tesmira
