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
constexpr QSettings::Format UserFormat = QSettings::NativeFormat;
#else
constexpr QSettings::Format UserFormat = QSettings::IniFormat;
#endif

QString Key(const std::string& name) {
    return QString::fromStdString(name);
}

} // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(SettingsLocation(), UserFormat) {}

QtSettingsStore::QtSettingsStore(const QString& location, QSettings::Format format)
    : FLocation(location), FFormat(format), FSettings(location, format) {
    FSettings.setFallbacksEnabled(false);
}

bool QtSettingsStore::Exists() const {
#ifdef Q_OS_WIN
    if (FFormat == QSettings::NativeFormat) {
        QString path = FLocation;
        path.remove(QStringLiteral("HKEY_CURRENT_USER\\"));
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(path.utf16()), 0, KEY_READ,
                          &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }
#endif
    return QFileInfo::exists(FLocation);
}

std::optional<StoredValue> QtSettingsStore::Read(const std::string& name) const {
    QVariant value;
    try {
        value = FSettings.value(Key(name));
    } catch (const std::bad_alloc&) {
        // A damaged "@Variant(...)" value can claim gigabytes: unreadable, like a wrong type.
        return StoredValue{StoredValue::Kind::Other, {}};
    }
    if (!value.isValid())
        return std::nullopt;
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

void QtSettingsStore::WriteNumber(const std::string& name, std::int32_t value) {
    FSettings.setValue(Key(name), int(value));
}

void QtSettingsStore::WriteText(const std::string& name, const std::string& value) {
    FSettings.setValue(Key(name), QString::fromStdString(value));
}

// A damaged file reports a format error yet is rewritten with the new values: only a refused
// write is a failure.
bool QtSettingsStore::Commit() {
    FSettings.sync();
    return FSettings.status() != QSettings::AccessError;
}

} // namespace tesmira
