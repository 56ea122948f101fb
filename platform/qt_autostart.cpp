/*
 * Turns the start at login on or off by writing or removing a single entry. The state is not kept
 * in the object: isOn looks for the entry each time, so a change made outside the program shows at
 * once. It tests that the entry exists, not which executable it names.
 */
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

bool QtAutostart::isOn() const {
    return QSettings(location_, QSettings::NativeFormat).contains(ValueName);
}

// Quoted: an unquoted path with spaces in a Run value can start another program.
bool QtAutostart::set(bool on) {
    QSettings run(location_, QSettings::NativeFormat);
    if (on)
        run.setValue(ValueName,
                     QLatin1Char('"') + QDir::toNativeSeparators(executable_) + QLatin1Char('"'));
    else
        run.remove(ValueName);
    // QSettings delays its writes; sync carries this one out now, so that status tells how it
    // went.
    run.sync();
    return run.status() == QSettings::NoError;
}

#else

QtAutostart::QtAutostart()
    : QtAutostart(AutostartEntryLocation(), QCoreApplication::applicationFilePath()) {}

bool QtAutostart::isOn() const {
    return QFileInfo::exists(location_);
}

bool QtAutostart::set(bool on) {
    // An entry that is already missing counts as success.
    if (!on)
        return !QFileInfo::exists(location_) || QFile::remove(location_);
    if (!QDir().mkpath(QFileInfo(location_).absolutePath()))
        return false;
    // The text goes to a temporary file that commit renames into place, so a failure leaves an
    // earlier entry whole. commit also fails after a failed write, which is why the result of
    // write is not looked at.
    QSaveFile file(location_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::string entry = AutostartEntry(QFileInfo(executable_).absoluteFilePath().toStdString());
    file.write(entry.data(), qint64(entry.size()));
    return file.commit();
}

#endif

QtAutostart::QtAutostart(const QString& location, const QString& executable)
    : location_(location), executable_(executable) {}

} // namespace tesmira
