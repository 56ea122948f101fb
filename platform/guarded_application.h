// The application object of the clock: an exception that escapes an event handler is reported on
// stderr and the event loop goes on, so that one faulty event never ends the clock.
#pragma once

#include <QApplication>

namespace tesmira {

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tesmira
