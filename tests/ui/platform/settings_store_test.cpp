// The settings against the real INI file under the temporary XDG_CONFIG_HOME.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include "core/stored_settings.h"
#include "platform/paths.h"
#include "platform/qt_settings_store.h"

namespace tesmira {
namespace {

QString ConfigHome() {
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}
QString SettingsFile() {
    return ConfigHome() + "/Tesmira V1.0/Data.conf";
}

// Writes the raw text past QSettings, so a test can store values that the program itself would not
// write. The folder is made first because QFile does not create it.
void WriteSettingsFile(const QByteArray& text) {
    QDir().mkpath(ConfigHome() + "/Tesmira V1.0");
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A missing file reads as empty, just like an empty one.
QByteArray ReadSettingsFile() {
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Loads with a new store into freshly made settings, so any value the file does not supply keeps
// its default. What the load reports, such as the position, is handed out only when the caller
// passes a pointer.
Settings Loaded(SettingsLoad* load = nullptr) {
    QtSettingsStore store;
    Settings settings;
    SettingsLoad result = LoadSettings(store, settings);
    if (load)
        *load = result;
    return settings;
}

void ExpectDefaults(const Settings& s) {
    // Coordinates are in minutes of arc: 2255 is 37 * 60 + 35, or 37°35', and 3345 is 55 * 60 +
    // 45, or 55°45'.
    EXPECT_EQ(s.longitudeArcmin, 2255);
    EXPECT_EQ(s.latitudeArcmin, 3345);
    EXPECT_EQ(s.hourLength, 1);
    EXPECT_EQ(s.interpretationMode, 0);
    EXPECT_EQ(s.sunriseHorizon, 0);
    EXPECT_EQ(s.timeView, 0);
    EXPECT_FALSE(s.daySounds || s.hourSounds || s.meridianSounds || s.doshaSounds);
    for (const auto& e : s.sounds) {
        EXPECT_EQ(e.file, "");
        EXPECT_FALSE(e.on);
    }
}

class SettingsStoreTest : public testing::Test {
protected:
    // Removing the whole folder before each test keeps one test's values from reaching the next.
    void SetUp() override { QDir(ConfigHome() + "/Tesmira V1.0").removeRecursively(); }
};

TEST_F(SettingsStoreTest, LivesWhereQtPutsTheUsersNativeSettings) {
    // QSettings itself is asked first; the second check ties the answer to the path the helpers
    // here read and write by hand.
    EXPECT_EQ(SettingsLocation(),
              QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tesmira V1.0", "Data")
                  .fileName());
    EXPECT_EQ(SettingsLocation(), SettingsFile());
}

TEST_F(SettingsStoreTest, NoFileGivesTheDefaultsAndCreatesNothing) {
    SettingsLoad load;
    ExpectDefaults(Loaded(&load));
    EXPECT_FALSE(load.found);
    // Left and Top are optional values, so a position that was never stored differs from one
    // stored as 0.
    EXPECT_FALSE(load.position.Left || load.position.Top);
    EXPECT_FALSE(QFile::exists(SettingsFile()));
}

// Two position keys are enough for the file to count as found, and a negative Top is a valid
// position.
TEST_F(SettingsStoreTest, OnlyLeftAndTopRestoreThePositionAndKeepTheDefaults) {
    WriteSettingsFile("[General]\nLeft=120\nTop=-40\n");
    SettingsLoad load;
    ExpectDefaults(Loaded(&load));
    EXPECT_TRUE(load.found);
    EXPECT_EQ(load.position.Left, 120);
    EXPECT_EQ(load.position.Top, -40);
}

TEST_F(SettingsStoreTest, ValuesOfTheWrongTypeAreIgnored) {
    // Each value is judged alone, so a bad Left does not spoil Top. "2.5" is not cut to 2, "true"
    // and "yes" do not count as switches, and QSettings reads "1, 2" as a list and @ByteArray as
    // bytes, neither of which is accepted. The quotes around "a, b.wav" keep it one text despite
    // the comma.
    WriteSettingsFile("[General]\n"
                      "Left=far\n"
                      "Top=300\n"
                      "Dolgota=37 35 E\n"
                      "Shirota=-1200\n"
                      "HCalcNo=2.5\n"
                      "IntNo=2\n"
                      "TimeView=1, 2\n"
                      "DayEvents=true\n"
                      "HourEvents=1\n"
                      "Event3=@ByteArray(gong.wav)\n"
                      "Check3=yes\n"
                      "Event4=gong.wav\n"
                      "Check4=1\n"
                      "Event5=\"a, b.wav\"\n");
    SettingsLoad load;
    Settings s = Loaded(&load);
    EXPECT_FALSE(load.position.Left);
    EXPECT_EQ(load.position.Top, 300);
    EXPECT_EQ(s.longitudeArcmin, 2255);
    EXPECT_EQ(s.latitudeArcmin, -1200);
    EXPECT_EQ(s.hourLength, 1);
    EXPECT_EQ(s.interpretationMode, 2);
    EXPECT_EQ(s.timeView, 0);
    EXPECT_FALSE(s.daySounds);
    EXPECT_TRUE(s.hourSounds);
    EXPECT_EQ(s.sounds[3].file, "");
    EXPECT_FALSE(s.sounds[3].on);
    EXPECT_EQ(s.sounds[4].file, "gong.wav");
    EXPECT_TRUE(s.sounds[4].on);
    EXPECT_EQ(s.sounds[5].file, "a, b.wav");
}

// Numbers beyond 32 bits are unreadable, not wrapped; 32-bit values outside the dialog's ranges
// are kept as they are.
TEST_F(SettingsStoreTest, HugeNumbersAreIgnoredAndOutOfRangeOnesKept) {
    // The numbers are picked so that wrapping would show: 4294967297 is 2^32 + 1 and would become
    // 1, and -2147483649 would become 2147483647. The smallest and largest 32-bit values, in Top
    // and TimeView, must still be read.
    WriteSettingsFile("[General]\n"
                      "Left=99999999999\n"
                      "Top=-2147483648\n"
                      "Dolgota=4294967297\n"
                      "Shirota=-2147483649\n"
                      "HCalcNo=7\n"
                      "IntNo=-1\n"
                      "TimeView=2147483647\n"
                      "Check0=8589934592\n");
    SettingsLoad load;
    Settings s = Loaded(&load);
    EXPECT_FALSE(load.position.Left);
    // Written as a subtraction because 2147483648 does not fit an int, so its negative cannot be
    // written directly as an int.
    EXPECT_EQ(load.position.Top, -2147483647 - 1);
    EXPECT_EQ(s.longitudeArcmin, 2255);
    EXPECT_EQ(s.latitudeArcmin, 3345);
    EXPECT_EQ(s.hourLength, 7);
    EXPECT_EQ(s.interpretationMode, -1);
    EXPECT_EQ(s.timeView, 2147483647);
    // 8589934592 is 2^33: tested as a wide number it would be non-zero and switch the sound on.
    EXPECT_FALSE(s.sounds[0].on);
}

TEST_F(SettingsStoreTest, ADamagedFileStillLoadsAndIsRewrittenBySaving) {
    QByteArray junk("[General]\nShirota=1000\n");
    // Since 37 is odd, the 512 steps go through each byte value twice, zero bytes and line breaks
    // included; the text then ends in an unfinished section header.
    for (int i = 0; i < 512; ++i)
        junk.append(char(i * 37 % 256));
    junk.append("\n[");
    WriteSettingsFile(junk);
    Settings s = Loaded();
    // Only the longitude is checked, because the file has no proper Dolgota line and so the
    // default must remain.
    EXPECT_EQ(s.longitudeArcmin, 2255);

    s.longitudeArcmin = -600;
    QtSettingsStore store;
    EXPECT_TRUE(SaveSettings(store, s));
    // The value is read back through another store, which shows that the damaged content did not
    // stop the new one from being saved.
    EXPECT_EQ(Loaded().longitudeArcmin, -600);
}

// Builds settings that are mostly away from the defaults. Some stay at zero or empty on purpose of
// the checks: hourSounds is off, slot 8 has no file, and only the slots divisible by 3 (0, 3, 6, 9
// and so on) are on, so both states of a switch get written.
Settings EveryFieldChanged() {
    Settings s;
    s.longitudeArcmin = -2255;
    s.latitudeArcmin = -5399;
    s.hourLength = 2;
    s.interpretationMode = 1;
    s.sunriseHorizon = 1;
    s.timeView = 1;
    s.daySounds = true;
    s.hourSounds = false;
    s.meridianSounds = true;
    s.doshaSounds = true;
    for (int n = 0; n < kSoundSlotCount; ++n) {
        s.sounds[n].file = "sound" + std::to_string(n) + ".wav";
        s.sounds[n].on = n % 3 == 0;
    }
    // These names strain the INI format: Cyrillic letters, a comma that could split the text into
    // a list, a leading "@" that QSettings uses to mark typed values, and ";", "=" and "#".
    s.sounds[6].file = "/home/user/Звуки/Гонг, большой.wav";
    s.sounds[7].file = "@odd;name=#1.wav";
    s.sounds[8].file = "";
    return s;
}

TEST_F(SettingsStoreTest, SavingWritesEveryValueUnderItsNameAsIntegersAndTexts) {
    // Left and Top are in the file beforehand and are not part of Settings, so saving must leave
    // them as they are.
    WriteSettingsFile("[General]\nLeft=15\nTop=25\n");
    Settings saved = EveryFieldChanged();
    QtSettingsStore store;
    ASSERT_TRUE(SaveSettings(store, saved));

    // Reads the file with plain QSettings rather than the store, so an error made the same way in
    // saving and loading cannot hide itself.
    QSettings file(SettingsFile(), QSettings::IniFormat);
    std::map<QString, QString> expected = {
        {"Left", "15"},     {"Top", "25"},       {"Dolgota", "-2255"},  {"Shirota", "-5399"},
        {"HCalcNo", "2"},   {"IntNo", "1"},      {"VosxodCalcNo", "1"}, {"TimeView", "1"},
        {"DayEvents", "1"}, {"HourEvents", "0"}, {"MeridEvents", "1"},  {"AuverdEvents", "1"},
    };
    for (int n = 0; n < kSoundSlotCount; ++n) {
        expected[QString::fromStdString(SoundFileKey(n))] =
            QString::fromStdString(saved.sounds[n].file);
        expected[QString::fromStdString(SoundOnKey(n))] = saved.sounds[n].on ? "1" : "0";
    }
    QStringList keys = file.allKeys();
    // Equal counts together with the loop below mean that no key is missing and none is extra.
    EXPECT_EQ(keys.size(), int(expected.size()));
    for (const auto& [name, value] : expected)
        EXPECT_EQ(file.value(name).toString(), value) << name.toStdString();
    QByteArray text = ReadSettingsFile();
    // toString cannot tell the number 1 from the text "1", and a bool would be stored as the word
    // true or false, so the raw bytes are searched as well.
    EXPECT_FALSE(text.contains("true") || text.contains("false"));
    // Slot 9 is on because 9 % 3 is 0. The line breaks on both sides show that a simple name is
    // stored without quotes or a type mark.
    EXPECT_TRUE(text.contains("\nCheck9=1\n") && text.contains("\nEvent10=sound10.wav\n"));

    SettingsLoad load;
    // The round trip compares the settings as a whole, including the difficult file names.
    EXPECT_TRUE(Loaded(&load) == saved);
    EXPECT_EQ(load.position.Left, 15);
}

TEST_F(SettingsStoreTest, SavingThePositionTouchesOnlyLeftAndTop) {
    // Top is absent and Dolgota is not the default, so the test sees a key added, a key changed
    // and a key left alone.
    WriteSettingsFile("[General]\nLeft=15\nDolgota=-100\n");
    QtSettingsStore store;
    ASSERT_TRUE(SavePosition(store, -30, 2000));
    SettingsLoad load;
    EXPECT_EQ(Loaded(&load).longitudeArcmin, -100);
    EXPECT_EQ(load.position.Left, -30);
    EXPECT_EQ(load.position.Top, 2000);
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenReportsFailure) {
    QDir().mkpath(ConfigHome());
    QFile blocker(ConfigHome() + "/Tesmira V1.0"); // a file where the folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QtSettingsStore store;
    // Both ways of saving must report the failure, and the file in the folder's place must survive
    // them.
    EXPECT_FALSE(SaveSettings(store, EveryFieldChanged()));
    EXPECT_FALSE(SavePosition(store, 1, 2));
    EXPECT_TRUE(QFileInfo(ConfigHome() + "/Tesmira V1.0").isFile());
    // The plain file is removed so that later tests can create the folder under this name again.
    QFile::remove(ConfigHome() + "/Tesmira V1.0");
}

} // namespace
} // namespace tesmira
