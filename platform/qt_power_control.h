// Power-off: logind over the system D-Bus, or ExitWindowsEx on Windows.
#pragma once

#include "core/services.h"

namespace tesmira {

class QtPowerControl : public PowerControl {
public:
    void powerOff() override;
};

} // namespace tesmira
