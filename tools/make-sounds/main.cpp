// make-sounds: writes the bundled notification sounds into a folder.
#include "voices.h"
#include "wav_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sounds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // Given an error_code, this call reports a failure instead of throwing, and a folder that
    // already exists is no error, so a second run into the same place gets past this step.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "make-sounds: cannot create %s: %s\n", argv[1],
                     error.message().c_str());
        return 1;
    }
    for (const tesmira::sounds::Sound& sound : tesmira::sounds::AllSounds()) {
        const std::string path = (folder / sound.fileName).string();
        // The first failure ends the run: sounds written before it stay in the folder and the
        // later ones are not tried.
        if (!tesmira::sounds::WriteWav(path, sound.buffer)) {
            std::fprintf(stderr, "make-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
