// Any bytes as the settings file Data.conf, read through the real INI store. Loading must not
// crash; every loaded field is its default or what its stored value reads as; loading, saving and
// loading again gives the same record and the same window position.
#include "core/stored_settings.h"
#include "fuzz/fuzz_support.h"
#include "platform/paths.h"
#include "platform/qt_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace tesmira;

// Qt keeps a parsed settings file and reads it again only when its size or time stamp changed:
// every input gets a time stamp of its own.
void WriteSettingsFile(const std::uint8_t* data, std::size_t size) {
    static std::time_t stamp = 946684800; // 2000-01-01
    const std::string file = QFile::encodeName(SettingsLocation()).toStdString();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        Require(static_cast<bool>(out.flush()), "the settings file is written");
    }
    ++stamp;
    const timespec times[2] = {{stamp, 0}, {stamp, 0}};
    Require(utimensat(AT_FDCWD, file.c_str(), times, 0) == 0, "the time stamp is set");
}

// What a stored number reads as: nothing when it is absent or unreadable.
std::optional<int> StoredNumber(const SettingsStore& store, const std::string& name) {
    const auto value = store.read(name);
    if (!value || value->kind == StoredValue::Kind::Other) {
        return std::nullopt;
    }
    return ParseStoredNumber(value->text);
}

void CheckNumber(const SettingsStore& store, const std::string& name, int loaded, int fallback) {
    const auto stored = StoredNumber(store, name);
    Require(loaded == stored.value_or(fallback),
            "a number is the stored value when it reads, else its default");
}

void CheckBool(const SettingsStore& store, const std::string& name, bool loaded) {
    const auto stored = StoredNumber(store, name);
    Require(loaded == (stored ? *stored != 0 : false),
            "a switch is on exactly when its stored number is not 0");
}

void CheckLoaded(const SettingsStore& store, const SettingsLoad& load, const Settings& s) {
    const Settings defaults;
    Require(load.found, "a settings file that exists is found");
    Require(load.position.Left == StoredNumber(store, "Left") &&
                load.position.Top == StoredNumber(store, "Top"),
            "the position is what its stored values read as");
    CheckNumber(store, "Dolgota", s.longitudeArcmin, defaults.longitudeArcmin);
    CheckNumber(store, "Shirota", s.latitudeArcmin, defaults.latitudeArcmin);
    CheckNumber(store, "HCalcNo", s.hourLength, defaults.hourLength);
    CheckNumber(store, "IntNo", s.interpretationMode, defaults.interpretationMode);
    CheckNumber(store, "VosxodCalcNo", s.sunriseHorizon, defaults.sunriseHorizon);
    CheckNumber(store, "TimeView", s.timeView, defaults.timeView);
    CheckBool(store, "DayEvents", s.daySounds);
    CheckBool(store, "HourEvents", s.hourSounds);
    CheckBool(store, "MeridEvents", s.meridianSounds);
    CheckBool(store, "AuverdEvents", s.doshaSounds);
    for (int n = 0; n < kSoundSlotCount; ++n) {
        const auto stored = store.read(SoundFileKey(n));
        const bool text = stored && stored->kind == StoredValue::Kind::Text;
        Require(s.sounds[n].file == (text ? stored->text : std::string()),
                "a sound name is the stored text, else empty");
        CheckBool(store, SoundOnKey(n), s.sounds[n].on);
    }
}

void IgnoreMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
    const std::string config = (WorkFolder() / "config").string();
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // As in the program, stored pictures and the other display types are decoded: they need the
    // display's application object, here on the offscreen platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    // Qt warns about unreadable values; the properties are what counts.
    qInstallMessageHandler(IgnoreMessages);
    new QGuiApplication(qtArgc, qtArgv);
    QDir().mkpath(QFileInfo(SettingsLocation()).path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteSettingsFile(data, size);
    Settings first;
    SettingsLoad firstLoad;
    {
        QtSettingsStore store;
        firstLoad = LoadSettings(store, first);
        CheckLoaded(store, firstLoad, first);
        Require(SaveSettings(store, first), "the loaded settings save");
    }
    QtSettingsStore store;
    Settings second;
    const SettingsLoad secondLoad = LoadSettings(store, second);
    Require(second == first, "saved settings load as the same record");
    Require(secondLoad.position.Left == firstLoad.position.Left &&
                secondLoad.position.Top == firstLoad.position.Top,
            "saving keeps the window position");
    return 0;
}
