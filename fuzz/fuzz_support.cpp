/*
 * Aborts on a failed property and gives each process its own scratch folder, made on first use.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <unistd.h>

namespace tesmira {

void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", property);
        // The abort makes libFuzzer report the input as a crash.
        std::abort();
    }
}

// Kept on the heap so that it outlives the exit handler.
const std::filesystem::path& WorkFolder() {
    static const auto* folder = [] {
        auto* path = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                               ("tesmira-fuzz-" + std::to_string(getpid())));
        std::filesystem::create_directories(*path);
        std::atexit([] {
            std::error_code ignored;
            // The error code overload keeps a failed removal from throwing inside the exit
            // handler.
            std::filesystem::remove_all(WorkFolder(), ignored);
        });
        return path;
    }();
    return *folder;
}

} // namespace tesmira
