// The PulseAudio client library, opened on the first sound rather than at start: most of the
// time the clock plays nothing, and the library with its codecs would be resident for nothing.
#pragma once

#include <pulse/simple.h>

namespace tesmira {

struct PulseLibrary {
    decltype(&pa_simple_new) simpleNew;
    decltype(&pa_simple_write) write;
    decltype(&pa_simple_drain) drain;
    decltype(&pa_simple_flush) flush;
    decltype(&pa_simple_free) simpleFree;
    decltype(&pa_frame_size) frameSize;
    decltype(&pa_usec_to_bytes) usecToBytes;
    decltype(&pa_sample_spec_valid) specValid;
};

// The library's functions, opened once and kept; null when it is not installed or lacks one.
const PulseLibrary* OpenPulseLibrary();

} // namespace tesmira
