/*
 * All hands out pointers to this object's own members, so it must outlive everything that uses
 * them.
 */
#include "app/system_services.h"

#include "app/paths.h"

namespace tesmira {

SystemServices::SystemServices()
    : FProgramFolder(tesmira::ProgramFolder()), FSound(FProgramFolder), FOpener(FProgramFolder) {}

Services SystemServices::All() {
    return {&FClock, &FSettings, &FAutostart, &FSound, &FMessages, &FOpener, &FPower};
}

} // namespace tesmira
