// Shown sunrise and sunset minutes against an independent precise reference
// (tests/data/sun/README.md says how the table was made).
#include "astronomy/solar_day.h"

#include <gtest/gtest.h>

#include <cmath>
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
    std::tm day{};
    int mode;
    double rise, set; // seconds of the local day
};

std::vector<Row> readReference() {
    std::ifstream in(std::string(TESMIRA_TEST_DATA) + "/sun/sunrise_sunset.csv");
    std::vector<Row> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::stringstream s(line);
        std::string f[8];
        for (auto& field : f) {
            std::getline(s, field, ',');
        }
        Row r;
        r.place = f[0];
        r.lat = std::stod(f[1]);
        r.lon = std::stod(f[2]);
        r.offset = std::stod(f[3]);
        r.day.tm_year = std::stoi(f[4].substr(0, 4)) - 1900;
        r.day.tm_mon = std::stoi(f[4].substr(5, 2)) - 1;
        r.day.tm_mday = std::stoi(f[4].substr(8, 2));
        r.mode = std::stoi(f[5]);
        r.rise = std::stod(f[6]);
        r.set = std::stod(f[7]);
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

TEST(Accuracy, ShownMinutesMatchTheReference) {
    const std::vector<Row> rows = readReference();
    ASSERT_GT(rows.size(), 4000u);
    int events = 0, same = 0;
    double worst = 0;
    for (const Row& r : rows) {
        const SolarDay day = SolarDayAt(r.day, r.offset, r.lat, r.lon, r.mode);
        ASSERT_EQ(day.status, NormalDay) << r.place;
        for (auto [ours, ref] :
             {std::pair{day.sunrise * 86400, r.rise}, std::pair{day.sunset * 86400, r.set}}) {
            ++events;
            const long d = minuteDistance(shownMinute(ours), shownMinute(ref));
            EXPECT_LE(d, 1) << r.place << " mode " << r.mode << " day " << r.day.tm_year + 1900
                            << "-" << r.day.tm_mon + 1 << "-" << r.day.tm_mday;
            same += d == 0;
            double diff = std::fmod(std::fabs(ours - ref), 86400);
            worst = std::max(worst, std::min(diff, 86400 - diff));
        }
    }
    const double share = static_cast<double>(same) / events;
    RecordProperty("worst_seconds", std::to_string(worst));
    EXPECT_GE(share, 0.97) << same << " of " << events << " events show the reference minute";
    std::printf("%d events, %.2f %% same minute, worst %.1f s\n", events, share * 100, worst);
}

} // namespace
} // namespace tesmira
