// The settings window over a real clock window, the real INI file and autostart entry in the
// temporary HOME; the sound player and the address opener record what they were asked.
#include "astronomy/solar_day.h"
#include "core/settings_model.h"
#include "core/stored_settings.h"
#include "engine/dial_geometry.h"
#include "engine/notifications.h"
#include "platform/paths.h"
#include "platform/qt_autostart.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_settings_store.h"
#include "shell/application.h"
#include "shell/clock_window.h"
#include "tests/support/fake_services.h"
#include "windows/face/face_scene.h"
#include "windows/face/label_item.h"
#include "windows/face/sector_item.h"
#include "windows/settings/settings_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <tuple>

namespace tesmira {
namespace {

// Tests build the whole program with Start() and work its settings window from inside Edit(): the
// program's own editSettings() blocks while the window is open, so the actions are queued first
// and run within its loop. Results are then read from the settings in memory, the INI file, the
// autostart entry and the face of the clock window. The store, the autostart and the message boxes
// are the real ones, over files that SetUp() removes; the clock is set by hand. A derived fixture
// also saves and restores TZ for the tests of the zone button.
constexpr int HorseSlot = 6;

QString SettingsFile() {
    return SettingsLocation();
}

// A file that can't be opened gives the same empty array as an empty file; tests that care about
// the difference ask QFile::exists().
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A value of the settings file as text, as another program reading it would see it.
QString Stored(const char* name) {
    // A missing key reads as an empty string, the same as a key stored with an empty value.
    return QSettings(SettingsFile(), QSettings::IniFormat).value(QLatin1String(name)).toString();
}

// Each test gets a fresh object of this class, hence its own sound folder, clock and recorders.
// Nothing of the program exists until the test calls Start().
class SettingsDialogTest : public testing::Test {
protected:
    void SetUp() override {
        // Removes the whole folder and not only the file, so the run must have its temporary HOME.
        // Tests that expect no settings file after a refusal or a Cancel depend on this.
        QDir(QFileInfo(SettingsFile()).absolutePath()).removeRecursively();
        QFile::remove(AutostartEntryLocation());
        ASSERT_TRUE(sounds.isValid());
        // The files stay empty, since only their names are used. The capitals of Chime.WAV and the
        // extension of notes.txt try the order and the filter of the sound list.
        for (const char* name : {"gong.wav", "bell.wav", "Chime.WAV", "notes.txt"}) {
            QFile file(QDir(sounds.path()).filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // Starts the program over the settings file as it stands, the sounds of the temporary folder
    // and the real autostart entry; the rest of the services record.
    void Start() {
        // The running program holds the address of the store, so it must go before the next line
        // replaces the store. This matters when a test calls Start() a second time.
        app.reset();
        store = std::make_unique<QtSettingsStore>();
        const Services services{&clock,    store.get(), &autostart, &sound,
                                &messages, &opener,     &power};
        app = std::make_unique<Application>(
            services,
            ProgramPlaces{sounds.path(), FileSystemPath(sounds.filePath("Tesmira.Data"))});
        window = &app->clock();
        dialog = &app->settingsDialog();
    }

    // This is a reference to the program's own record, not a copy: a test that compares with an
    // earlier state first copies it into a Settings object, and no reference may be kept across
    // Start().
    const Settings& Current() const { return app->settings().settings(); }

    // A new record for the running program, as if it had been stored before.
    void Change(const std::function<void(Settings&)>& change) {
        // The change is made on a copy, so the model receives the complete record in one set() and
        // no half-changed one.
        Settings s = Current();
        change(s);
        app->settings().set(s);
    }

    // Runs the settings round trip; `actions` run inside the open window, which is then closed
    // with Cancel if they left it open.
    void Edit(const std::function<void()>& actions) {
        // Queued before editSettings() is called, because that call returns only when the window
        // has closed. For the same reason the lambda may hold `actions` by reference.
        QTimer::singleShot(0, dialog, [&] {
            // Focus moves only within the active window, as a user's clicks would make it.
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            actions();
            // Without this a window left open would keep editSettings() waiting for ever. It also
            // covers a failed ASSERT within `actions`, which leaves only that lambda and not the
            // test.
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        app->editSettings();
        ASSERT_FALSE(dialog->isVisible());
    }

    // Goes through the button rather than accept(), so the window can refuse: with a bad
    // coordinate it is still open after this call.
    void ClickOk() { QTest::mouseClick(dialog->okButton, Qt::LeftButton); }

    // Clearing first makes the selection change even if the item is already the current one, so
    // the tree signals a new selection in that case too.
    void Select(QTreeWidgetItem* item) {
        dialog->soundTree->clearSelection();
        dialog->soundTree->setCurrentItem(item);
    }

    // The time the clock shows: exactly one of its two time labels is shown.
    QString ShownTime() const {
        const FaceScene& f = window->face();
        const bool withSeconds = f.label(FaceLabel::TimeWithSeconds).isVisible();
        EXPECT_NE(withSeconds, f.label(FaceLabel::Time).isVisible());
        return f.label(withSeconds ? FaceLabel::TimeWithSeconds : FaceLabel::Time).text();
    }

    // Picks an entry of the sound list the way a user does, from the opened list.
    void Pick(const QString& entry) {
        QComboBox* box = dialog->soundBox;
        // findText() looks for the exact text with its case and gives -1 when there is none. The
        // ASSERT then leaves only Pick(), and the calling test goes on.
        const int index = box->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        box->showPopup();
        QAbstractItemView* list = box->view();
        // Marks the row in the opened list and confirms it with Return. Setting the index on the
        // box itself would not emit activated(), which QComboBox keeps for choices made by the
        // user.
        list->setCurrentIndex(box->model()->index(index, 0));
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_EQ(box->currentText(), entry);
    }

    QTemporaryDir sounds;
    // The local time is 10:00:30 with an offset of three hours east of UTC, given in seconds. The
    // expected "10:00" and "10:00:30" and the offset 3 in the solar calculation come from here.
    SettableClock clock{DateTime{2024, 6, 15, 10, 0, 30}, 3 * 3600};
    std::unique_ptr<QtSettingsStore> store;
    QtAutostart autostart;
    RecordingSoundPlayer sound;
    QtMessageBoxes messages;
    RecordingUrlOpener opener;
    RecordingPowerControl power;
    // Declared after the services whose addresses it is given: members are destroyed in reverse
    // order, so the program ends while they are still alive.
    std::unique_ptr<Application> app;
    // Both pointers are borrowed from `app`. Start() sets them anew, and they dangle once `app` is
    // reset.
    ClockWindow* window = nullptr;
    SettingsDialog* dialog = nullptr;
};

// Touches a control of each kind and leaves without OK; the seeded record differs from what the
// controls are set to, so a leak of any of them would show.
TEST_F(SettingsDialogTest, CancelLeavesMemoryFileAndAutostartAsTheyWere) {
    {
        // The seeding store is gone at the end of this block, before Start() opens the program's
        // own store on the same file.
        QtSettingsStore seed;
        Settings stored;
        stored.longitudeArcmin = -4440;
        stored.hourLength = 2;
        stored.sounds[3] = {"gong.wav", true};
        ASSERT_TRUE(SaveSettings(seed, stored));
    }
    Start();
    const Settings before = Current();
    // Comparing bytes also catches a file written again with equal values but another order or
    // layout.
    const QByteArray fileBefore = FileBytes(SettingsFile());
    const QString sunriseBefore = window->face().label(FaceLabel::SunriseTime).text();

    // The second pass opens the window over what the first left behind, so it shows as well that a
    // cancelled edit does not return at the next opening.
    for (const bool byEscape : {false, true}) {
        Edit([&] {
            // If this were kept, the longitude would become 600 arcminutes in place of -4440.
            dialog->longitudeBox->setText(QStringLiteral("10° 0' В"));
            dialog->hourLengthButtons[0]->setChecked(true);
            dialog->timeWithSeconds->setChecked(true);
            dialog->autostartBox->setChecked(true);
            dialog->groupItems[2]->setCheckState(0, Qt::Checked);
            Select(dialog->slotItems[3]);
            Pick(QStringLiteral("Нет"));
            if (byEscape) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else {
                QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
            }
        });
        const Settings& after = Current();
        EXPECT_EQ(after.longitudeArcmin, -4440);
        EXPECT_EQ(after.hourLength, 2);
        EXPECT_EQ(after.timeView, 0);
        EXPECT_FALSE(after.daySounds);
        EXPECT_EQ(after.sounds[3].file, "gong.wav");
        EXPECT_TRUE(after.sounds[3].on);
        EXPECT_EQ(after.latitudeArcmin, before.latitudeArcmin);
        EXPECT_EQ(FileBytes(SettingsFile()), fileBefore);
        EXPECT_FALSE(QFile::exists(AutostartEntryLocation()));
        EXPECT_EQ(window->face().label(FaceLabel::SunriseTime).text(), sunriseBefore);
        EXPECT_EQ(ShownTime(), QStringLiteral("10:00"));
    }
}

TEST_F(SettingsDialogTest, OpeningFillsTheWindowAndClosesTheDescription) {
    Start();
    Change([](Settings& s) {
        // Coordinates are whole arcminutes, negative to the west and south: 2255 is 37 * 60 + 35,
        // so -2255 shows as 37° 35' З. Zero has no sign, and its box must show the letter С.
        s.longitudeArcmin = -2255;
        s.latitudeArcmin = 0;
        s.meridianSounds = true;
        s.sounds[13] = {"bell.wav", true};
    });
    // Made after Start(), since the window does not exist before it. The count of one inside
    // Edit() means that the signal came once, before the actions ran.
    QSignalSpy opening(dialog, &SettingsDialog::opening);
    Edit([&] {
        EXPECT_EQ(opening.count(), 1);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Настройки"));
        EXPECT_EQ(dialog->size(), QSize(324, 527));
        EXPECT_EQ(dialog->longitudeBox->text(), QStringLiteral("37° 35' З"));
        EXPECT_EQ(dialog->latitudeBox->text(), QStringLiteral("0° 0' С"));
        // groupItems follows the four group switches: 0 is hourSounds, 1 meridianSounds, 2
        // daySounds and 3 doshaSounds.
        EXPECT_EQ(dialog->groupItems[1]->checkState(0), Qt::Checked);
        EXPECT_EQ(dialog->groupItems[0]->checkState(0), Qt::Unchecked);
        EXPECT_EQ(dialog->slotItems[13]->checkState(0), Qt::Checked);
        // slotItems is indexed by the same slot number as Settings::sounds, running on through the
        // groups, so a leaf is found without knowing its group.
        EXPECT_EQ(dialog->slotItems[13]->text(0), QStringLiteral("Печени"));
        EXPECT_EQ(dialog->slotItems[HorseSlot]->text(0), QStringLiteral("Лошади"));
        EXPECT_EQ(dialog->slotItems[33]->text(0), QStringLiteral("Период «Капха» (вечер)"));
        EXPECT_EQ(dialog->soundTree->topLevelItemCount(), 4);
        // "Нет" first, then the program folder's WAV files by name, whatever their case.
        QStringList entries;
        for (int i = 0; i < dialog->soundBox->count(); ++i) {
            entries << dialog->soundBox->itemText(i);
        }
        // An order by character code would put Chime.WAV first, as capital C comes before small b.
        // The text file made by SetUp() must not appear.
        EXPECT_EQ(entries, QStringList({"Нет", "bell.wav", "Chime.WAV", "gong.wav"}));
    });
}

TEST_F(SettingsDialogTest, AGroupSelectedDisablesTheSoundControls) {
    Start();
    // The leaf needs a sound of its own for this test, because the play button stays disabled on a
    // leaf without one.
    Change([](Settings& s) { s.sounds[kSunriseSlot] = {"bell.wav", true}; });
    Edit([&] {
        // The first opening selects the group of the double-hours.
        EXPECT_TRUE(dialog->groupItems[0]->isSelected());
        EXPECT_FALSE(dialog->soundBox->isEnabled());
        EXPECT_FALSE(dialog->browseButton->isEnabled());
        EXPECT_FALSE(dialog->playButton->isEnabled());
        EXPECT_EQ(dialog->soundBox->currentText(), QString());

        Select(dialog->slotItems[kSunriseSlot]);
        EXPECT_TRUE(dialog->soundBox->isEnabled());
        EXPECT_TRUE(dialog->browseButton->isEnabled());
        EXPECT_TRUE(dialog->playButton->isEnabled());
        EXPECT_EQ(dialog->soundBox->currentText(), QStringLiteral("bell.wav"));

        // Going from a leaf back to a group must also empty the box, or bell.wav would seem to
        // belong to the group.
        Select(dialog->groupItems[2]);
        EXPECT_FALSE(dialog->soundBox->isEnabled());
        EXPECT_FALSE(dialog->browseButton->isEnabled());
        EXPECT_FALSE(dialog->playButton->isEnabled());
        EXPECT_EQ(dialog->soundBox->currentText(), QString());
    });
}

TEST_F(SettingsDialogTest, ASoundForTheHorseChecksItsLeafAndNoneClearsIt) {
    Start();
    Edit([&] {
        // Follows one leaf through two openings: the first gives it a sound and stores it, the
        // second starts from the stored sound and takes it away.
        Select(dialog->slotItems[HorseSlot]);
        Pick(QStringLiteral("bell.wav"));
        EXPECT_EQ(dialog->slotItems[HorseSlot]->checkState(0), Qt::Checked);
        // A chosen sound is heard: its group switches on.
        EXPECT_EQ(dialog->groupItems[0]->checkState(0), Qt::Checked);
        // The preview plays what the box names.
        QTest::mouseClick(dialog->playButton, Qt::LeftButton);
        // The whole list is compared, so this proves too that choosing the sound played nothing:
        // only the button's click did.
        EXPECT_EQ(sound.played, std::vector<std::string>{"bell.wav"});
        // Another leaf shows its own sound; back on the horse the box shows the horse's.
        Select(dialog->slotItems[HorseSlot + 1]);
        // A leaf that never had a sound shows an empty box, not the entry "Нет".
        EXPECT_EQ(dialog->soundBox->currentText(), QString());
        Select(dialog->slotItems[HorseSlot]);
        EXPECT_EQ(dialog->soundBox->currentText(), QStringLiteral("bell.wav"));
        ClickOk();
    });
    EXPECT_EQ(Current().sounds[HorseSlot].file, "bell.wav");
    EXPECT_TRUE(Current().sounds[HorseSlot].on);
    EXPECT_TRUE(Current().hourSounds);
    // The file name is stored under "Event" and the check mark under "Check", each followed by the
    // slot number. Check7 is still 0 though leaf 7 was selected in between: looking at a leaf must
    // not mark it.
    EXPECT_EQ(Stored("Event6"), QStringLiteral("bell.wav"));
    EXPECT_EQ(Stored("Check6"), QStringLiteral("1"));
    EXPECT_EQ(Stored("Check7"), QStringLiteral("0"));

    Edit([&] {
        Select(dialog->slotItems[HorseSlot]);
        EXPECT_EQ(dialog->soundBox->currentText(), QStringLiteral("bell.wav"));
        Pick(QStringLiteral("Нет"));
        EXPECT_EQ(dialog->slotItems[HorseSlot]->checkState(0), Qt::Unchecked);
        EXPECT_FALSE(dialog->playButton->isEnabled());
        ClickOk();
    });
    // "Нет" is only the caption of the entry; what is kept and stored is an empty file name.
    EXPECT_EQ(Current().sounds[HorseSlot].file, "");
    EXPECT_FALSE(Current().sounds[HorseSlot].on);
    EXPECT_EQ(Stored("Event6"), QString());
    EXPECT_EQ(Stored("Check6"), QStringLiteral("0"));
}

// A check mark, a file name and a group switch are three separate values, and OK must store each
// as it stands even where the combination makes no sound.
TEST_F(SettingsDialogTest, TypedNamesAndCheckBoxesStayIndependent) {
    Start();
    Edit([&] {
        // A leaf checked without a sound, a group switched on without touching its leaves.
        dialog->slotItems[kNoonSlot]->setCheckState(0, Qt::Checked);
        // The group's switch does not spread to its leaves: after OK doshaSounds is true while the
        // first leaf of that group is still off.
        dialog->groupItems[3]->setCheckState(0, Qt::Checked);
        EXPECT_EQ(dialog->slotItems[kFirstDoshaSlot]->checkState(0), Qt::Unchecked);
        // A name typed and confirmed by leaving the box.
        Select(dialog->slotItems[kMidnightSlot]);
        dialog->soundBox->setFocus();
        // The keys go to the line edit inside the combo box. No Enter follows, so moving the focus
        // to the tree is what confirms the name.
        QTest::keyClicks(dialog->soundBox->lineEdit(), QStringLiteral("owl.wav"));
        dialog->soundTree->setFocus();
        EXPECT_EQ(dialog->slotItems[kMidnightSlot]->checkState(0), Qt::Checked);
        ClickOk();
    });
    const Settings& s = Current();
    EXPECT_TRUE(s.sounds[kNoonSlot].on);
    EXPECT_EQ(s.sounds[kNoonSlot].file, "");
    EXPECT_TRUE(s.doshaSounds);
    EXPECT_FALSE(s.sounds[kFirstDoshaSlot].on);
    EXPECT_EQ(s.sounds[kMidnightSlot].file, "owl.wav");
    EXPECT_TRUE(s.sounds[kMidnightSlot].on);
    // The noon leaf is slot 26: its mark is stored as 1 and its name as empty. "AuverdEvents" is
    // the key of the doshaSounds switch.
    EXPECT_EQ(Stored("Check26"), QStringLiteral("1"));
    EXPECT_EQ(Stored("Event26"), QString());
    EXPECT_EQ(Stored("AuverdEvents"), QStringLiteral("1"));
}

TEST_F(SettingsDialogTest, TheFileDialogGivesTheSelectedLeafAFullPath) {
    const QString chosen = QDir(sounds.path()).filePath(QStringLiteral("gong.wav"));
    Start();
    Edit([&] {
        Select(dialog->slotItems[HorseSlot]);
        // The horse is set to none just before another leaf is selected. If the file dialog wrote
        // to the leaf handled last and not to the one selected, the checks on slot 6 would fail.
        Pick(QStringLiteral("Нет"));
        Select(dialog->slotItems[kNoonSlot]);
        // The click on the browse button returns only when the file dialog has closed, so the code
        // that answers the dialog has to be waiting in the queue beforehand.
        QTimer::singleShot(0, dialog, [&] {
            QFileDialog* od = dialog->fileDialog;
            EXPECT_TRUE(od->isVisible());
            EXPECT_EQ(od->windowTitle(), QStringLiteral("Выберите звук"));
            EXPECT_EQ(od->nameFilters(), QStringList({"Звуковые файлы (*.wav)"}));
            EXPECT_EQ(od->fileMode(), QFileDialog::ExistingFile);
            od->selectFile(chosen);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so QFileDialog's own version still runs and checks the file.
            static_cast<QDialog*>(od)->accept();
        });
        QTest::mouseClick(dialog->browseButton, Qt::LeftButton);
        EXPECT_EQ(dialog->soundBox->currentText(), QDir::toNativeSeparators(chosen));
        EXPECT_EQ(dialog->slotItems[kNoonSlot]->checkState(0), Qt::Checked);
        EXPECT_EQ(dialog->slotItems[HorseSlot]->checkState(0), Qt::Unchecked);
        ClickOk();
    });
    // The full path is stored even though gong.wav lies in the program's sound folder; it is not
    // cut down to the bare name that the list would give.
    EXPECT_EQ(Stored("Event26"), QDir::toNativeSeparators(chosen));
    EXPECT_EQ(Stored("Check26"), QStringLiteral("1"));
    EXPECT_EQ(Stored("Event6"), QString());
}

// Ticking a leaf or choosing its sound (from the list, by name or with the file dialog) switches
// its group on; switching the group off afterwards silences the whole group.
TEST_F(SettingsDialogTest, ALeafMadeAudibleSwitchesItsGroupOn) {
    const QString chosen = QDir(sounds.path()).filePath(QStringLiteral("gong.wav"));
    // makeAudible works on the open window after the slot's leaf has been selected; how it does so
    // is the only thing in which the cases differ.
    struct Case {
        int slot;
        std::function<void(SettingsDialog*)> makeAudible;
    };
    // One case for each group, each using another way: a tick, the list, a typed name and the file
    // dialog. The table may be built before Start(), because the lambdas get the window as an
    // argument or read the member `dialog` when they run.
    const Case cases[] = {
        {HorseSlot,
         [](SettingsDialog* d) { d->slotItems[HorseSlot]->setCheckState(0, Qt::Checked); }},
        {kFirstMeridianSlot + 2, [&](SettingsDialog*) { Pick(QStringLiteral("bell.wav")); }},
        {kSunsetSlot,
         [](SettingsDialog* d) {
             d->soundBox->setFocus();
             QTest::keyClicks(d->soundBox->lineEdit(), QStringLiteral("owl.wav"));
             QTest::keyClick(d->soundBox->lineEdit(), Qt::Key_Return);
         }},
        {kFirstDoshaSlot + 5,
         [&](SettingsDialog* d) {
             QTimer::singleShot(0, d, [&, d] {
                 d->fileDialog->selectFile(chosen);
                 static_cast<QDialog*>(d->fileDialog)->accept();
             });
             QTest::mouseClick(d->browseButton, Qt::LeftButton);
         }},
    };
    Start();
    for (const Case& c : cases) {
        Edit([&] {
            const QTreeWidgetItem* group = dialog->slotItems[c.slot]->parent();
            // The group has to be off beforehand, or finding it on later would prove nothing.
            // Since earlier cases are stored by OK, two cases in one group would fail here.
            ASSERT_EQ(group->checkState(0), Qt::Unchecked) << c.slot;
            Select(dialog->slotItems[c.slot]);
            c.makeAudible(dialog);
            EXPECT_EQ(dialog->slotItems[c.slot]->checkState(0), Qt::Checked) << c.slot;
            EXPECT_EQ(group->checkState(0), Qt::Checked) << c.slot;
            ClickOk();
        });
        EXPECT_TRUE(Current().sounds[c.slot].on) << c.slot;
    }
    const Settings& on = Current();
    // All four switches are on together, so storing a later case did not undo the group of an
    // earlier one.
    EXPECT_TRUE(on.hourSounds && on.meridianSounds && on.daySounds && on.doshaSounds);
    EXPECT_EQ(on.sounds[kSunsetSlot].file, "owl.wav");

    Edit([&] {
        // Only the switch goes off: the horse's own mark stays, so the choices of the group are
        // there again when it is switched back on.
        dialog->groupItems[0]->setCheckState(0, Qt::Unchecked);
        ClickOk();
    });
    EXPECT_FALSE(Current().hourSounds);
    EXPECT_TRUE(Current().sounds[HorseSlot].on);
}

// Enter in the sound box takes the typed name and keeps the window open; Enter elsewhere is OK.
TEST_F(SettingsDialogTest, EnterInTheSoundBoxConfirmsTheNameOnly) {
    Start();
    Edit([&] {
        // A valid change waits in another box throughout, so if Enter in the sound box stored the
        // settings, the latitude in memory would reveal it.
        dialog->latitudeBox->setText(QStringLiteral("10° 0' С"));
        Select(dialog->slotItems[kNoonSlot]);
        dialog->soundBox->setFocus();
        QTest::keyClicks(dialog->soundBox->lineEdit(), QStringLiteral("noon.wav"));
        QTest::keyClick(dialog->soundBox->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->slotItems[kNoonSlot]->checkState(0), Qt::Checked);
        // Qt has two codes, Key_Return for the main key and Key_Enter for the keypad, and neither
        // may close the window from here. This second press comes with nothing new typed.
        QTest::keyClick(dialog->soundBox->lineEdit(), Qt::Key_Enter);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Current().latitudeArcmin, 55 * 60 + 45); // nothing stored yet

        dialog->latitudeBox->setFocus();
        // From a plain line edit the key reaches the default button of the dialog, so the window
        // closes as with OK and 10 * 60 = 600 arcminutes are stored.
        QTest::keyClick(dialog->latitudeBox, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(Current().latitudeArcmin, 10 * 60);
    EXPECT_EQ(Current().sounds[kNoonSlot].file, "noon.wav");
}

// The boxes open, and take the focus by Tab, with the caret at the start of the degrees: the first
// digit typed lands.
TEST_F(SettingsDialogTest, TheFirstDigitTypedInACoordinateBoxLands) {
    Start();
    Edit([&] {
        // Keys are sent to whatever holds the focus and not to a named box, so the test depends on
        // where the window really puts the focus on opening.
        ASSERT_EQ(QApplication::focusWidget(), dialog->longitudeBox);
        EXPECT_FALSE(dialog->longitudeBox->hasSelectedText());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        // The digit goes in before the two already there, 1 and 37 giving 137. With the caret at
        // the end, or with the text selected, the result would differ.
        EXPECT_EQ(dialog->longitudeBox->text(), QStringLiteral("137° 35' В"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), dialog->latitudeBox);
        // A QLineEdit normally selects its whole text when Tab brings the focus, and the next key
        // would then replace everything. The window must undo that.
        EXPECT_FALSE(dialog->latitudeBox->hasSelectedText());
        // Delete takes the first 5 of 55 and the 6 goes in at the same place, giving 65, which
        // shows that the caret stood before the first digit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_6);
        EXPECT_EQ(dialog->latitudeBox->text(), QStringLiteral("65° 45' С"));
    });
}

// Tab runs top to bottom and left to right; of a group of round buttons only the checked one
// takes the focus.
TEST_F(SettingsDialogTest, TabFollowsThePicture) {
    Start();
    // Fixes which button of each group is checked; the indices in the expected order below must
    // match these values.
    Change([](Settings& s) {
        s.timeView = 1;
        s.hourLength = 2;
        s.interpretationMode = 1;
        s.sunriseHorizon = 0;
    });
    Edit([&] {
        // Starts at the last widget of the expected order, so as many Tabs as there are entries
        // make a full circle and end where they began.
        dialog->timeWithSeconds->setFocus();
        std::vector<QWidget*> expected = {dialog->longitudeBox,   dialog->latitudeBox,
                                          dialog->zoneButton,     dialog->hourLengthButtons[2],
                                          dialog->modeButtons[1], dialog->sunriseButtons[0],
                                          dialog->soundTree,      dialog->autostartBox,
                                          dialog->okButton,       dialog->cancelButton,
                                          dialog->timeWithSeconds};
        // The button is hidden when the system's zone names no place, and Tab then passes over it.
        // It is the third entry, hence begin() + 2.
        if (dialog->zoneButton->isHidden()) {
            expected.erase(expected.begin() + 2);
        }
        // The whole path is gathered before it is compared, so a failure prints the names in the
        // order visited and not just the first difference.
        std::vector<QWidget*> visited;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget());
        }
        std::vector<std::string> names;
        for (const QWidget* w : visited) {
            names.push_back(w ? w->objectName().toStdString() : "none");
        }
        EXPECT_EQ(visited, expected) << testing::PrintToString(names);
        // Within a group the arrow keys move the focus and the choice.
        dialog->hourLengthButtons[2]->setFocus();
        QTest::keyClick(dialog->hourLengthButtons[2], Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), dialog->hourLengthButtons[1]);
        EXPECT_TRUE(dialog->hourLengthButtons[1]->isChecked());
    });
}

// Qt's file dialog keeps its state with the program's settings, not in a file of its own in the
// user's configuration folder.
TEST_F(SettingsDialogTest, TheFileDialogLeavesNothingInTheConfigFolder) {
    // The path is built from XDG_CONFIG_HOME, so the run must have that variable set to its
    // configuration folder.
    const QString qtOwn =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("QtProject.conf"));
    QFile::remove(qtOwn);
    Start();
    Edit([&] {
        Select(dialog->slotItems[kNoonSlot]);
        // The file dialog has to be really opened and closed, since otherwise it would have no
        // state to keep. Cancelling it is enough.
        QTimer::singleShot(0, dialog, [&] { dialog->fileDialog->reject(); });
        QTest::mouseClick(dialog->browseButton, Qt::LeftButton);
    });
    // QFileDialog saves its state when it is destroyed, so the program must be ended before the
    // file is looked for. `window` and `dialog` are not valid after this.
    app.reset();
    EXPECT_FALSE(QFile::exists(qtOwn));
}

// The numbers are the values kept in Settings, and the first three also index the arrays of
// buttons. A timeView of 1 is the time with seconds.
struct Choice {
    int hourLength, interpretationMode, sunriseHorizon, timeView;
};

TEST_F(SettingsDialogTest, RadioGroupsRoundTrip) {
    Start();
    // Over the three rows each of the three hour lengths and modes is chosen once, and both values
    // of the other two occur. A pass begins by checking that the window shows what the one before
    // it stored, the first pass what the program started with.
    const Choice choices[] = {{0, 2, 1, 1}, {2, 1, 0, 0}, {1, 0, 1, 0}};
    for (const Choice& c : choices) {
        Edit([&] {
            const auto& hours = dialog->hourLengthButtons;
            const auto& modes = dialog->modeButtons;
            const Settings& shown = Current();
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(hours[i]->isChecked(), i == shown.hourLength);
                EXPECT_EQ(modes[i]->isChecked(), i == shown.interpretationMode);
            }
            EXPECT_EQ(dialog->sunriseButtons[1]->isChecked(), shown.sunriseHorizon == 1);
            EXPECT_EQ(dialog->timeWithSeconds->isChecked(), shown.timeView == 1);

            QTest::mouseClick(hours[c.hourLength], Qt::LeftButton);
            QTest::mouseClick(modes[c.interpretationMode], Qt::LeftButton);
            QTest::mouseClick(dialog->sunriseButtons[c.sunriseHorizon], Qt::LeftButton);
            QTest::mouseClick(c.timeView ? dialog->timeWithSeconds : dialog->timeWithoutSeconds,
                              Qt::LeftButton);
            ClickOk();
        });
        const Settings& s = Current();
        EXPECT_EQ(s.hourLength, c.hourLength);
        EXPECT_EQ(s.interpretationMode, c.interpretationMode);
        EXPECT_EQ(s.sunriseHorizon, c.sunriseHorizon);
        EXPECT_EQ(s.timeView, c.timeView);
        EXPECT_EQ(Stored("HCalcNo").toInt(), c.hourLength);
        EXPECT_EQ(Stored("IntNo").toInt(), c.interpretationMode);
        EXPECT_EQ(Stored("VosxodCalcNo").toInt(), c.sunriseHorizon);
        EXPECT_EQ(Stored("TimeView").toInt(), c.timeView);
        // The clock follows at once: the selector at the stored mode, the matching time label.
        EXPECT_EQ(window->face().viewValue(), c.interpretationMode);
        EXPECT_EQ(ShownTime(),
                  c.timeView == 1 ? QStringLiteral("10:00:30") : QStringLiteral("10:00"));
    }
}

TEST_F(SettingsDialogTest, AStoredValueOutOfRangeLeavesItsGroupUncheckedAndKept) {
    Start();
    Change([](Settings& s) {
        // 7 matches none of the three buttons. As the user chooses none either, OK has to carry
        // the old number over and not replace it with 0 or with a "none checked" value.
        s.hourLength = 7;
        s.interpretationMode = 1;
    });
    // Moves the selector on the face alone; the record still says 1, which is the value OK has to
    // restore.
    window->face().setViewValue(2);
    Edit([&] {
        for (const QRadioButton* button : dialog->hourLengthButtons) {
            EXPECT_FALSE(button->isChecked());
        }
        ClickOk();
    });
    EXPECT_EQ(Current().hourLength, 7);
    // OK puts the moved selector back to the stored mode.
    EXPECT_EQ(window->face().viewValue(), 1);
}

// A time view other than 0 and 1 (a hand-edited file) checks neither button and is kept; the
// clock shows hours and minutes before and after OK.
TEST_F(SettingsDialogTest, AStoredTimeViewOfTwoStillShowsATimeAfterOk) {
    {
        // Seeded through the file and not with Change(), so the odd value passes through loading
        // at start as well as through the window.
        QtSettingsStore seed;
        Settings stored;
        stored.timeView = 2;
        ASSERT_TRUE(SaveSettings(seed, stored));
    }
    Start();
    EXPECT_EQ(ShownTime(), QStringLiteral("10:00"));
    Edit([&] {
        EXPECT_FALSE(dialog->timeWithoutSeconds->isChecked());
        EXPECT_FALSE(dialog->timeWithSeconds->isChecked());
        ClickOk();
    });
    EXPECT_EQ(Current().timeView, 2);
    EXPECT_EQ(Stored("TimeView"), QStringLiteral("2"));
    EXPECT_EQ(ShownTime(), QStringLiteral("10:00"));
}

TEST_F(SettingsDialogTest, AutostartFollowsTheCheckBox) {
    Start();
    Edit([&] {
        EXPECT_FALSE(dialog->autostartBox->isChecked());
        dialog->autostartBox->setChecked(true);
        ClickOk();
    });
    const QString entry = QString::fromUtf8(FileBytes(AutostartEntryLocation()));
    // The entry must start this very executable. The quotes are part of the expected text: without
    // them a path with a space would be split.
    EXPECT_TRUE(entry.contains(
        QStringLiteral("Exec=\"%1\"\n").arg(QCoreApplication::applicationFilePath())))
        << entry.toStdString();

    Edit([&] {
        // The box is ticked now because the first round left an entry behind. Clearing it must
        // remove the file, not just alter its contents.
        EXPECT_TRUE(dialog->autostartBox->isChecked());
        dialog->autostartBox->setChecked(false);
        ClickOk();
    });
    EXPECT_FALSE(QFile::exists(AutostartEntryLocation()));
}

// The clock stands in the very minute when the new place has its sunrise, so the refresh after OK
// has an event to announce and must show it silently.
TEST_F(SettingsDialogTest, OkShowsTheNewPlaceAtOnceWithoutASound) {
    // New York, in the minute of its sunrise, with every sound switched on.
    const int newYorkLongitude = -(74 * 60);
    const int newYorkLatitude = 40 * 60 + 43;
    const CivilDate day{2024, 6, 15};
    // Latitude comes before longitude here, the other way round from the boxes of the window. Both
    // are plain ints, so exchanging them would compile.
    const SolarDay expected = ComputeSolarDay(day, -4, newYorkLatitude, newYorkLongitude, 0);
    const std::string sunrise = SunTimeLabel(expected.sunrise);
    // The event's minute: its time to the millisecond, seconds dropped.
    const long long minuteOfDay = std::llround(expected.sunrise * 86400000.0) / 60000;
    const int hour = static_cast<int>(minuteOfDay / 60);
    const int minute = static_cast<int>(minuteOfDay % 60);
    // Set before Start(), so the program already comes up at this time and in this zone; only the
    // place is still the old one.
    clock.set(DateTime{2024, 6, 15, hour, minute, 20}, -4 * 3600);

    Start();
    Change([](Settings& s) {
        // Each slot gets a file and a mark and each group is on, so a silent result can't be due
        // to a sound that was missing or switched off.
        s.daySounds = s.hourSounds = s.meridianSounds = s.doshaSounds = true;
        for (SoundChoice& e : s.sounds) {
            e = {"bell.wav", true};
        }
    });
    // The same switches in the form that the rule for sounds takes; only the group of the day's
    // events is needed for the sunrise.
    SoundSwitches all;
    all.daySounds = true;
    all.checked.fill(true);
    ASSERT_EQ(DayEventSoundSlot(expected, hour, minute, all, false), kSunriseSlot)
        << "a loud refresh in this minute would play the sunrise";

    // The old label and angles come from the place the program started with and serve as the
    // reference for what OK must change.
    const QString sunriseBefore = window->face().label(FaceLabel::SunriseTime).text();
    double anglesBefore[12];
    for (int i = 0; i < 12; ++i) {
        anglesBefore[i] = window->face().sector(i).startAngle();
    }
    // If both places had the same sunrise label, the comparison after OK would succeed even
    // without a refresh.
    ASSERT_NE(sunriseBefore.toStdString(), sunrise);

    Edit([&] {
        dialog->longitudeBox->setText(QStringLiteral("74° 0' З"));
        dialog->latitudeBox->setText(QStringLiteral("40° 43' С"));
        ClickOk();
    });
    EXPECT_EQ(Current().longitudeArcmin, newYorkLongitude);
    EXPECT_EQ(Current().latitudeArcmin, newYorkLatitude);
    EXPECT_EQ(window->face().label(FaceLabel::SunriseTime).text().toStdString(), sunrise);
    EXPECT_EQ(window->face().label(FaceLabel::SunsetTime).text().toStdString(),
              SunTimeLabel(expected.sunset));
    int moved = 0;
    for (int i = 0; i < 12; ++i) {
        // Each comparison adds 0 or 1, so a sum of 12 means that every sector moved. Exact
        // comparison will do: a sector that was not recalculated keeps the same number.
        moved += window->face().sector(i).startAngle() != anglesBefore[i];
    }
    EXPECT_EQ(moved, 12);
    EXPECT_TRUE(sound.played.empty());
    // The file holds signed arcminutes: -4440 for 74° 0' З and 2443 for 40° 43' С.
    EXPECT_EQ(Stored("Dolgota"), QString::number(newYorkLongitude));
    EXPECT_EQ(Stored("Shirota"), QString::number(newYorkLatitude));
}

// A drag holds the tick until the button is let go; the settings' refresh runs all the same.
TEST_F(SettingsDialogTest, TheRefreshRunsEvenWhenTheTickWasPaused) {
    Start();
    QWidget* view = window->viewport();
    // A point of the view from which the left button drags; the move to (195, 570) is the drag. No
    // release follows, so the tick is still paused when the settings open.
    const QPoint onPanel(190, 565);
    for (auto [type, at, button, held] :
         {std::tuple{QEvent::MouseButtonPress, onPanel, Qt::LeftButton, Qt::LeftButton},
          std::tuple{QEvent::MouseMove, onPanel + QPoint(5, 5), Qt::NoButton, Qt::LeftButton}}) {
        // Built by hand because the button that changed and the buttons held down are separate:
        // the move changes none but has the left one held.
        QMouseEvent e(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    ASSERT_TRUE(window->clockTick().paused());
    Edit([&] {
        dialog->latitudeBox->setText(QStringLiteral("60° 0' Ю"));
        ClickOk();
    });
    EXPECT_FALSE(window->clockTick().paused());
    // 60° 0' Ю is -3600, and 2255 is the longitude the window opened with and OK kept. Equal
    // arguments give exactly equal doubles, so no tolerance is needed.
    EXPECT_EQ(window->solarDay().sunrise,
              ComputeSolarDay({2024, 6, 15}, 3, -3600, 2255, 0).sunrise);
}

// A pair of texts for the boxes, the message expected for them, and which box must hold the focus
// while that message is shown.
struct BadBox {
    const char* longitude;
    const char* latitude;
    bool longitudeBoxFocused;
    const char* message;
};

TEST_F(SettingsDialogTest, AnInvalidCoordinateKeepsTheWindowOpenWithItsMessage) {
    // The numbers are the first ones past each limit: 180 and 90 degrees and 60 minutes. The
    // letters are tried both missing and taken from the other box, as with В in the latitude.
    const BadBox cases[] = {
        {"180° 0' В", "55° 45' С", true, "Градусы должны быть в диапазоне\nот 0 до 179."},
        {"37° 35'", "55° 45' С", true, "Направление должно указываться\nбуквами «В» или «З»."},
        {"37° 35' В", "90° 0' С", false, "Градусы должны быть в диапазоне\nот 0 до 89."},
        {"37° 35' В", "55° 45' В", false, "Направление должно указываться\nбуквами «С» или «Ю»."},
        {"37° 35' В", "55° 60' С", false, "Минуты должны быть в диапазоне\nот 0 до 59."},
        // The longitude is reported first; the latitude is not looked at.
        {"37° ' В", "90° 0' С", true, "Направление должно указываться\nбуквами «В» или «З»."},
    };
    Start();
    const Settings before = Current();
    for (const BadBox& c : cases) {
        QStringList shown;
        QWidget* focused = nullptr;
        Edit([&] {
            dialog->longitudeBox->setText(QString::fromUtf8(c.longitude));
            dialog->latitudeBox->setText(QString::fromUtf8(c.latitude));
            // The focus starts on neither box, so finding it in one of them later means that the
            // window moved it there.
            dialog->okButton->setFocus();
            // The message box is modal: it is read and closed from inside its own loop.
            std::function<void()> closeBox = [&] {
                // While no message is up, the active modal widget is the settings window or none.
                // The cast then gives null, and the check is repeated every 10 ms until the
                // message box appears.
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) {
                    QTimer::singleShot(10, dialog, closeBox);
                    return;
                }
                shown << box->text();
                // Asks the settings window and not QApplication, because the application's focus
                // is in the message box. A window remembers its own focus widget while another one
                // is active.
                focused = dialog->focusWidget();
                box->accept();
            };
            // ClickOk() does not return until the message has been closed, so the closing must be
            // queued first. `closeBox` outlives the click, which lets it queue itself again by
            // reference.
            QTimer::singleShot(0, dialog, closeBox);
            ClickOk();
            EXPECT_TRUE(dialog->isVisible());
        });
        // The list must hold exactly this one text: a second message for the other box would make
        // it longer.
        EXPECT_EQ(shown, QStringList(QString::fromUtf8(c.message))) << c.longitude << c.latitude;
        EXPECT_EQ(focused, c.longitudeBoxFocused ? dialog->longitudeBox : dialog->latitudeBox)
            << c.longitude << c.latitude;
    }
    EXPECT_EQ(Current().longitudeArcmin, before.longitudeArcmin);
    EXPECT_EQ(Current().latitudeArcmin, before.latitudeArcmin);
    // SetUp() removed the file, so its absence shows that neither the start nor any of the refused
    // attempts wrote one.
    EXPECT_FALSE(QFile::exists(SettingsFile()));
}

TEST_F(SettingsDialogTest, ABoxWithOnlyItsMarksKeepsTheOpeningCoordinate) {
    Start();
    // -1234 is 20° 34' Ю, a value that no other default or box supplies, so it can only come from
    // the opening record.
    Change([](Settings& s) { s.latitudeArcmin = -1234; });
    Edit([&] {
        dialog->longitudeBox->setText(QStringLiteral("30° 19' В"));
        // A box without digits and letter counts as left alone, not as an error. The other box is
        // still taken: 30 * 60 + 19 = 1819.
        dialog->latitudeBox->setText(QStringLiteral(" ° ' "));
        ClickOk();
    });
    EXPECT_EQ(Current().longitudeArcmin, 30 * 60 + 19);
    EXPECT_EQ(Current().latitudeArcmin, -1234);
}

TEST_F(SettingsDialogTest, TheCoordinateBoxesKeepTheirShape) {
    Start();
    Edit([&] {
        QLineEdit* lon = dialog->longitudeBox;
        QLineEdit* lat = dialog->latitudeBox;
        // The positions used below count from 0: digits at 0 and 1, the degree sign at 2, digits
        // at 4 and 5, the minute mark at 6 and the letter at 8.
        const QString east = QStringLiteral("37° 35' В");
        lon->setFocus();
        lon->setText(east);

        lon->setCursorPosition(3); // after °
        QTest::keyClick(lon, Qt::Key_Backspace);
        lon->setCursorPosition(6); // before '
        QTest::keyClick(lon, Qt::Key_Delete);
        QTest::keyClick(lon, Qt::Key_A);
        QTest::keyClick(lon, Qt::Key_Minus);
        // The selection spans a digit and a mark. Typing over it or deleting it would take the
        // mark away, so the key is refused as a whole and the digit stays too.
        lon->setSelection(1, 2); // "7°"
        QTest::keyClick(lon, Qt::Key_5);
        QTest::keyClick(lon, Qt::Key_Backspace);
        EXPECT_EQ(lon->text(), east);

        // Allowed keys still work: a digit typed at the end of the degrees, a letter of the box.
        lon->setCursorPosition(2);
        // From 37 the Backspace leaves 3, and the 8 makes it 38, with the marks where they were.
        QTest::keyClick(lon, Qt::Key_Backspace);
        QTest::keyClick(lon, Qt::Key_8);
        lon->setSelection(8, 1);
        // Qt::Key has no value for a Cyrillic letter, so the event is sent with an unknown key and
        // the letter as its text. It replaces the selected letter at position 8.
        QTest::sendKeyEvent(QTest::Click, lon, Qt::Key_unknown, QStringLiteral("з"),
                            Qt::NoModifier);
        EXPECT_EQ(lon->text(), QStringLiteral("38° 35' з"));
        // The latitude box takes its own letters only.
        lat->setFocus();
        lat->setSelection(8, 1);
        // The longitude's letter is refused, which leaves the old one selected, so the next key
        // can replace it.
        QTest::sendKeyEvent(QTest::Click, lat, Qt::Key_unknown, QStringLiteral("з"),
                            Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, lat, Qt::Key_unknown, QStringLiteral("ю"),
                            Qt::NoModifier);
        EXPECT_EQ(lat->text(), QStringLiteral("55° 45' ю"));
        ClickOk();
    });
    // Small letters count like capitals: з makes the longitude negative, -2315, and ю the
    // latitude, -3345.
    EXPECT_EQ(Current().longitudeArcmin, -(38 * 60 + 35));
    EXPECT_EQ(Current().latitudeArcmin, -(55 * 60 + 45));
}

TEST_F(SettingsDialogTest, TheCaptionOpensTheCoordinatesPage) {
    Start();
    Edit([&] { QTest::mouseClick(dialog->placeCaption, Qt::LeftButton); });
    {
        // Ending the block destroys the QSettings object, which writes the file, before the
        // program is started again to read it.
        QSettings file(SettingsFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("CoordinatesPage"), QStringLiteral("https://example.org/map"));
    }
    Start(); // the program reads the page at start
    Edit([&] { QTest::mouseClick(dialog->placeCaption, Qt::LeftButton); });
    // The recorder belongs to the fixture and outlives the restart, so it holds both pages in
    // order: first the built-in one, then the one from the file.
    EXPECT_EQ(opener.opened, std::vector<std::string>(
                                 {"https://www.openstreetmap.org/", "https://example.org/map"}));
}

// A zone name for TZ and the texts that the button must then put into the two boxes.
struct Zone {
    const char* tz;
    const char* longitude;
    const char* latitude;
};

// TZ belongs to the whole process, so it is put back after each test; otherwise later tests in the
// same run would see the last zone tried.
class ZoneButtonTest : public SettingsDialogTest {
protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        const char* tz = std::getenv("TZ");
        if (tz) {
            // Copied into a string, because the pointer from getenv() need not stay valid once TZ
            // is changed. The optional stays empty when the variable was not set, which is not the
            // same as an empty value.
            savedTz = tz;
        }
    }
    void TearDown() override {
        if (savedTz) {
            qputenv("TZ", QByteArray::fromStdString(*savedTz));
        } else {
            qunsetenv("TZ");
        }
        // Makes the C library read TZ again; restoring the variable alone could leave the former
        // zone in its cached data.
        tzset();
    }
    std::optional<std::string> savedTz;
};

TEST_F(ZoneButtonTest, FillsThePlaceOfTheSystemZoneAndStoresNothingUntilOk) {
    if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/zone1970.tab"))) {
        GTEST_SKIP() << "no time-zone tables on this system";
    }
    const Zone zones[] = {
        {"Europe/Moscow", "37° 37' В", "55° 45' С"},
        {"America/New_York", "74° 0' З", "40° 43' С"},
        {"Asia/Kolkata", "88° 22' В", "22° 32' С"},
    };
    Start();
    const Settings before = Current();
    // The program is started once and the zone changes between openings, so the place has to be
    // looked up anew and not kept from the start.
    for (const Zone& z : zones) {
        qputenv("TZ", z.tz);
        tzset();
        Edit([&] {
            EXPECT_FALSE(dialog->zoneButton->isHidden()) << z.tz;
            // Only fills the boxes. Edit() then closes the window with Cancel, so the checks after
            // it expect the old place and no file.
            QTest::mouseClick(dialog->zoneButton, Qt::LeftButton);
            EXPECT_EQ(dialog->longitudeBox->text(), QString::fromUtf8(z.longitude)) << z.tz;
            EXPECT_EQ(dialog->latitudeBox->text(), QString::fromUtf8(z.latitude)) << z.tz;
        });
        EXPECT_EQ(Current().longitudeArcmin, before.longitudeArcmin);
        EXPECT_EQ(Current().latitudeArcmin, before.latitudeArcmin);
        EXPECT_FALSE(QFile::exists(SettingsFile()));
    }

    qputenv("TZ", "Asia/Kolkata");
    tzset();
    Edit([&] {
        QTest::mouseClick(dialog->zoneButton, Qt::LeftButton);
        ClickOk();
    });
    // The same texts now go through OK: 88° 22' is 5302 arcminutes and 22° 32' is 1352.
    EXPECT_EQ(Current().longitudeArcmin, 88 * 60 + 22);
    EXPECT_EQ(Current().latitudeArcmin, 22 * 60 + 32);
}

TEST_F(ZoneButtonTest, IsHiddenWhereTheZoneNamesNoPlace) {
    Start();
    // "MSK-3" gives an abbreviation and an offset but no name to look up in the zone tables. Both
    // values are tried in one run of the program, so the button's state must be settled at each
    // opening.
    for (const char* tz : {"", "MSK-3"}) {
        qputenv("TZ", tz);
        tzset();
        Edit([&] { EXPECT_TRUE(dialog->zoneButton->isHidden()) << tz; });
    }
}

} // namespace
} // namespace tesmira
