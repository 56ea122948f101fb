#include "platform/system_services.h"

#include "platform/paths.h"

namespace tesmira {

SystemServices::SystemServices()
    : FProgramFolder(tesmira::ProgramFolder()), FSound(FProgramFolder), FOpener(FProgramFolder) {}

Services SystemServices::All() {
    return {&FClock, &FSettings, &FAutostart, &FSound, &FMessages, &FOpener, &FPower};
}

} // namespace tesmira
