// The X display as a person uses it, for the tray's system tests: windows found by their class,
// the pointer moved and clicked with xdotool, the real program run as a child process.
#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>
#include <vector>

namespace tesmira {

struct XWindow {
    QString id;
    QRect geometry; // in root coordinates
};

// Runs a program to its end and returns its standard output.
QString RunTool(const QString& program, const QStringList& arguments);

// xdotool with `arguments`, e.g. {"mousemove", "100", "200", "click", "3"}.
void Xdotool(const QStringList& arguments);
void ClickAt(QPoint point, int button);

// The mapped windows whose class instance name is exactly `instance` ("tesmira").
std::vector<XWindow> VisibleWindows(const QString& instance);

// The notification area trayer shows, if one is mapped.
std::optional<QRect> TrayArea();
// The mapped window of `instance` inside the notification area: its embedded icon.
std::optional<XWindow> TrayIconWindow(const QString& instance);

// The first mapped window of `instance` that is neither the clock nor inside the notification
// area: an open popup menu.
std::optional<XWindow> MenuWindow(const QString& instance);
// The clock window (379 x 658) of `instance`.
std::optional<XWindow> FindClockWindow(const QString& instance);

// Polls `found` while the event loop runs, for up to `ms` milliseconds; its last result.
template <typename F> auto WaitFor(F found, int ms = 5000) -> decltype(found()) {
    QDeadlineTimer deadline(ms);
    for (;;) {
        auto result = found();
        if (result || deadline.hasExpired())
            return result;
        QTest::qWait(50);
    }
}

// The real program, started with the test's environment and stopped by its PID at the end.
class TesmiraProcess {
public:
    TesmiraProcess();
    ~TesmiraProcess();
    QProcess& process() { return process_; }
    // True when it ended by itself within `ms` milliseconds with exit code 0.
    bool EndedWithin(int ms);

private:
    QProcess process_;
};

} // namespace tesmira
