/*
 * Gives memory back to the system: free heap memory through glibc, and the pages of built-in Qt
 * resources through madvise. For the resources, the lowest and highest data addresses under a
 * folder form one span, which is dropped only if /proc/self/maps shows it inside a single private,
 * unwritable file mapping. Dropped pages are read from the file again when next touched.
 */
#include "platform/freed_memory.h"

#include <QDirIterator>
#include <QResource>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib> // tells whether the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#endif

namespace tesmira {
namespace {

#if defined(__linux__)
// Whether [begin, end) lies in one mapping of a file that this process cannot write.
bool InReadOnlyFileMapping(std::uintptr_t begin, std::uintptr_t end) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::uintptr_t start = 0;
        std::uintptr_t stop = 0;
        char dash = 0;
        std::string access;
        std::string offset;
        std::string device;
        unsigned long inode = 0;
        fields >> std::hex >> start >> dash >> stop >> access >> offset >> device >> std::dec >>
            inode;
        if (fields && start <= begin && begin < stop) {
            // Access reads like "r--p": the second letter is write, the last is p for private.
            // Inode 0 means memory with no file behind it, whose contents could not be read back.
            return end <= stop && access.size() == 4 && access[1] != 'w' && access[3] == 'p' &&
                   inode != 0;
        }
    }
    return false;
}
#endif

} // namespace

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool ReturnMappedFilePages(const void* begin, const void* end) {
#if defined(__linux__)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Rounds inwards so that only whole pages go: with 4096-byte pages, 5000 to 20000 becomes 8192
    // to 16384. A span without a whole page gives last <= first.
    const auto first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const auto last = reinterpret_cast<std::uintptr_t>(end) / page * page;
    if (last <= first || !InReadOnlyFileMapping(first, last)) {
        return false;
    }
    return madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) == 0;
#else
    (void)begin;
    (void)end;
    return false;
#endif
}

void ReturnBuiltInFilePages(const QString& folder) {
    const uchar* begin = nullptr;
    const uchar* end = nullptr;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QResource file(files.next());
        if (file.data() == nullptr) {
            continue;
        }
        begin = begin ? std::min(begin, file.data()) : file.data();
        end = std::max(end, file.data() + file.size());
    }
    if (begin) {
        ReturnMappedFilePages(begin, end);
    }
}

} // namespace tesmira
