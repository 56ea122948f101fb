// Day status and shown sunrise and sunset minutes against an independent precise reference
// (tests/data/sun/README.md says how the table was made).
#include "astronomy/solar_day.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tesmira {
namespace {

struct Row {
    std::string place;
    double lat, lon, offset;
    CivilDate day;
    int mode;
    int status;
    double rise, set; // seconds after local midnight, on normal days
    double margin;    // degrees between the horizon and the Sun at the nearest transit
};

std::vector<Row> readReference() {
    std::ifstream in(std::string(TESMIRA_TEST_DATA) + "/sun/sunrise_sunset.csv");
    std::vector<Row> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::stringstream s(line);
        std::string f[10];
        for (auto& field : f) {
            std::getline(s, field, ',');
        }
        Row r;
        r.place = f[0];
        r.lat = std::stod(f[1]);
        r.lon = std::stod(f[2]);
        r.offset = std::stod(f[3]);
        r.day = {std::stoi(f[4].substr(0, 4)), std::stoi(f[4].substr(5, 2)),
                 std::stoi(f[4].substr(8, 2))};
        r.mode = std::stoi(f[5]);
        r.status = std::stoi(f[6]);
        r.rise = r.status == NormalDay ? std::stod(f[7]) : 0;
        r.set = r.status == NormalDay ? std::stod(f[8]) : 0;
        r.margin = std::stod(f[9]);
        rows.push_back(r);
    }
    return rows;
}

// The minute the clock shows: half-minute rounding.
long shownMinute(double secondsOfDay) {
    return static_cast<long>(std::floor((secondsOfDay + 30) / 60));
}

// Minutes between two shown minutes, across midnight.
long minuteDistance(long a, long b) {
    const long d = std::labs(((a - b) % 1440 + 1440) % 1440);
    return std::min(d, 1440 - d);
}

std::string where(const Row& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s mode %d %04d-%02d-%02d", r.place.c_str(), r.mode, r.day.year,
                  r.day.month, r.day.day);
    return buf;
}

// Where the Sun passes within this many degrees of the horizon at a transit, the day's status
// and its events hang on differences far below the ephemeris' accuracy.
constexpr double kGrazing = 0.05;

struct Figures {
    int events = 0, same = 0, grazingDays = 0;
    double worst = 0; // seconds

    double share() const { return static_cast<double>(same) / events; }
};

// Every day: the events in order, within one day. Outside grazing days: the reference's status
// (a missing or extra event fails), and each event's shown minute at most one off.
Figures compare(const std::vector<Row>& rows) {
    Figures f;
    for (const Row& r : rows) {
        const SolarDay day = SolarDayAt(r.day, r.offset, r.lat, r.lon, r.mode);
        if (day.status == NormalDay) {
            EXPECT_GE(day.sunrise, 0) << where(r);
            EXPECT_LT(day.sunrise, 1) << where(r);
            EXPECT_GT(day.sunset, day.sunrise) << where(r);
            EXPECT_LT(day.sunset - day.sunrise, 1) << where(r);
        }
        if (r.margin < kGrazing) {
            ++f.grazingDays;
            continue;
        }
        EXPECT_EQ(day.status, r.status) << where(r);
        if (day.status != NormalDay || r.status != NormalDay) {
            continue;
        }
        for (auto [ours, ref] :
             {std::pair{day.sunrise * 86400, r.rise}, std::pair{day.sunset * 86400, r.set}}) {
            ++f.events;
            const long d = minuteDistance(shownMinute(ours), shownMinute(ref));
            EXPECT_LE(d, 1) << where(r);
            f.same += d == 0;
            const double diff = std::fmod(std::fabs(ours - ref), 86400);
            f.worst = std::max(f.worst, std::min(diff, 86400 - diff));
        }
    }
    return f;
}

void report(const char* part, const Figures& f) {
    std::printf("%s: %d events, %.2f %% same minute, worst %.1f s, %d grazing days left out\n",
                part, f.events, f.share() * 100, f.worst, f.grazingDays);
}

TEST(Accuracy, ShownMinutesMatchTheReference) {
    std::vector<Row> mid, high;
    for (const Row& r : readReference()) {
        (std::fabs(r.lat) < 65 ? mid : high).push_back(r);
    }
    ASSERT_GT(mid.size(), 4000u);
    ASSERT_GT(high.size(), 2000u);

    const Figures m = compare(mid);
    report("below 65 deg", m);
    EXPECT_EQ(m.grazingDays, 0);
    EXPECT_GE(m.share(), 0.97) << m.same << " of " << m.events << " events";

    const Figures h = compare(high);
    report("65 to 78 deg", h);
    EXPECT_GE(h.share(), 0.96) << h.same << " of " << h.events << " events";
    // Refined once instead of until it settles, an event next to the polar states is 46 s off.
    EXPECT_LT(h.worst, 20);
}

} // namespace
} // namespace tesmira
