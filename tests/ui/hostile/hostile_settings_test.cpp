// The program started on damaged settings files and on a settings folder it cannot write: it
// starts, keeps the defaults where a value cannot be read, and reports nothing.
#include "core/stored_settings.h"
#include "platform/qt_settings_store.h"
#include "tests/ui/hostile/program_start.h"

#include <QComboBox>
#include <QFileInfo>
#include <QTreeWidget>

namespace tesmira::test {
namespace {

// Every value the program stores, each as `value`.
QByteArray EveryValue(const QByteArray& number, const QByteArray& text) {
    QByteArray file = "[General]\n";
    for (const char* name :
         {"Left", "Top", "Dolgota", "Shirota", "HCalcNo", "IntNo", "VosxodCalcNo", "TimeView",
          "DayEvents", "HourEvents", "MeridEvents", "AuverdEvents"}) {
        file += QByteArray(name) + "=" + number + "\n";
    }
    for (int n = 0; n < kSoundSlotCount; ++n) {
        file += QByteArray::fromStdString(SoundFileKey(n)) + "=" + text + "\n";
        file += QByteArray::fromStdString(SoundOnKey(n)) + "=" + number + "\n";
    }
    return file;
}

using HostileSettings = ProgramStart;

TEST_F(HostileSettings, UnreadableValuesLeaveTheDefaults) {
    const QByteArray tenMegabytes(10 << 20, '7');
    static const char junk[] = "[General]\n\0\xff\xfe=\x01\x02\nDolgota\0=5\n[";
    const QByteArray claimsTooMuch = "@Variant(\\0\\0\\0\\v\\0\\xff\\xff\\xff\\xff)";
    const QByteArray claimsAGigabyte = "@Variant(\\0\\0\\0\\v\\0\\x2\\xa0\\0\\0)";
    struct Case {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"every value of the wrong type", EveryValue("north", "@Variant(\\0\\0\\0\\x7f\\0\\0)")},
        {"lists and byte arrays", EveryValue("\"1, 2\"", "@ByteArray(gong.wav)")},
        {"numbers beyond 32 bits", EveryValue("99999999999", "a, b")},
        {"negative numbers beyond 32 bits", EveryValue("-2147483649", "@Invalid()")},
        {"a 10 MB number", EveryValue(tenMegabytes, "x, y")},
        {"binary junk", QByteArray(junk, sizeof junk - 1)},
        // Stored lists whose length fields claim about 100 GB and 1 GB.
        {"a value that claims more memory than there is", EveryValue(claimsTooMuch, claimsTooMuch)},
        {"a value that claims a gigabyte", EveryValue(claimsAGigabyte, claimsAGigabyte)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSettings(c.file);
        Start();
        EXPECT_EQ(app->settings().settings(), Settings{});
        EXPECT_EQ(app->clock().face().viewValue(), 0); // the stored mode, which stays 0
        ExpectAWorkingFace();
        app.reset();
    }
}

TEST_F(HostileSettings, StrangeNamesAndTextsKeepWhatIsReadable) {
    const std::string tenMegabytes(10 << 20, 'w');
    WriteSettings("[General]\n"
                  "Event-1=minus.wav\nCheck-1=1\nEvent34=past.wav\nCheck34=1\n"
                  "Event007=zeros.wav\nEvent2147483648=huge.wav\n"
                  "Event0=\xff\xfe\xc3\x28 broken.wav\n"
                  "Event1=" +
                  QByteArray::fromStdString(tenMegabytes) +
                  "\n"
                  "\xd0\x97\xff=1\nCheck1=1\nHourEvents=1\n");
    Start();
    Settings expected;
    expected.hourSounds = true;
    expected.sounds[0].file = app->settings().settings().sounds[0].file;
    expected.sounds[1] = {tenMegabytes, true};
    EXPECT_EQ(app->settings().settings(), expected);
    // Broken UTF-8 arrives as replacement characters around what could be read.
    const QString broken = QString::fromStdString(expected.sounds[0].file);
    EXPECT_TRUE(broken.endsWith(" broken.wav") && broken.contains(QChar::ReplacementCharacter));
    ExpectAWorkingFace();

    // The settings window shows the long name's beginning and stores it again unchanged.
    SettingsDialog& dialog = app->settingsDialog();
    QTimer::singleShot(0, &dialog, [&] {
        dialog.soundTree->setCurrentItem(dialog.soundTree->topLevelItem(0)->child(1));
        const QString shown = dialog.soundBox->currentText();
        EXPECT_TRUE(!shown.isEmpty() && QString::fromStdString(tenMegabytes).startsWith(shown));
        dialog.okButton->click();
    });
    app->editSettings();
    EXPECT_FALSE(dialog.isVisible());
    QtSettingsStore store;
    Settings stored;
    LoadSettings(store, stored);
    EXPECT_EQ(stored, expected);
}

// Values the settings window would refuse, as a hand-edited file may hold them.
TEST_F(HostileSettings, NumbersOutOfTheirRangesStillGiveAWorkingFace) {
    const char* files[] = {
        "Shirota=10000",  "Shirota=-5400",
        "Shirota=5400",   "Shirota=2147483647",
        "Dolgota=50000",  "Dolgota=-2147483648",
        "HCalcNo=7",      "HCalcNo=-1",
        "IntNo=3",        "IntNo=-2147483648",
        "VosxodCalcNo=5", "TimeView=2",
        "TimeView=-1",    "Left=2147483647\nTop=-2147483648",
    };
    for (const char* values : files) {
        SCOPED_TRACE(values);
        WriteSettings(QByteArray("[General]\n") + values + "\n");
        Start();
        ExpectAWorkingFace();
        app.reset();
    }
}

// A file where the settings folder belongs: nothing can be stored there (root included).
TEST_F(HostileSettings, AFolderThatCannotBeWrittenStartsWithTheDefaultsAndSavesNothing) {
    QDir().mkpath(QFileInfo(ConfigFolder()).path());
    QFile blocker(ConfigFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();

    Start();
    EXPECT_EQ(app->settings().settings(), Settings{});
    EXPECT_EQ(app->clock().face().viewValue(), 1); // no store: the designed position
    ExpectAWorkingFace();
    Drag(app->clock(), QPoint(30, 20));
    ASSERT_TRUE(app->clock().moved());
    app->clock().savePositionIfMoved();
    ConfirmSettings();
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" | ").toStdString();
    EXPECT_TRUE(QFileInfo(ConfigFolder()).isFile());
}

} // namespace
} // namespace tesmira::test
