// The autostart switch: a desktop entry in the user's autostart folder, or on Windows the value
// "Tesmira" of the user's Run key. Either names the running executable by its absolute path.
#pragma once

#include <QString>

#include "core/services.h"

namespace tesmira {

class QtAutostart : public Autostart {
public:
    // The running executable at AutostartEntryLocation() (the Run key on Windows).
    QtAutostart();
    // `location`: the desktop entry file, or on Windows the Run key path.
    QtAutostart(const QString& location, const QString& executable);

    bool isOn() const override;
    bool set(bool on) override;

private:
    QString location_;
    QString executable_;
};

} // namespace tesmira
