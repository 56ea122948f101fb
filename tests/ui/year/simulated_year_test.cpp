// A year of the running clock: the clock window, the tasks window and the task runner on a set
// clock that goes through a whole year minute by minute (a sample of seconds in each minute), in
// real time zones with their daylight-saving changes, with the clock set back an hour and forward
// a day on the way. Local time and UTC offset come from the system's time-zone database.
#include "base/date_time.h"
#include "core/settings_model.h"
#include "core/stored_settings.h"
#include "core/task_store.h"
#include "engine/periods.h"
#include "engine/sectors.h"
#include "face/text_tables.h"
#include "platform/paths.h"
#include "shell/clock_window.h"
#include "shell/task_runner.h"
#include "tasks/task_date.h"
#include "tasks/task_file.h"
#include "tasks/task_text.h"
#include "tests/support/fake_services.h"
#include "windows/face/face_scene.h"
#include "windows/face/label_item.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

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
            saved_ = tz;
        }
        setenv("TZ", name.c_str(), 1);
        tzset();
    }
    ~Zone() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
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
    std::optional<std::string> saved_;
};

struct LocalMinute {
    int year, month, day, hour, minute;
};

struct Place {
    const char* name;
    const char* zone;
    int latitudeArcmin;  // north positive
    int longitudeArcmin; // east positive
    int mode;            // view selector
    int hourLength;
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
        ++failures_;
        if (failures_ <= 20) {
            const DateTime t = fakes_.clock.local();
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
        place_ = place;
        titles_ = PeriodSlotTitles(place.mode);
        MemorySettingsStore& s = fakes_.settings;
        s.setNumber("Shirota", place.latitudeArcmin);
        s.setNumber("Dolgota", place.longitudeArcmin);
        s.setNumber("HCalcNo", place.hourLength);
        s.setNumber("IntNo", place.mode);
        s.setNumber("TimeView", place.timeView);
        for (const char* group : {"HourEvents", "MeridEvents", "DayEvents", "AuverdEvents"}) {
            s.setNumber(group, 1);
        }
        for (int n = 0; n < kSoundSlotCount; ++n) {
            s.setText(SoundFileKey(n), std::to_string(n));
            s.setNumber(SoundOnKey(n), 1);
        }

        TaskList tasks;
        for (int minute : TaskMinutes()) {
            Task task;
            task.period = Daily;
            task.actions = MessageAction;
            task.when = TaskSerial(2020, 2, 29, minute / 60, minute % 60);
            SetTaskText(task.message, HourMinute(minute));
            tasks.push_back(task);
        }
        const std::filesystem::path folder = FileSystemPath(DataFolder());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(SaveTasks(tasks, TaskFilePath(folder)));

        firstDay_ = DayNumber({Year, 1, 1});
        const int days = static_cast<int>(DayNumber({Year + 1, 1, 1}) - firstDay_) + 2;
        visits_.assign(days, {});
        fired_.assign(days, {});

        Set(Zone::MidnightOf(Year, 1, 1) * 1000);
        settings_ = std::make_unique<SettingsModel>(fakes_.settings);
        window_ = std::make_unique<ClockWindow>(fakes_.all(), *settings_);
        tasks_ = std::make_unique<TaskStore>(TaskFilePath(folder));
        tasks_->load(DayNumber({Year, 1, 1}));
        ASSERT_EQ(tasks_->tasks().size(), TaskMinutes().size());
        runner_ = std::make_unique<TaskRunner>(fakes_.all(), *tasks_);
        QObject::connect(window_.get(), &ClockWindow::ticked, runner_.get(),
                         &TaskRunner::runDueTasks);
        if (!fakes_.sound.played.empty()) {
            Fail("the first tick is quiet");
        }
        shownName_ = window_->face().label(FaceLabel::PeriodTitle).text();
        shownSpan_ = window_->face().label(FaceLabel::PeriodSpan).text();
    }

    void Set(std::int64_t utcMs) {
        fakes_.clock.setMillisecondsSince1970(utcMs);
        const std::int64_t seconds = utcMs >= 0 ? utcMs / 1000 : (utcMs - 999) / 1000;
        fakes_.clock.setUtcOffset(static_cast<int>(Zone::LocalAt(seconds).tm_gmtoff));
    }

    int DayIndex(const DateTime& t) const {
        return static_cast<int>(DayNumber(t.date()) - firstDay_);
    }

    // One run of the timer at utcMs, then the checks of what it showed and asked for.
    void Tick(std::int64_t utcMs) {
        Set(utcMs);
        window_->tick();
        QCoreApplication::processEvents();
        CheckTick(false);
    }

    // A redraw, as after the settings dialog: nothing may sound.
    void Refresh() {
        window_->refresh();
        CheckTick(true);
    }

    void CheckTick(bool refresh) {
        const DateTime t = fakes_.clock.local();
        const QString name = window_->face().label(FaceLabel::PeriodTitle).text();
        const QString span = window_->face().label(FaceLabel::PeriodSpan).text();
        if (name != shownName_ || span != shownSpan_) {
            shownDay_ = DayIndex(t);
        }
        CheckLabels(t, name, span);
        CheckPeriod(t, name, span);
        CheckSounds(t, refresh, name != shownName_);
        CheckTasks(t);
        shownName_ = name;
        shownSpan_ = span;
        fakes_.log.clear();
    }

    void CheckLabels(const DateTime& t, const QString& name, const QString& span) {
        const FaceScene& f = window_->face();
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.hour, t.minute, t.second);
        const QString shownTime =
            f.label(place_.timeView == 1 ? FaceLabel::TimeWithSeconds : FaceLabel::Time).text();
        if (shownTime != QString::fromLatin1(time, place_.timeView == 1 ? 8 : 5)) {
            Fail("time label " + shownTime.toStdString());
        }
        const std::string date = f.label(FaceLabel::Date).text().toStdString();
        if (date != FormatDate({t.year, t.month, t.day})) {
            Fail("date label " + date);
        }
        if (std::none_of(titles_.begin(), titles_.end(),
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
    void CheckPeriod(const DateTime& t, const QString& name, const QString& span) {
        const SectorTimeTable& times = window_->sectorTimes();
        const int now = t.hour * 60 + t.minute;
        const int firstSlot = place_.mode == 0 ? 12 : place_.mode == 1 ? 0 : 28;
        bool anyCurrent = false;
        for (const auto& [slot, title] : titles_) {
            const int k = slot - firstSlot;
            const SectorTime& s = times[place_.mode == 2 ? 2 * k : k];
            const bool current = s.startMinute <= s.endMinute
                                     ? s.startMinute <= now && now < s.endMinute
                                     : now >= s.startMinute || now < s.endMinute;
            anyCurrent = anyCurrent || current;
            if (current && title == name) {
                if (shownDay_ == DayIndex(t) && span.toStdString() != TimeSpanText(s)) {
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
    void CheckSounds(const DateTime& t, bool refresh, bool newPeriod) {
        std::vector<int> periodSlots;
        for (const std::string& played : fakes_.sound.played) {
            const int slot = std::stoi(played);
            if (slot >= kSunriseSlot && slot <= kMidnightSlot) {
                if (refresh) {
                    Fail("a day event sounds on a redraw");
                }
                daySlots_.push_back(slot);
                ++dayEventCount_;
            } else {
                periodSlots.push_back(slot);
            }
        }
        fakes_.sound.played.clear();
        const QString name = window_->face().label(FaceLabel::PeriodTitle).text();
        if (refresh) {
            if (!periodSlots.empty()) {
                Fail("a period sounds on a redraw");
            }
        } else if (newPeriod) {
            if (periodSlots.size() != 1 || !titles_.contains(periodSlots[0]) ||
                titles_.at(periodSlots[0]) != name) {
                Fail("entering " + name.toStdString() + " sounds " +
                     std::to_string(periodSlots.size()) + " times");
            }
            ++periodsEntered_;
        } else if (!periodSlots.empty()) {
            Fail("slot " + std::to_string(periodSlots[0]) + " sounds without a new period at " +
                 std::to_string(t.hour) + ":" + std::to_string(t.minute));
        }
    }

    // A task's message comes in the task's own minute; the counts are checked at the end.
    void CheckTasks(const DateTime& t) {
        const std::string now = HourMinute(t.hour * 60 + t.minute);
        for (const std::string& text : fakes_.messages.shown) {
            if (text != now) {
                Fail("the task of " + text + " fires at " + now);
            } else {
                ++fired_[DayIndex(t)][t.hour * 60 + t.minute];
            }
        }
        fakes_.messages.shown.clear();
    }

    // Day events of one day: each at most once, twice on a day on which the clock went back (a
    // day of 25 hours holds two solar midnights when one lies near its start).
    void CheckDayEvents(int day) {
        if (daySlots_.empty()) {
            return;
        }
        const bool wentBack = std::any_of(visits_[day].begin(), visits_[day].end(),
                                          [](std::uint8_t visits) { return visits > 1; });
        std::map<int, int> counts;
        for (int slot : daySlots_) {
            ++counts[slot];
        }
        for (const auto& [slot, count] : counts) {
            if (count > (wentBack ? 2 : 1)) {
                Fail("day event " + std::to_string(slot) + " sounds " + std::to_string(count) +
                     " times on one day");
            }
        }
        daySlots_.clear();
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
        const DateTime t = fakes_.clock.local();
        ++visits_[DayIndex(t)][t.hour * 60 + t.minute];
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
            const int day = static_cast<int>(DayNumber(date) - firstDay_);
            if (day != lastDay) {
                CheckDayEvents(lastDay);
                lastDay = day;
                if (day == 14) {
                    baselineKb_ = ResidentKb();
                }
            }
            if (!forward && date == place_.forward && local.tm_hour == 9 && local.tm_min == 0) {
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
            const QString shown = window_->face().label(FaceLabel::PeriodTitle).text();
            RunMinute(minute);
            if (setBackIn > 0) {
                --setBackIn;
            } else if (!setBack && date == place_.setBack && local.tm_hour >= 12 &&
                       window_->face().label(FaceLabel::PeriodTitle).text() != shown) {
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
        const QImage face = window_->grab().toImage();
        // A point on the panel, below the labels.
        if (face.size() != window_->size() || qAlpha(face.pixel(190, 565)) != 255) {
            Fail("the face is drawn");
        }
    }

    // Moves the view selector to the next mode and back: two redraws, silent.
    void SwitchViewAndBack() {
        FaceScene& face = window_->face();
        face.setViewValue((place_.mode + 1) % 3);
        if (!fakes_.sound.played.empty()) {
            Fail("switching the view sounds");
        }
        face.setViewValue(place_.mode);
        CheckTick(true);
    }

    Place place_{};
    FakeServices fakes_;
    std::unique_ptr<SettingsModel> settings_;
    std::unique_ptr<ClockWindow> window_;
    std::unique_ptr<TaskStore> tasks_;
    std::unique_ptr<TaskRunner> runner_;
    std::map<int, QString> titles_;
    QString shownName_;
    QString shownSpan_;
    int shownDay_ = 0; // the day the panel last changed
    std::int64_t firstDay_ = 0;
    std::vector<std::array<std::uint8_t, 1440>> visits_; // by day and local minute
    std::vector<std::array<std::uint8_t, 1440>> fired_;  // task messages, likewise
    std::vector<int> daySlots_;                          // day events of the current day
    long failures_ = 0;
    long periodsEntered_ = 0;
    long dayEventCount_ = 0;
    long baselineKb_ = 0;
};

TEST_P(SimulatedYear, RunsWithoutFault) {
    const Place& place = GetParam();
    ASSERT_TRUE(std::filesystem::exists(std::string("/usr/share/zoneinfo/") + place.zone))
        << "the time-zone database (tzdata) is installed";
    Zone zone(place.zone);
    Start(place);
    Simulate();
    const long grownKb = ResidentKb() - baselineKb_;

    EXPECT_EQ(failures_, 0);
    std::printf("%s: %ld periods entered, %ld day events, resident memory grew %ld kB\n",
                place.name, periodsEntered_, dayEventCount_, grownKb);
#ifndef __SANITIZE_ADDRESS__ // the sanitizer holds freed memory back on purpose
    EXPECT_LT(grownKb, 1024) << "from the 14th day to the end of the year";
#endif
    if (!place.polar) {
        EXPECT_GE(dayEventCount_, 4 * 360) << "sunrise, sunset, noon and midnight sound daily";
    }

    // Every daily task fired once in every minute instance the clock passed through.
    const std::vector<int> taskMinutes = TaskMinutes();
    int twice = 0;
    for (std::size_t day = 0; day < visits_.size(); ++day) {
        for (int minute : taskMinutes) {
            EXPECT_EQ(fired_[day][minute], visits_[day][minute])
                << "day " << day << ", task " << HourMinute(minute);
            twice += fired_[day][minute] == 2;
        }
    }
    auto firedAt = [&](const LocalMinute& m) {
        return fired_[DayNumber({m.year, m.month, m.day}) - firstDay_][m.hour * 60 + m.minute];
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
                                               .latitudeArcmin = 52 * 60 + 31,
                                               .longitudeArcmin = 13 * 60 + 24,
                                               .mode = MeridianMode,
                                               .hourLength = VariableHours,
                                               .timeView = 0,
                                               .setBack = {Year, 5, 14},
                                               .forward = {Year, 8, 20},
                                               .repeated = LocalMinute{Year, 10, 26, 2, 30},
                                               .skipped = LocalMinute{Year, 3, 30, 2, 30},
                                               .polar = false},
                                         Place{.name = "NewYork",
                                               .zone = "America/New_York",
                                               .latitudeArcmin = 40 * 60 + 43,
                                               .longitudeArcmin = -(74 * 60),
                                               .mode = AnimalMode,
                                               .hourLength = IntegralHours,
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
                                               .latitudeArcmin = -(31 * 60 + 33),
                                               .longitudeArcmin = 159 * 60 + 5,
                                               .mode = DoshaMode,
                                               .hourLength = VariableHours,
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
                                               .latitudeArcmin = 68 * 60 + 58,
                                               .longitudeArcmin = 33 * 60 + 5,
                                               .mode = AnimalMode,
                                               .hourLength = VariableHours,
                                               .timeView = 0,
                                               .setBack = {Year, 6, 21},
                                               .forward = {Year, 12, 20},
                                               .repeated = std::nullopt,
                                               .skipped = std::nullopt,
                                               .polar = true},
                                         Place{.name = "Longyearbyen",
                                               .zone = "Arctic/Longyearbyen",
                                               .latitudeArcmin = 78 * 60 + 13,
                                               .longitudeArcmin = 15 * 60 + 38,
                                               .mode = MeridianMode,
                                               .hourLength = ConstantHours,
                                               .timeView = 1,
                                               .setBack = {Year, 1, 15},
                                               .forward = {Year, 4, 19},
                                               .repeated = LocalMinute{Year, 10, 26, 2, 30},
                                               .skipped = LocalMinute{Year, 3, 30, 2, 30},
                                               .polar = true},
                                         Place{.name = "McMurdo",
                                               .zone = "Antarctica/McMurdo",
                                               .latitudeArcmin = -(77 * 60 + 51),
                                               .longitudeArcmin = 166 * 60 + 40,
                                               .mode = DoshaMode,
                                               .hourLength = IntegralHours,
                                               .timeView = 0,
                                               .setBack = {Year, 11, 5},
                                               .forward = {Year, 3, 12},
                                               .repeated = LocalMinute{Year, 4, 6, 2, 30},
                                               .skipped = LocalMinute{Year, 9, 28, 2, 30},
                                               .polar = true}),
                         [](const testing::TestParamInfo<Place>& info) { return info.param.name; });

} // namespace
} // namespace tesmira
