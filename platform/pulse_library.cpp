/*
 * Loads the PulseAudio client library at run time and gathers its functions in one table. Either
 * each lookup succeeds or the library is closed again, so whoever holds a non-null table can call
 * its members without checking them.
 */
#include "platform/pulse_library.h"

#include <dlfcn.h>

#include <optional>

namespace tesmira {
namespace {

template <typename Function> bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<PulseLibrary> Open() {
    // The simple API's soname; its dependency libpulse holds the sample-spec helpers.
    void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return std::nullopt;
    }
    PulseLibrary l{};
    if (Find(library, "pa_simple_new", l.simpleNew) && Find(library, "pa_simple_write", l.write) &&
        Find(library, "pa_simple_drain", l.drain) && Find(library, "pa_simple_flush", l.flush) &&
        Find(library, "pa_simple_free", l.simpleFree) &&
        Find(library, "pa_frame_size", l.frameSize) &&
        Find(library, "pa_usec_to_bytes", l.usecToBytes) &&
        Find(library, "pa_sample_spec_valid", l.specValid)) {
        return l;
    }
    dlclose(library);
    return std::nullopt;
}

} // namespace

const PulseLibrary* OpenPulseLibrary() {
    // Initialised once, even when threads meet here. A failed load is kept as well: a library
    // installed later is found after the program restarts.
    static const std::optional<PulseLibrary> library = Open();
    return library ? &*library : nullptr;
}

} // namespace tesmira
