/*
 * Stores named numbers and texts through QSettings and sorts what it reads by the type that comes
 * back. A missing name gives an empty optional, while a value of an unexpected type gives
 * Kind::Other, so a caller can tell the two apart. Written values may stay in memory until commit,
 * which also reports whether the system refused them.
 */
#include "platform/qt_settings_store.h"

#include <QFileInfo>
#include <new>

#include "platform/paths.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tesmira {

namespace {

#ifdef Q_OS_WIN
constexpr QSettings::Format kUserFormat = QSettings::NativeFormat;
#else
constexpr QSettings::Format kUserFormat = QSettings::IniFormat;
#endif

QString Key(const std::string& name) {
    return QString::fromStdString(name);
}

} // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(SettingsLocation(), kUserFormat) {}

QtSettingsStore::QtSettingsStore(const QString& location, QSettings::Format format)
    : location_(location), format_(format), settings_(location, format) {
    // Values come from this location and no other, so a name missing here reads as missing.
    settings_.setFallbacksEnabled(false);
}

bool QtSettingsStore::exists() const {
#ifdef Q_OS_WIN
    if (format_ == QSettings::NativeFormat) {
        QString path = location_;
        // RegOpenKeyExW takes the root key as a separate argument, so the prefix that QSettings
        // needs is cut off.
        path.remove(QStringLiteral("HKEY_CURRENT_USER\\"));
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(path.utf16()), 0, KEY_READ,
                          &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }
#endif
    return QFileInfo::exists(location_);
}

std::optional<StoredValue> QtSettingsStore::read(const std::string& name) const {
    QVariant value;
    try {
        value = settings_.value(Key(name));
    } catch (const std::bad_alloc&) {
        // A damaged "@Variant(...)" value can claim gigabytes: unreadable, like a wrong type.
        return StoredValue{StoredValue::Kind::Other, {}};
    }
    if (!value.isValid())
        return std::nullopt;
    // An INI file does not record that a value was an integer: 42 from writeNumber comes back as
    // Text "42" once the file is loaded anew, while a registry number gives Number.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
        return StoredValue{StoredValue::Kind::Number, value.toString().toStdString()};
    case QMetaType::QString:
        return StoredValue{StoredValue::Kind::Text, value.toString().toStdString()};
    default:
        return StoredValue{StoredValue::Kind::Other, {}};
    }
}

void QtSettingsStore::writeNumber(const std::string& name, std::int32_t value) {
    settings_.setValue(Key(name), int(value));
}

void QtSettingsStore::writeText(const std::string& name, const std::string& value) {
    settings_.setValue(Key(name), QString::fromStdString(value));
}

// A damaged file reports a format error yet is rewritten with the new values: only a refused
// write is a failure.
bool QtSettingsStore::commit() {
    settings_.sync();
    return settings_.status() != QSettings::AccessError;
}

} // namespace tesmira
