// What the heap freed goes back to the system, though a block still in use lies above it.
#include "platform/freed_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace tesmira {
namespace {

// Resident anonymous memory of this process, in kB.
long residentAnonymousKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == "RssAnon:") {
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
    const long freed = residentAnonymousKb();
    ReturnFreedMemory();
    const long returned = residentAnonymousKb();
    std::free(blocks.back());
    ASSERT_GT(freed, 0);
    EXPECT_LT(returned, freed - 16 * 1024) << freed << " kB before, " << returned << " kB after";
#endif
}

} // namespace
} // namespace tesmira
