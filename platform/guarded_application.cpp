/*
 * Delivers each event inside a try block, so a handler that throws costs one log line and its
 * event then counts as unhandled.
 */
#include "platform/guarded_application.h"

#include <exception>

namespace tesmira {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        qCritical("tesmira: event %d: %s", int(event->type()), e.what());
    } catch (...) {
        qCritical("tesmira: event %d: an unknown exception", int(event->type()));
    }
    return false;
}

} // namespace tesmira
