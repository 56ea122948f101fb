/*
 * Builds the service objects and hands out their addresses, which are valid only while this object
 * lives.
 */
#include "platform/system_services.h"

#include "platform/paths.h"

namespace tesmira {

// programFolder_ is declared first, so it is ready when sound_ and opener_ receive it.
SystemServices::SystemServices()
    : programFolder_(tesmira::ProgramFolder()), sound_(programFolder_), opener_(programFolder_) {}

Services SystemServices::all() {
    return {&clock_, &settings_, &autostart_, &sound_, &messages_, &opener_, &power_};
}

} // namespace tesmira
