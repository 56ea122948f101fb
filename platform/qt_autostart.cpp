#include "platform/qt_autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include "desktop/desktop_entry.h"
#include "platform/paths.h"

namespace tesmira {

#ifdef Q_OS_WIN

namespace {
const QString ValueName = QStringLiteral("Tesmira");
}

QtAutostart::QtAutostart()
    : QtAutostart(
          QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"),
          QCoreApplication::applicationFilePath()) {}

bool QtAutostart::IsOn() const {
    return QSettings(FLocation, QSettings::NativeFormat).contains(ValueName);
}

// Quoted: an unquoted path with spaces in a Run value can start another program.
bool QtAutostart::Set(bool on) {
    QSettings run(FLocation, QSettings::NativeFormat);
    if (on)
        run.setValue(ValueName,
                     QLatin1Char('"') + QDir::toNativeSeparators(FExecutable) + QLatin1Char('"'));
    else
        run.remove(ValueName);
    run.sync();
    return run.status() == QSettings::NoError;
}

#else

QtAutostart::QtAutostart()
    : QtAutostart(AutostartEntryLocation(), QCoreApplication::applicationFilePath()) {}

bool QtAutostart::IsOn() const {
    return QFileInfo::exists(FLocation);
}

bool QtAutostart::Set(bool on) {
    if (!on)
        return !QFileInfo::exists(FLocation) || QFile::remove(FLocation);
    if (!QDir().mkpath(QFileInfo(FLocation).absolutePath()))
        return false;
    QSaveFile file(FLocation);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::string entry = AutostartEntry(QFileInfo(FExecutable).absoluteFilePath().toStdString());
    file.write(entry.data(), qint64(entry.size()));
    return file.commit();
}

#endif

QtAutostart::QtAutostart(const QString& location, const QString& executable)
    : FLocation(location), FExecutable(executable) {}

} // namespace tesmira
