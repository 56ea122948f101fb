/*
 * Remembers whether each variable it fills was unset or merely empty, and later restores that
 * state.
 */
#include "platform/qt_environment.h"

#include <QtGlobal>

namespace tesmira {

void QtEnvironment::choose(const char* name, const char* value) {
    if (!qEnvironmentVariableIsEmpty(name)) {
        return;
    }
    // Recorded before qputenv, after which the variable would count as set.
    chosen_.push_back({name, qEnvironmentVariableIsSet(name)});
    qputenv(name, value);
}

void QtEnvironment::takeBack() {
    for (const Chosen& c : chosen_) {
        if (c.wasSet) {
            qputenv(c.name.constData(), QByteArray());
        } else {
            qunsetenv(c.name.constData());
        }
    }
    // Cleared so that the destructor's call after an explicit one changes nothing.
    chosen_.clear();
}

} // namespace tesmira
