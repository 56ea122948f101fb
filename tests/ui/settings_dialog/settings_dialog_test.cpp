// The settings window over a real clock window, the real INI file and autostart entry in the
// temporary HOME; the sound player and the address opener record what they were asked.
#include "app/edit_settings.h"
#include "app/main_window.h"
#include "app/paths.h"
#include "app/qt_autostart.h"
#include "app/qt_message_boxes.h"
#include "app/qt_settings_store.h"
#include "app/settings_persistence.h"
#include "astronomy/solar_day.h"
#include "engine/dial_geometry.h"
#include "engine/notifications.h"
#include "face/scene/face_scene.h"
#include "face/scene/label_item.h"
#include "face/scene/sector_item.h"
#include "settings/dialog/form_settings.h"
#include "tests/support/fake_services.h"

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

namespace tesmira {
namespace {

constexpr int HorseSlot = 6;

QString SettingsFile() {
    return SettingsLocation();
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A value of the settings file as text, as another program reading it would see it.
QString Stored(const char* name) {
    return QSettings(SettingsFile(), QSettings::IniFormat).value(QLatin1String(name)).toString();
}

std::tm CalendarOf(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    return t;
}

class SettingsDialogTest : public testing::Test {
protected:
    void SetUp() override {
        QDir(QFileInfo(SettingsFile()).absolutePath()).removeRecursively();
        QFile::remove(AutostartEntryLocation());
        ASSERT_TRUE(sounds.isValid());
        for (const char* name : {"gong.wav", "bell.wav", "Chime.WAV", "notes.txt"}) {
            QFile file(QDir(sounds.path()).filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // Builds the clock window (which loads the settings file as it stands) and the dialog.
    void Start() {
        store = std::make_unique<QtSettingsStore>();
        const Services services{&clock,    store.get(), &autostart, &sound,
                                &messages, &opener,     &power};
        window = std::make_unique<TWndMain>(services);
        dialog = std::make_unique<TfrmSettings>(services, sounds.path());
    }

    // Runs the settings round trip; `actions` run inside the open window, which is then closed
    // with Cancel if they left it open.
    void Edit(const std::function<void()>& actions) {
        QTimer::singleShot(0, dialog.get(), [&] {
            // Focus moves only within the active window, as a user's clicks would make it.
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
            actions();
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        EditSettings(*window, *dialog);
        ASSERT_FALSE(dialog->isVisible());
    }

    void ClickOk() { QTest::mouseClick(dialog->btOk, Qt::LeftButton); }

    void Select(QTreeWidgetItem* item) {
        dialog->tv->clearSelection();
        dialog->tv->setCurrentItem(item);
    }

    // Picks an entry of the sound list the way a user does, from the opened list.
    void Pick(const QString& entry) {
        QComboBox* box = dialog->cbWaves;
        const int index = box->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        box->showPopup();
        QAbstractItemView* list = box->view();
        list->setCurrentIndex(box->model()->index(index, 0));
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_EQ(box->currentText(), entry);
    }

    QTemporaryDir sounds;
    SettableClock clock{LocalDateTime{2024, 6, 15, 10, 0, 30}, 3 * 3600};
    std::unique_ptr<QtSettingsStore> store;
    QtAutostart autostart;
    RecordingSoundPlayer sound;
    QtMessageBoxes messages;
    RecordingUrlOpener opener;
    RecordingPowerControl power;
    std::unique_ptr<TWndMain> window;
    std::unique_ptr<TfrmSettings> dialog;
};

TEST_F(SettingsDialogTest, CancelLeavesMemoryFileAndAutostartAsTheyWere) {
    {
        QtSettingsStore seed;
        ClockSettings stored;
        stored.Dolgota = -4440;
        stored.HCalcNo = 2;
        stored.Events[3] = {"gong.wav", true};
        ASSERT_TRUE(SaveSettings(seed, stored));
    }
    Start();
    const ClockSettings before = window->settings();
    const QByteArray fileBefore = FileBytes(SettingsFile());
    const QString sunriseBefore = window->face().lbV->text();

    for (const bool byEscape : {false, true}) {
        Edit([&] {
            dialog->edDolgota->setText(QStringLiteral("10° 0' В"));
            dialog->rbL1->setChecked(true);
            dialog->rbTime1->setChecked(true);
            dialog->cbRunWindows->setChecked(true);
            dialog->FGroupItems[2]->setCheckState(0, Qt::Checked);
            Select(dialog->FSlotItems[3]);
            Pick(QStringLiteral("Нет"));
            if (byEscape) {
                QTest::keyClick(dialog.get(), Qt::Key_Escape);
            } else {
                QTest::mouseClick(dialog->btCancel, Qt::LeftButton);
            }
        });
        const ClockSettings& after = window->settings();
        EXPECT_EQ(after.Dolgota, -4440);
        EXPECT_EQ(after.HCalcNo, 2);
        EXPECT_EQ(after.TimeView, 0);
        EXPECT_FALSE(after.DayEvents);
        EXPECT_EQ(after.Events[3].WavFile, "gong.wav");
        EXPECT_TRUE(after.Events[3].Check);
        EXPECT_EQ(after.Shirota, before.Shirota);
        EXPECT_EQ(FileBytes(SettingsFile()), fileBefore);
        EXPECT_FALSE(QFile::exists(AutostartEntryLocation()));
        EXPECT_EQ(window->face().lbV->text(), sunriseBefore);
        EXPECT_TRUE(window->face().lbTime0->isVisible());
        EXPECT_FALSE(window->face().lbTime1->isVisible());
    }
}

TEST_F(SettingsDialogTest, OpeningFillsTheWindowAndClosesTheDescription) {
    Start();
    window->settings().Dolgota = -2255;
    window->settings().Shirota = 0;
    window->settings().MeridEvents = true;
    window->settings().Events[13] = {"bell.wav", true};
    QSignalSpy opening(dialog.get(), &TfrmSettings::opening);
    Edit([&] {
        EXPECT_EQ(opening.count(), 1);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Настройки"));
        EXPECT_EQ(dialog->size(), QSize(324, 527));
        EXPECT_EQ(dialog->edDolgota->text(), QStringLiteral("37° 35' З"));
        EXPECT_EQ(dialog->edShirota->text(), QStringLiteral("0° 0' С"));
        EXPECT_EQ(dialog->FGroupItems[1]->checkState(0), Qt::Checked);
        EXPECT_EQ(dialog->FGroupItems[0]->checkState(0), Qt::Unchecked);
        EXPECT_EQ(dialog->FSlotItems[13]->checkState(0), Qt::Checked);
        EXPECT_EQ(dialog->FSlotItems[13]->text(0), QStringLiteral("Печени"));
        EXPECT_EQ(dialog->FSlotItems[HorseSlot]->text(0), QStringLiteral("Лошади"));
        EXPECT_EQ(dialog->FSlotItems[33]->text(0), QStringLiteral("Период Капха-вечер"));
        EXPECT_EQ(dialog->tv->topLevelItemCount(), 4);
        // "Нет" first, then the program folder's WAV files by name, whatever their case.
        QStringList entries;
        for (int i = 0; i < dialog->cbWaves->count(); ++i) {
            entries << dialog->cbWaves->itemText(i);
        }
        EXPECT_EQ(entries, QStringList({"Нет", "bell.wav", "Chime.WAV", "gong.wav"}));
    });
}

TEST_F(SettingsDialogTest, AGroupSelectedDisablesTheSoundControls) {
    Start();
    window->settings().Events[SunriseSlot] = {"bell.wav", true};
    Edit([&] {
        // The first opening selects the group of the double-hours.
        EXPECT_TRUE(dialog->FGroupItems[0]->isSelected());
        EXPECT_FALSE(dialog->cbWaves->isEnabled());
        EXPECT_FALSE(dialog->btOpen->isEnabled());
        EXPECT_FALSE(dialog->btPlay->isEnabled());
        EXPECT_EQ(dialog->cbWaves->currentText(), QString());

        Select(dialog->FSlotItems[SunriseSlot]);
        EXPECT_TRUE(dialog->cbWaves->isEnabled());
        EXPECT_TRUE(dialog->btOpen->isEnabled());
        EXPECT_TRUE(dialog->btPlay->isEnabled());
        EXPECT_EQ(dialog->cbWaves->currentText(), QStringLiteral("bell.wav"));

        Select(dialog->FGroupItems[2]);
        EXPECT_FALSE(dialog->cbWaves->isEnabled());
        EXPECT_FALSE(dialog->btOpen->isEnabled());
        EXPECT_FALSE(dialog->btPlay->isEnabled());
        EXPECT_EQ(dialog->cbWaves->currentText(), QString());
    });
}

TEST_F(SettingsDialogTest, ASoundForTheHorseChecksItsLeafAndNoneClearsIt) {
    Start();
    Edit([&] {
        Select(dialog->FSlotItems[HorseSlot]);
        Pick(QStringLiteral("bell.wav"));
        EXPECT_EQ(dialog->FSlotItems[HorseSlot]->checkState(0), Qt::Checked);
        EXPECT_EQ(dialog->FGroupItems[0]->checkState(0), Qt::Unchecked);
        // The preview plays what the box names.
        QTest::mouseClick(dialog->btPlay, Qt::LeftButton);
        EXPECT_EQ(sound.played, std::vector<std::string>{"bell.wav"});
        // Another leaf shows its own sound; back on the horse the box shows the horse's.
        Select(dialog->FSlotItems[HorseSlot + 1]);
        EXPECT_EQ(dialog->cbWaves->currentText(), QString());
        Select(dialog->FSlotItems[HorseSlot]);
        EXPECT_EQ(dialog->cbWaves->currentText(), QStringLiteral("bell.wav"));
        ClickOk();
    });
    EXPECT_EQ(window->settings().Events[HorseSlot].WavFile, "bell.wav");
    EXPECT_TRUE(window->settings().Events[HorseSlot].Check);
    EXPECT_FALSE(window->settings().HourEvents);
    EXPECT_EQ(Stored("Event6"), QStringLiteral("bell.wav"));
    EXPECT_EQ(Stored("Check6"), QStringLiteral("1"));
    EXPECT_EQ(Stored("Check7"), QStringLiteral("0"));

    Edit([&] {
        Select(dialog->FSlotItems[HorseSlot]);
        EXPECT_EQ(dialog->cbWaves->currentText(), QStringLiteral("bell.wav"));
        Pick(QStringLiteral("Нет"));
        EXPECT_EQ(dialog->FSlotItems[HorseSlot]->checkState(0), Qt::Unchecked);
        EXPECT_FALSE(dialog->btPlay->isEnabled());
        ClickOk();
    });
    EXPECT_EQ(window->settings().Events[HorseSlot].WavFile, "");
    EXPECT_FALSE(window->settings().Events[HorseSlot].Check);
    EXPECT_EQ(Stored("Event6"), QString());
    EXPECT_EQ(Stored("Check6"), QStringLiteral("0"));
}

TEST_F(SettingsDialogTest, TypedNamesAndCheckBoxesStayIndependent) {
    Start();
    Edit([&] {
        // A leaf checked without a sound, a group switched on without touching its leaves.
        dialog->FSlotItems[NoonSlot]->setCheckState(0, Qt::Checked);
        dialog->FGroupItems[3]->setCheckState(0, Qt::Checked);
        EXPECT_EQ(dialog->FSlotItems[FirstDoshaSlot]->checkState(0), Qt::Unchecked);
        // A name typed and confirmed by leaving the box.
        Select(dialog->FSlotItems[MidnightSlot]);
        dialog->cbWaves->setFocus();
        QTest::keyClicks(dialog->cbWaves->lineEdit(), QStringLiteral("owl.wav"));
        dialog->tv->setFocus();
        EXPECT_EQ(dialog->FSlotItems[MidnightSlot]->checkState(0), Qt::Checked);
        ClickOk();
    });
    const ClockSettings& s = window->settings();
    EXPECT_TRUE(s.Events[NoonSlot].Check);
    EXPECT_EQ(s.Events[NoonSlot].WavFile, "");
    EXPECT_TRUE(s.AuverdEvents);
    EXPECT_FALSE(s.Events[FirstDoshaSlot].Check);
    EXPECT_EQ(s.Events[MidnightSlot].WavFile, "owl.wav");
    EXPECT_TRUE(s.Events[MidnightSlot].Check);
    EXPECT_EQ(Stored("Check26"), QStringLiteral("1"));
    EXPECT_EQ(Stored("Event26"), QString());
    EXPECT_EQ(Stored("AuverdEvents"), QStringLiteral("1"));
}

TEST_F(SettingsDialogTest, TheFileDialogGivesTheSelectedLeafAFullPath) {
    const QString chosen = QDir(sounds.path()).filePath(QStringLiteral("gong.wav"));
    Start();
    Edit([&] {
        Select(dialog->FSlotItems[HorseSlot]);
        Pick(QStringLiteral("Нет"));
        Select(dialog->FSlotItems[NoonSlot]);
        QTimer::singleShot(0, dialog.get(), [&] {
            QFileDialog* od = dialog->od;
            EXPECT_TRUE(od->isVisible());
            EXPECT_EQ(od->nameFilters(), QStringList({"Звуковые файлы (*.wav)"}));
            EXPECT_EQ(od->fileMode(), QFileDialog::ExistingFile);
            od->selectFile(chosen);
            static_cast<QDialog*>(od)->accept();
        });
        QTest::mouseClick(dialog->btOpen, Qt::LeftButton);
        EXPECT_EQ(dialog->cbWaves->currentText(), QDir::toNativeSeparators(chosen));
        EXPECT_EQ(dialog->FSlotItems[NoonSlot]->checkState(0), Qt::Checked);
        EXPECT_EQ(dialog->FSlotItems[HorseSlot]->checkState(0), Qt::Unchecked);
        ClickOk();
    });
    EXPECT_EQ(Stored("Event26"), QDir::toNativeSeparators(chosen));
    EXPECT_EQ(Stored("Check26"), QStringLiteral("1"));
    EXPECT_EQ(Stored("Event6"), QString());
}

struct Choice {
    int hCalcNo, intNo, vosxodCalcNo, timeView;
};

TEST_F(SettingsDialogTest, RadioGroupsRoundTrip) {
    Start();
    const Choice choices[] = {{0, 2, 1, 1}, {2, 1, 0, 0}, {1, 0, 1, 0}};
    for (const Choice& c : choices) {
        Edit([&] {
            QRadioButton* const hours[] = {dialog->rbL1, dialog->rbL2, dialog->rbL3};
            QRadioButton* const modes[] = {dialog->rbInt2, dialog->rbInt1, dialog->rbInt3};
            const ClockSettings& shown = window->settings();
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(hours[i]->isChecked(), i == shown.HCalcNo);
                EXPECT_EQ(modes[i]->isChecked(), i == shown.IntNo);
            }
            EXPECT_EQ(dialog->rbCenter->isChecked(), shown.VosxodCalcNo == 1);
            EXPECT_EQ(dialog->rbTime1->isChecked(), shown.TimeView == 1);

            QTest::mouseClick(hours[c.hCalcNo], Qt::LeftButton);
            QTest::mouseClick(modes[c.intNo], Qt::LeftButton);
            QTest::mouseClick(c.vosxodCalcNo ? dialog->rbCenter : dialog->rbTop, Qt::LeftButton);
            QTest::mouseClick(c.timeView ? dialog->rbTime1 : dialog->rbTime0, Qt::LeftButton);
            ClickOk();
        });
        const ClockSettings& s = window->settings();
        EXPECT_EQ(s.HCalcNo, c.hCalcNo);
        EXPECT_EQ(s.IntNo, c.intNo);
        EXPECT_EQ(s.VosxodCalcNo, c.vosxodCalcNo);
        EXPECT_EQ(s.TimeView, c.timeView);
        EXPECT_EQ(Stored("HCalcNo").toInt(), c.hCalcNo);
        EXPECT_EQ(Stored("IntNo").toInt(), c.intNo);
        EXPECT_EQ(Stored("VosxodCalcNo").toInt(), c.vosxodCalcNo);
        EXPECT_EQ(Stored("TimeView").toInt(), c.timeView);
        // The clock follows at once: the selector at the stored mode, the matching time label.
        EXPECT_EQ(window->face().viewValue(), c.intNo);
        EXPECT_EQ(window->face().lbTime1->isVisible(), c.timeView == 1);
        EXPECT_EQ(window->face().lbTime0->isVisible(), c.timeView == 0);
    }
}

TEST_F(SettingsDialogTest, AStoredValueOutOfRangeLeavesItsGroupUncheckedAndKept) {
    Start();
    window->settings().HCalcNo = 7;
    window->settings().IntNo = 1;
    window->face().setViewValue(2);
    Edit([&] {
        EXPECT_FALSE(dialog->rbL1->isChecked() || dialog->rbL2->isChecked() ||
                     dialog->rbL3->isChecked());
        ClickOk();
    });
    EXPECT_EQ(window->settings().HCalcNo, 7);
    // OK puts the moved selector back to the stored mode.
    EXPECT_EQ(window->face().viewValue(), 1);
}

TEST_F(SettingsDialogTest, AutostartFollowsTheCheckBox) {
    Start();
    Edit([&] {
        EXPECT_FALSE(dialog->cbRunWindows->isChecked());
        dialog->cbRunWindows->setChecked(true);
        ClickOk();
    });
    const QString entry = QString::fromUtf8(FileBytes(AutostartEntryLocation()));
    EXPECT_TRUE(entry.contains(
        QStringLiteral("Exec=\"%1\"\n").arg(QCoreApplication::applicationFilePath())))
        << entry.toStdString();

    Edit([&] {
        EXPECT_TRUE(dialog->cbRunWindows->isChecked());
        dialog->cbRunWindows->setChecked(false);
        ClickOk();
    });
    EXPECT_FALSE(QFile::exists(AutostartEntryLocation()));
}

TEST_F(SettingsDialogTest, OkShowsTheNewPlaceAtOnceWithoutASound) {
    // New York, in the minute of its sunrise, with every sound switched on.
    const int newYorkLongitude = -(74 * 60);
    const int newYorkLatitude = 40 * 60 + 43;
    const std::tm day = CalendarOf(2024, 6, 15);
    const SolarDay expected = ComputeSolarDay(day, -4, newYorkLatitude, newYorkLongitude, 0);
    const std::string sunrise = SunTimeLabel(expected.sunrise);
    // The event's minute: its time to the millisecond, seconds dropped.
    const long long minuteOfDay = std::llround(expected.sunrise * 86400000.0) / 60000;
    const int hour = static_cast<int>(minuteOfDay / 60);
    const int minute = static_cast<int>(minuteOfDay % 60);
    clock.Set(LocalDateTime{2024, 6, 15, hour, minute, 20}, -4 * 3600);

    Start();
    ClockSettings& s = window->settings();
    s.DayEvents = s.HourEvents = s.MeridEvents = s.AuverdEvents = true;
    for (EVENTDATA& e : s.Events) {
        e = {"bell.wav", true};
    }
    SoundSwitches all;
    all.dayEvents = true;
    all.checked.fill(true);
    ASSERT_EQ(DayEventSoundSlot(expected, hour, minute, all, false), SunriseSlot)
        << "a loud refresh in this minute would play the sunrise";

    const QString sunriseBefore = window->face().lbV->text();
    double anglesBefore[12];
    for (int i = 0; i < 12; ++i) {
        anglesBefore[i] = window->face().pies[i]->startAngle();
    }
    ASSERT_NE(sunriseBefore.toStdString(), sunrise);

    Edit([&] {
        dialog->edDolgota->setText(QStringLiteral("74° 0' З"));
        dialog->edShirota->setText(QStringLiteral("40° 43' С"));
        ClickOk();
    });
    EXPECT_EQ(s.Dolgota, newYorkLongitude);
    EXPECT_EQ(s.Shirota, newYorkLatitude);
    EXPECT_EQ(window->face().lbV->text().toStdString(), sunrise);
    EXPECT_EQ(window->face().lbZ->text().toStdString(), SunTimeLabel(expected.sunset));
    int moved = 0;
    for (int i = 0; i < 12; ++i) {
        moved += window->face().pies[i]->startAngle() != anglesBefore[i];
    }
    EXPECT_EQ(moved, 12);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(Stored("Dolgota"), QString::number(newYorkLongitude));
    EXPECT_EQ(Stored("Shirota"), QString::number(newYorkLatitude));
}

TEST_F(SettingsDialogTest, TheRefreshRunsEvenWhenTheTickWasPaused) {
    Start();
    window->tick().TickPaused = true;
    Edit([&] {
        dialog->edShirota->setText(QStringLiteral("60° 0' Ю"));
        ClickOk();
    });
    EXPECT_FALSE(window->tick().TickPaused);
    EXPECT_EQ(window->solarDay().sunrise,
              ComputeSolarDay(CalendarOf(2024, 6, 15), 3, -3600, 2255, 0).sunrise);
}

struct BadBox {
    const char* longitude;
    const char* latitude;
    bool longitudeBoxFocused;
    const char* message;
};

TEST_F(SettingsDialogTest, AnInvalidCoordinateKeepsTheWindowOpenWithItsMessage) {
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
    const ClockSettings before = window->settings();
    for (const BadBox& c : cases) {
        QStringList shown;
        QWidget* focused = nullptr;
        Edit([&] {
            dialog->edDolgota->setText(QString::fromUtf8(c.longitude));
            dialog->edShirota->setText(QString::fromUtf8(c.latitude));
            dialog->btOk->setFocus();
            // The message box is modal: it is read and closed from inside its own loop.
            std::function<void()> closeBox = [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) {
                    QTimer::singleShot(10, dialog.get(), closeBox);
                    return;
                }
                shown << box->text();
                focused = dialog->focusWidget();
                box->accept();
            };
            QTimer::singleShot(0, dialog.get(), closeBox);
            ClickOk();
            EXPECT_TRUE(dialog->isVisible());
        });
        EXPECT_EQ(shown, QStringList(QString::fromUtf8(c.message))) << c.longitude << c.latitude;
        EXPECT_EQ(focused, c.longitudeBoxFocused ? dialog->edDolgota : dialog->edShirota)
            << c.longitude << c.latitude;
    }
    EXPECT_EQ(window->settings().Dolgota, before.Dolgota);
    EXPECT_EQ(window->settings().Shirota, before.Shirota);
    EXPECT_FALSE(QFile::exists(SettingsFile()));
}

TEST_F(SettingsDialogTest, ABoxWithOnlyItsMarksKeepsTheOpeningCoordinate) {
    Start();
    window->settings().Shirota = -1234;
    Edit([&] {
        dialog->edDolgota->setText(QStringLiteral("30° 19' В"));
        dialog->edShirota->setText(QStringLiteral(" ° ' "));
        ClickOk();
    });
    EXPECT_EQ(window->settings().Dolgota, 30 * 60 + 19);
    EXPECT_EQ(window->settings().Shirota, -1234);
}

TEST_F(SettingsDialogTest, TheCoordinateBoxesKeepTheirShape) {
    Start();
    Edit([&] {
        QLineEdit* lon = dialog->edDolgota;
        QLineEdit* lat = dialog->edShirota;
        const QString east = QStringLiteral("37° 35' В");
        lon->setFocus();
        lon->setText(east);

        lon->setCursorPosition(3); // after °
        QTest::keyClick(lon, Qt::Key_Backspace);
        lon->setCursorPosition(6); // before '
        QTest::keyClick(lon, Qt::Key_Delete);
        QTest::keyClick(lon, Qt::Key_A);
        QTest::keyClick(lon, Qt::Key_Minus);
        lon->setSelection(1, 2); // "7°"
        QTest::keyClick(lon, Qt::Key_5);
        QTest::keyClick(lon, Qt::Key_Backspace);
        EXPECT_EQ(lon->text(), east);

        // Allowed keys still work: a digit typed at the end of the degrees, a letter of the box.
        lon->setCursorPosition(2);
        QTest::keyClick(lon, Qt::Key_Backspace);
        QTest::keyClick(lon, Qt::Key_8);
        lon->setSelection(8, 1);
        QTest::sendKeyEvent(QTest::Click, lon, Qt::Key_unknown, QStringLiteral("з"),
                            Qt::NoModifier);
        EXPECT_EQ(lon->text(), QStringLiteral("38° 35' з"));
        // The latitude box takes its own letters only.
        lat->setFocus();
        lat->setSelection(8, 1);
        QTest::sendKeyEvent(QTest::Click, lat, Qt::Key_unknown, QStringLiteral("з"),
                            Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, lat, Qt::Key_unknown, QStringLiteral("ю"),
                            Qt::NoModifier);
        EXPECT_EQ(lat->text(), QStringLiteral("55° 45' ю"));
        ClickOk();
    });
    EXPECT_EQ(window->settings().Dolgota, -(38 * 60 + 35));
    EXPECT_EQ(window->settings().Shirota, -(55 * 60 + 45));
}

TEST_F(SettingsDialogTest, TheCaptionOpensTheCoordinatesPage) {
    Start();
    Edit([&] { QTest::mouseClick(dialog->Label1, Qt::LeftButton); });
    {
        QSettings file(SettingsFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("CoordinatesPage"), QStringLiteral("https://example.org/map"));
    }
    store = std::make_unique<QtSettingsStore>();
    const Services services{&clock, store.get(), &autostart, &sound, &messages, &opener, &power};
    dialog = std::make_unique<TfrmSettings>(services, sounds.path());
    Edit([&] { QTest::mouseClick(dialog->Label1, Qt::LeftButton); });
    EXPECT_EQ(opener.opened, std::vector<std::string>(
                                 {"https://www.openstreetmap.org/", "https://example.org/map"}));
}

struct Zone {
    const char* tz;
    const char* longitude;
    const char* latitude;
};

class ZoneButtonTest : public SettingsDialogTest {
protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        const char* tz = std::getenv("TZ");
        if (tz) {
            savedTz = tz;
        }
    }
    void TearDown() override {
        if (savedTz) {
            qputenv("TZ", QByteArray::fromStdString(*savedTz));
        } else {
            qunsetenv("TZ");
        }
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
    const ClockSettings before = window->settings();
    for (const Zone& z : zones) {
        qputenv("TZ", z.tz);
        tzset();
        Edit([&] {
            EXPECT_FALSE(dialog->btZone->isHidden()) << z.tz;
            QTest::mouseClick(dialog->btZone, Qt::LeftButton);
            EXPECT_EQ(dialog->edDolgota->text(), QString::fromUtf8(z.longitude)) << z.tz;
            EXPECT_EQ(dialog->edShirota->text(), QString::fromUtf8(z.latitude)) << z.tz;
        });
        EXPECT_EQ(window->settings().Dolgota, before.Dolgota);
        EXPECT_EQ(window->settings().Shirota, before.Shirota);
        EXPECT_FALSE(QFile::exists(SettingsFile()));
    }

    qputenv("TZ", "Asia/Kolkata");
    tzset();
    Edit([&] {
        QTest::mouseClick(dialog->btZone, Qt::LeftButton);
        ClickOk();
    });
    EXPECT_EQ(window->settings().Dolgota, 88 * 60 + 22);
    EXPECT_EQ(window->settings().Shirota, 22 * 60 + 32);
}

TEST_F(ZoneButtonTest, IsHiddenWhereTheZoneNamesNoPlace) {
    Start();
    for (const char* tz : {"", "MSK-3"}) {
        qputenv("TZ", tz);
        tzset();
        Edit([&] { EXPECT_TRUE(dialog->btZone->isHidden()) << tz; });
    }
}

} // namespace
} // namespace tesmira
