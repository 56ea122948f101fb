// A year of the running clock: the clock window, the tasks window and the task runner on a set
// clock that goes through a whole year minute by minute (a sample of seconds in each minute), in
// real time zones with their daylight-saving changes, with the clock set back an hour and forward
// a day on the way. Local time and UTC offset come from the system's time-zone database.
#include "app/main_window.h"
#include "app/paths.h"
#include "app/settings_persistence.h"
#include "engine/day_serial.h"
#include "engine/periods.h"
#include "engine/sectors.h"
#include "face/scene/face_scene.h"
#include "face/scene/label_item.h"
#include "face/text_tables.h"
#include "tasks/task_date.h"
#include "tasks/task_file.h"
#include "tasks/task_text.h"
#include "tasks/window/task_runner_link.h"
#include "tasks/window/tasks_window.h"
#include "tests/support/fake_services.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

// A zone of the system's time-zone database, selected through TZ for the life of this object.
class Zone {
public:
    explicit Zone(const std::string& name) {
        if (const char* tz = std::getenv("TZ")) {
            FSaved = tz;
        }
        setenv("TZ", name.c_str(), 1);
        tzset();
    }
    ~Zone() {
        if (FSaved) {
            setenv("TZ", FSaved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    Zone(const Zone&) = delete;
    Zone& operator=(const Zone&) = delete;

    static std::tm LocalAt(std::int64_t utcSeconds) {
        const std::time_t t = utcSeconds;
        std::tm local{};
        localtime_r(&t, &local);
        return local;
    }
    // The first instant of the local date.
    static std::int64_t MidnightOf(int year, int month, int day) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_isdst = -1;
        return std::mktime(&local);
    }

private:
    std::optional<std::string> FSaved;
};

struct LocalMinute {
    int year, month, day, hour, minute;
};

struct Place {
    const char* name;
    const char* zone;
    int shirota; // arc minutes, north positive
    int dolgota; // arc minutes, east positive
    int mode;    // view selector
    int hCalcNo;
    int timeView;
    CivilDate setBack; // the clock goes back an hour ten minutes after the first period after noon
    CivilDate forward; // the clock goes forward a day at 09:00
    // A task minute the zone's clock passes twice, and one it skips (none without daylight
    // saving).
    std::optional<LocalMinute> repeated;
    std::optional<LocalMinute> skipped;
    bool polar; // the sun neither rises nor sets on some days
};

void PrintTo(const Place& p, std::ostream* os) {
    *os << p.name;
}

constexpr int Year = 2025;

// Daily tasks: every hour at :37, and minutes around the daylight-saving changes.
std::vector<int> TaskMinutes() {
    std::vector<int> minutes = {0, 1 * 60 + 45, 2 * 60 + 15, 2 * 60 + 30, 23 * 60 + 59};
    for (int hour = 0; hour < 24; ++hour) {
        minutes.push_back(hour * 60 + 37);
    }
    return minutes;
}

std::string HourMinute(int minuteOfDay) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minuteOfDay / 60, minuteOfDay % 60);
    return text;
}

// Resident memory of this process, in kB.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// The period titles of a mode, by the slot each period sounds in.
std::map<int, QString> PeriodSlotTitles(int mode) {
    std::map<int, QString> titles;
    if (mode == 0) {
        for (int k = 0; k < 12; ++k) {
            titles[12 + k] = QString::fromStdString(MeridianTitles[k]);
        }
    } else if (mode == 1) {
        for (int k = 0; k < 12; ++k) {
            titles[k] = QString::fromStdString(HourTitles[k]);
        }
    } else {
        for (int k = 0; k < 6; ++k) {
            titles[28 + k] = QString::fromStdString(DoshaTitles[k]);
        }
    }
    return titles;
}

class SimulatedYear : public testing::TestWithParam<Place> {
protected:
    // A failure of a per-tick check: the first few are reported with their moment, all are
    // counted.
    void Fail(const std::string& what) {
        ++FFailures;
        if (FFailures <= 20) {
            const LocalDateTime t = FFakes.clock.Local();
            char at[40];
            std::snprintf(at, sizeof at, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                          t.hour, t.minute, t.second);
            ADD_FAILURE() << at << ": " << what;
        }
    }

    void Start(const Place& place) {
        // A fixed threshold: with the adaptive one, the allocator keeps large freed buffers (the
        // drawn face) in its heap after a while, and resident memory would show that heap's
        // high-water mark rather than what is still in use.
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        FPlace = place;
        FTitles = PeriodSlotTitles(place.mode);
        MemorySettingsStore& s = FFakes.settings;
        s.SetNumber("Shirota", place.shirota);
        s.SetNumber("Dolgota", place.dolgota);
        s.SetNumber("HCalcNo", place.hCalcNo);
        s.SetNumber("IntNo", place.mode);
        s.SetNumber("TimeView", place.timeView);
        for (const char* group : {"HourEvents", "MeridEvents", "DayEvents", "AuverdEvents"}) {
            s.SetNumber(group, 1);
        }
        for (int n = 0; n < EventSlotCount; ++n) {
            s.SetText(EventValueName(n), std::to_string(n));
            s.SetNumber(CheckValueName(n), 1);
        }

        TaskList tasks;
        for (int minute : TaskMinutes()) {
            CALENDAR_DATA task;
            task.Period = Daily;
            task.Actions = ActMsg;
            task.When = TaskSerial(2020, 2, 29, minute / 60, minute % 60);
            SetTaskText(task.MsgText, HourMinute(minute));
            tasks.push_back(task);
        }
        const std::filesystem::path folder(QFile::encodeName(DataFolder()).toStdString());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(SaveTasks(tasks, TaskFilePath(folder)));

        FFirstDay = DaysFromCivil(Year, 1, 1);
        const int days = static_cast<int>(DaysFromCivil(Year + 1, 1, 1) - FFirstDay) + 2;
        FVisits.assign(days, {});
        FFired.assign(days, {});

        Set(Zone::MidnightOf(Year, 1, 1) * 1000);
        FWindow = std::make_unique<TWndMain>(FFakes.All());
        FTasks = std::make_unique<TfrmUserEvents>(FFakes.clock);
        ASSERT_EQ(FTasks->tasks().size(), TaskMinutes().size());
        FRunner = std::make_unique<TaskRunnerLink>(FFakes.All(), *FTasks);
        QObject::connect(FWindow.get(), &TWndMain::ticked, FRunner.get(),
                         &TaskRunnerLink::RunDueTasks);
        if (!FFakes.sound.played.empty()) {
            Fail("the first tick is quiet");
        }
        FShownName = FWindow->face().lbHourName->text();
        FShownSpan = FWindow->face().lbTimeSpan->text();
    }

    void Set(std::int64_t utcMs) {
        FFakes.clock.SetMillisecondsSince1970(utcMs);
        const std::int64_t seconds = utcMs >= 0 ? utcMs / 1000 : (utcMs - 999) / 1000;
        FFakes.clock.SetUtcOffset(static_cast<int>(Zone::LocalAt(seconds).tm_gmtoff));
    }

    int DayIndex(const LocalDateTime& t) const {
        return static_cast<int>(DaysFromCivil(t.year, t.month, t.day) - FFirstDay);
    }

    // One run of the timer at utcMs, then the checks of what it showed and asked for.
    void Tick(std::int64_t utcMs) {
        Set(utcMs);
        FWindow->TimerTimer();
        QCoreApplication::processEvents();
        CheckTick(false);
    }

    // A redraw, as after the settings dialog: nothing may sound.
    void Refresh() {
        FWindow->ForceRefresh();
        CheckTick(true);
    }

    void CheckTick(bool refresh) {
        const LocalDateTime t = FFakes.clock.Local();
        const QString name = FWindow->face().lbHourName->text();
        const QString span = FWindow->face().lbTimeSpan->text();
        if (name != FShownName || span != FShownSpan) {
            FShownDay = DayIndex(t);
        }
        CheckLabels(t, name, span);
        CheckPeriod(t, name, span);
        CheckSounds(t, refresh, name != FShownName);
        CheckTasks(t);
        FShownName = name;
        FShownSpan = span;
        FFakes.log.clear();
    }

    void CheckLabels(const LocalDateTime& t, const QString& name, const QString& span) {
        FaceScene& f = FWindow->face();
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.hour, t.minute, t.second);
        const QString shownTime = (FPlace.timeView == 1 ? f.lbTime1 : f.lbTime0)->text();
        if (shownTime != QString::fromLatin1(time, FPlace.timeView == 1 ? 8 : 5)) {
            Fail("time label " + shownTime.toStdString());
        }
        if (f.lbDate->text().toStdString() != FormatDate({t.year, t.month, t.day})) {
            Fail("date label " + f.lbDate->text().toStdString());
        }
        if (std::none_of(FTitles.begin(), FTitles.end(),
                         [&](const auto& slotTitle) { return slotTitle.second == name; })) {
            Fail("period name " + name.toStdString());
        }
        static const QRegularExpression spanForm(
            QStringLiteral("^\\(([01]\\d|2[0-3]):[0-5]\\d–([01]\\d|2[0-3]):[0-5]\\d\\)$"));
        if (!spanForm.match(span).hasMatch()) {
            Fail("time span " + span.toStdString());
        }
    }

    // The period named on the panel holds the current minute in the window's sector table, and
    // its span is the table's, unless the period began on an earlier day (the span then is the
    // one of the day it began).
    void CheckPeriod(const LocalDateTime& t, const QString& name, const QString& span) {
        const SectorTimeTable& times = FWindow->sectorTimes();
        const int now = t.hour * 60 + t.minute;
        const int firstSlot = FPlace.mode == 0 ? 12 : FPlace.mode == 1 ? 0 : 28;
        bool anyCurrent = false;
        for (const auto& [slot, title] : FTitles) {
            const int k = slot - firstSlot;
            const SectorTime& s = times[FPlace.mode == 2 ? 2 * k : k];
            const bool current = s.startMinute <= s.endMinute
                                     ? s.startMinute <= now && now < s.endMinute
                                     : now >= s.startMinute || now < s.endMinute;
            anyCurrent = anyCurrent || current;
            if (current && title == name) {
                if (FShownDay == DayIndex(t) && span.toStdString() != TimeSpanText(s)) {
                    Fail("the panel shows " + span.toStdString() + " for a period of " +
                         TimeSpanText(s));
                }
                return;
            }
        }
        if (anyCurrent) {
            Fail("the panel names " + name.toStdString() + ", not the current period");
        }
    }

    // A period sounds exactly when the panel names a new one, never on a redraw; day events
    // are kept for the day's check.
    void CheckSounds(const LocalDateTime& t, bool refresh, bool newPeriod) {
        std::vector<int> periodSlots;
        for (const std::string& played : FFakes.sound.played) {
            const int slot = std::stoi(played);
            if (slot >= SunriseSlot && slot <= MidnightSlot) {
                if (refresh) {
                    Fail("a day event sounds on a redraw");
                }
                FDaySlots.push_back(slot);
                ++FDayEventCount;
            } else {
                periodSlots.push_back(slot);
            }
        }
        FFakes.sound.played.clear();
        const QString name = FWindow->face().lbHourName->text();
        if (refresh) {
            if (!periodSlots.empty()) {
                Fail("a period sounds on a redraw");
            }
        } else if (newPeriod) {
            if (periodSlots.size() != 1 || !FTitles.contains(periodSlots[0]) ||
                FTitles.at(periodSlots[0]) != name) {
                Fail("entering " + name.toStdString() + " sounds " +
                     std::to_string(periodSlots.size()) + " times");
            }
            ++FPeriodsEntered;
        } else if (!periodSlots.empty()) {
            Fail("slot " + std::to_string(periodSlots[0]) + " sounds without a new period at " +
                 std::to_string(t.hour) + ":" + std::to_string(t.minute));
        }
    }

    // A task's message comes in the task's own minute; the counts are checked at the end.
    void CheckTasks(const LocalDateTime& t) {
        const std::string now = HourMinute(t.hour * 60 + t.minute);
        for (const std::string& text : FFakes.messages.shown) {
            if (text != now) {
                Fail("the task of " + text + " fires at " + now);
            } else {
                ++FFired[DayIndex(t)][t.hour * 60 + t.minute];
            }
        }
        FFakes.messages.shown.clear();
    }

    // Day events of one day: each at most once, twice on a day on which the clock went back (a
    // day of 25 hours holds two solar midnights when one lies near its start).
    void CheckDayEvents(int day) {
        if (FDaySlots.empty()) {
            return;
        }
        const bool wentBack = std::any_of(FVisits[day].begin(), FVisits[day].end(),
                                          [](std::uint8_t visits) { return visits > 1; });
        std::map<int, int> counts;
        for (int slot : FDaySlots) {
            ++counts[slot];
        }
        for (const auto& [slot, count] : counts) {
            if (count > (wentBack ? 2 : 1)) {
                Fail("day event " + std::to_string(slot) + " sounds " + std::to_string(count) +
                     " times on one day");
            }
        }
        FDaySlots.clear();
    }

    // The seconds of a minute the timer is run at: one late enough for the task runner, and on
    // some minutes also the first two, which come before it, and the last.
    std::vector<int> SecondsOf(std::int64_t minute) const {
        const int late = 2 + static_cast<int>((minute * 7919) % 58);
        if (minute % 17 == 0) {
            return late == 59 ? std::vector<int>{0, 1, 59} : std::vector<int>{0, 1, late, 59};
        }
        return {late};
    }

    void RunMinute(std::int64_t utcMinute) {
        for (int second : SecondsOf(utcMinute)) {
            Tick(utcMinute * 60'000 + second * 1000 + (utcMinute % 4) * 333);
        }
        const LocalDateTime t = FFakes.clock.Local();
        ++FVisits[DayIndex(t)][t.hour * 60 + t.minute];
    }

    void Simulate() {
        const std::int64_t end = Zone::MidnightOf(Year + 1, 1, 1) / 60;
        std::int64_t minute = Zone::MidnightOf(Year, 1, 1) / 60;
        int lastDay = 0;
        bool setBack = false, forward = false;
        int setBackIn = -1; // minutes until the clock goes back
        while (minute < end) {
            const std::tm local = Zone::LocalAt(minute * 60);
            const CivilDate date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
            const int day =
                static_cast<int>(DaysFromCivil(date.year, date.month, date.day) - FFirstDay);
            if (day != lastDay) {
                CheckDayEvents(lastDay);
                lastDay = day;
                if (day == 14) {
                    FBaselineKb = ResidentKb();
                }
            }
            if (!forward && date == FPlace.forward && local.tm_hour == 9 && local.tm_min == 0) {
                forward = true;
                minute += 24 * 60;
                continue;
            }
            if (setBackIn == 0) {
                setBack = true;
                setBackIn = -1;
                minute -= 60;
                continue;
            }
            const QString shown = FWindow->face().lbHourName->text();
            RunMinute(minute);
            if (setBackIn > 0) {
                --setBackIn;
            } else if (!setBack && date == FPlace.setBack && local.tm_hour >= 12 &&
                       FWindow->face().lbHourName->text() != shown) {
                setBackIn = 10;
            }
            if (local.tm_hour == 20 && local.tm_min == 0) {
                Refresh();
            }
            if (local.tm_hour == 12 && local.tm_min == 30) {
                Paint();
            }
            if (local.tm_hour == 15 && local.tm_min == 3 && local.tm_wday == 3) {
                SwitchViewAndBack();
            }
            ++minute;
        }
        CheckDayEvents(lastDay);
        EXPECT_TRUE(setBack && forward) << "the clock was set back and forward";
    }

    // The face drawn once a day, each day at another hour.
    void Paint() {
        const QImage face = FWindow->grab().toImage();
        // A point on the panel, below the labels.
        if (face.size() != FWindow->size() || qAlpha(face.pixel(190, 565)) != 255) {
            Fail("the face is drawn");
        }
    }

    // Moves the view selector to the next mode and back: two redraws, silent.
    void SwitchViewAndBack() {
        QScrollBar* ssb = FWindow->face().ssb;
        ssb->setValue(((FPlace.mode + 1) % 3) * 100);
        if (!FFakes.sound.played.empty()) {
            Fail("switching the view sounds");
        }
        ssb->setValue(FPlace.mode * 100);
        CheckTick(true);
    }

    Place FPlace{};
    FakeServices FFakes;
    std::unique_ptr<TWndMain> FWindow;
    std::unique_ptr<TfrmUserEvents> FTasks;
    std::unique_ptr<TaskRunnerLink> FRunner;
    std::map<int, QString> FTitles;
    QString FShownName;
    QString FShownSpan;
    int FShownDay = 0; // the day the panel last changed
    std::int64_t FFirstDay = 0;
    std::vector<std::array<std::uint8_t, 1440>> FVisits; // by day and local minute
    std::vector<std::array<std::uint8_t, 1440>> FFired;  // task messages, likewise
    std::vector<int> FDaySlots;                          // day events of the current day
    long FFailures = 0;
    long FPeriodsEntered = 0;
    long FDayEventCount = 0;
    long FBaselineKb = 0;
};

TEST_P(SimulatedYear, RunsWithoutFault) {
    const Place& place = GetParam();
    ASSERT_TRUE(std::filesystem::exists(std::string("/usr/share/zoneinfo/") + place.zone))
        << "the time-zone database (tzdata) is installed";
    Zone zone(place.zone);
    Start(place);
    Simulate();
    const long grownKb = ResidentKb() - FBaselineKb;

    EXPECT_EQ(FFailures, 0);
    std::printf("%s: %ld periods entered, %ld day events, resident memory grew %ld kB\n",
                place.name, FPeriodsEntered, FDayEventCount, grownKb);
#ifndef __SANITIZE_ADDRESS__ // the sanitizer holds freed memory back on purpose
    EXPECT_LT(grownKb, 1024) << "from the 14th day to the end of the year";
#endif
    if (!place.polar) {
        EXPECT_GE(FDayEventCount, 4 * 360) << "sunrise, sunset, noon and midnight sound daily";
    }

    // Every daily task fired once in every minute instance the clock passed through.
    const std::vector<int> taskMinutes = TaskMinutes();
    int twice = 0;
    for (std::size_t day = 0; day < FVisits.size(); ++day) {
        for (int minute : taskMinutes) {
            EXPECT_EQ(FFired[day][minute], FVisits[day][minute])
                << "day " << day << ", task " << HourMinute(minute);
            twice += FFired[day][minute] == 2;
        }
    }
    auto firedAt = [&](const LocalMinute& m) {
        return FFired[DaysFromCivil(m.year, m.month, m.day) - FFirstDay][m.hour * 60 + m.minute];
    };
    if (place.repeated) {
        EXPECT_EQ(firedAt(*place.repeated), 2) << "a task in the repeated hour fires twice";
    }
    if (place.skipped) {
        EXPECT_EQ(firedAt(*place.skipped), 0) << "a task in the skipped hour does not fire";
    }
    EXPECT_GE(twice, 1) << "the hour the clock was set back repeats a task";
}

INSTANTIATE_TEST_SUITE_P(Places, SimulatedYear,
                         testing::Values(Place{.name = "Berlin",
                                               .zone = "Europe/Berlin",
                                               .shirota = 52 * 60 + 31,
                                               .dolgota = 13 * 60 + 24,
                                               .mode = MeridianMode,
                                               .hCalcNo = VariableHours,
                                               .timeView = 0,
                                               .setBack = {Year, 5, 14},
                                               .forward = {Year, 8, 20},
                                               .repeated = LocalMinute{Year, 10, 26, 2, 30},
                                               .skipped = LocalMinute{Year, 3, 30, 2, 30},
                                               .polar = false},
                                         Place{.name = "NewYork",
                                               .zone = "America/New_York",
                                               .shirota = 40 * 60 + 43,
                                               .dolgota = -(74 * 60),
                                               .mode = AnimalMode,
                                               .hCalcNo = IntegralHours,
                                               .timeView = 1,
                                               .setBack = {Year, 7, 2},
                                               .forward = {Year, 2, 10},
                                               .repeated = LocalMinute{Year, 11, 2, 1, 37},
                                               .skipped = LocalMinute{Year, 3, 9, 2, 30},
                                               .polar = false},
                                         // A half-hour change: 02:00 back to 01:30 in April, 02:00
                                         // on to 02:30 in October.
                                         Place{.name = "LordHowe",
                                               .zone = "Australia/Lord_Howe",
                                               .shirota = -(31 * 60 + 33),
                                               .dolgota = 159 * 60 + 5,
                                               .mode = DoshaMode,
                                               .hCalcNo = VariableHours,
                                               .timeView = 1,
                                               .setBack = {Year, 12, 3},
                                               .forward = {Year, 6, 11},
                                               .repeated = LocalMinute{Year, 4, 6, 1, 45},
                                               .skipped = LocalMinute{Year, 10, 5, 2, 15},
                                               .polar = false},
                                         // Moscow time has no daylight saving; the polar night and
                                         // day come in December and June.
                                         Place{.name = "Murmansk",
                                               .zone = "Europe/Moscow",
                                               .shirota = 68 * 60 + 58,
                                               .dolgota = 33 * 60 + 5,
                                               .mode = AnimalMode,
                                               .hCalcNo = VariableHours,
                                               .timeView = 0,
                                               .setBack = {Year, 6, 21},
                                               .forward = {Year, 12, 20},
                                               .repeated = std::nullopt,
                                               .skipped = std::nullopt,
                                               .polar = true},
                                         Place{.name = "Longyearbyen",
                                               .zone = "Arctic/Longyearbyen",
                                               .shirota = 78 * 60 + 13,
                                               .dolgota = 15 * 60 + 38,
                                               .mode = MeridianMode,
                                               .hCalcNo = ConstantHours,
                                               .timeView = 1,
                                               .setBack = {Year, 1, 15},
                                               .forward = {Year, 4, 19},
                                               .repeated = LocalMinute{Year, 10, 26, 2, 30},
                                               .skipped = LocalMinute{Year, 3, 30, 2, 30},
                                               .polar = true},
                                         Place{.name = "McMurdo",
                                               .zone = "Antarctica/McMurdo",
                                               .shirota = -(77 * 60 + 51),
                                               .dolgota = 166 * 60 + 40,
                                               .mode = DoshaMode,
                                               .hCalcNo = IntegralHours,
                                               .timeView = 0,
                                               .setBack = {Year, 11, 5},
                                               .forward = {Year, 3, 12},
                                               .repeated = LocalMinute{Year, 4, 6, 2, 30},
                                               .skipped = LocalMinute{Year, 9, 28, 2, 30},
                                               .polar = true}),
                         [](const testing::TestParamInfo<Place>& info) { return info.param.name; });

} // namespace
} // namespace tesmira
