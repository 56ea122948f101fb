#include "platform/qt_power_control.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#endif

namespace tesmira {

#ifdef Q_OS_WIN

// Shutting down needs the shutdown privilege enabled in the process's own token.
void QtPowerControl::powerOff() {
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        TOKEN_PRIVILEGES privileges{};
        privileges.PrivilegeCount = 1;
        privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
        if (LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid))
            AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
        CloseHandle(token);
    }
    ExitWindowsEx(EWX_POWEROFF | EWX_FORCE, SHTDN_REASON_FLAG_PLANNED |
                                                SHTDN_REASON_MAJOR_OPERATINGSYSTEM |
                                                SHTDN_REASON_MINOR_UPGRADE);
}

#else

// Not interactive: no authentication prompt. The reply is not awaited, so a bus that does not
// answer cannot hold up the clock.
void QtPowerControl::powerOff() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    call << false;
    QDBusConnection::systemBus().asyncCall(call);
}

#endif

} // namespace tesmira
