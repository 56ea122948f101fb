// What the heap freed goes back to the system, though a block still in use lies above it; the
// pages of a read-only file mapping do too, and nothing else is given back.
#include "platform/freed_memory.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tesmira {
namespace {

// Resident memory of this process of a kind ("RssAnon:", "RssFile:"), in kB.
long residentKb(const std::string& kind) {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == kind) {
            status >> kb;
            return kb;
        }
        status.ignore(1 << 10, '\n');
    }
    return -1;
}

TEST(FreedMemory, GoesBackToTheSystem) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the C library's own heap only";
#else
    // Small blocks come from the heap, not from a mapping of their own; the last one, kept,
    // stops the heap from shrinking by itself.
    constexpr int kBlocks = 8192;
    constexpr size_t kBlockSize = 4096;
    std::vector<char*> blocks;
    for (int i = 0; i < kBlocks; ++i) {
        blocks.push_back(static_cast<char*>(std::malloc(kBlockSize)));
        std::memset(blocks.back(), 1, kBlockSize);
    }
    for (int i = 0; i + 1 < kBlocks; ++i) {
        std::free(blocks[i]);
    }
    const long freed = residentKb("RssAnon:");
    ReturnFreedMemory();
    const long returned = residentKb("RssAnon:");
    std::free(blocks.back());
    ASSERT_GT(freed, 0);
    EXPECT_LT(returned, freed - 16 * 1024) << freed << " kB before, " << returned << " kB after";
#endif
}

#if defined(__linux__)
TEST(FreedMemory, OnlyReadOnlyFilePagesGoBackAndReadTheSameAfter) {
    constexpr size_t kSize = 4 << 20;
    std::vector<char> pattern(kSize);
    for (size_t i = 0; i < kSize; ++i) {
        pattern[i] = static_cast<char>(i * 7 + i / 4096);
    }
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.write(pattern.data(), kSize), static_cast<qint64>(kSize));
    ASSERT_TRUE(file.flush());

    struct Case {
        const char* what;
        int protection; // 0: the heap
        bool returned;
    };
    for (const Case c :
         {Case{"read-only file mapping", PROT_READ, true},
          Case{"writable file mapping", PROT_READ | PROT_WRITE, false}, Case{"heap", 0, false}}) {
        SCOPED_TRACE(c.what);
        std::vector<char> heap;
        char* bytes = nullptr;
        if (c.protection == 0) {
            heap = pattern;
            bytes = heap.data();
        } else {
            void* mapped = mmap(nullptr, kSize, c.protection, MAP_PRIVATE, file.handle(), 0);
            ASSERT_NE(mapped, MAP_FAILED);
            bytes = static_cast<char*>(mapped);
        }
        ASSERT_EQ(std::memcmp(bytes, pattern.data(), kSize), 0); // every page read, so resident
        // A file in a tmpfs counts as shared memory.
        const auto fileKb = [] { return residentKb("RssFile:") + residentKb("RssShmem:"); };
        const long before = fileKb();
        EXPECT_EQ(ReturnMappedFilePages(bytes + 100, bytes + kSize), c.returned);
        const long after = fileKb();
        if (c.returned) {
            EXPECT_LT(after, before - 3 * 1024) << before << " kB before, " << after << " after";
        }
        EXPECT_EQ(std::memcmp(bytes, pattern.data(), kSize), 0);
        if (c.protection != 0) {
            munmap(bytes, kSize);
        }
    }
}
#endif

} // namespace
} // namespace tesmira
