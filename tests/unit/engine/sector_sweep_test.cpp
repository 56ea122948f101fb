// Every day of a year at latitudes from pole to pole: the partition must stay a partition.
#include "astronomy/solar_day.h"
#include "base/date_time.h"
#include "engine/sectors.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace tesmira {
namespace {

struct Place {
    double latitude;
    double longitude;
    double utcOffset;
};

// Longitudes away from their zone's meridian turn the dial as well; far east of it (Vostok,
// Naryan-Mar) the Sun rises before local midnight at the edges of polar day.
constexpr Place kPlaces[] = {
    {-89, 0, 0},    {-80, 150, 10},   {-78.46, 106.84, 5}, {-70, -60, -3},    {-66.5, 20, 1},
    {-60, -70, -4}, {-45, 170, 12},   {-30, 18, 2},        {-15, -47, -3},    {0, 103.8, 8},
    {15, -17, 0},   {30, 31.2, 2},    {45, -122, -8},      {55.75, 37.58, 3}, {60, 25, 2},
    {66.5, 0, 1},   {67.64, 53.0, 3}, {70, 23.5, 1},       {78.2, 15.6, 2},   {80, -85, -5},
    {89, 180, 12},
};

std::string where(const Place& p, const CivilDate& date, int hCalc, int mode) {
    return std::to_string(p.latitude) + " " + FormatDate(date) + " layout " +
           std::to_string(hCalc) + " mode " + std::to_string(mode);
}

// Sectors containing each minute, counted independently of FindCurrentSector.
std::array<int, 1440> coverage(const SectorTimeTable& t, int stride) {
    std::array<int, 1440> count{};
    for (int i = 0; i < kSectorCount; i += stride) {
        for (int m = t[i].startMinute; m != t[i].endMinute; m = (m + 1) % 1440) {
            ++count[static_cast<size_t>(m)];
        }
    }
    return count;
}

void checkLayout(const SectorLayout& l, const std::string& at) {
    const int stride = l.mode == DoshaMode ? 2 : 1;
    ASSERT_TRUE(std::isfinite(l.dialOffset)) << at;
    for (int i = 0; i < kSectorCount; i += stride) {
        const Sector& s = l.sectors[i];
        ASSERT_TRUE(std::isfinite(s.startAngle) && std::isfinite(s.endAngle)) << at << " " << i;
        ASSERT_GE(s.endAngle, s.startAngle) << at << " sector " << i;
        if (i + stride < kSectorCount) {
            ASSERT_EQ(s.endAngle, l.sectors[i + stride].startAngle) << at << " sector " << i;
        }
    }
    ASSERT_NEAR(l.sectors[12 - stride].endAngle - l.sectors[0].startAngle, 360, 1e-3) << at;

    const SectorTimeTable t = SectorTimes(l);
    const std::array<int, 1440> count = coverage(t, stride);
    // The last sector ends at the first one's start + 360 in single precision, which can land a
    // hair after it; the two may then share the first sector's starting minute.
    const int seam = t[0].startMinute;
    for (int m = 0; m < 1440; ++m) {
        const int expected = m == seam && t[12 - stride].endMinute == (seam + 1) % 1440 ? 2 : 1;
        ASSERT_EQ(count[static_cast<size_t>(m)], expected) << at << " minute " << m;
        const int found = FindCurrentSector(t, l.mode, m / 60, m % 60);
        ASSERT_GE(found, 0) << at << " minute " << m;
        if (m == seam && t[0].startMinute != t[0].endMinute) {
            ASSERT_EQ(found, 0) << at; // the first sector begins in this minute
        }
        const SectorTime& s = t[static_cast<size_t>(found * stride)];
        const bool inside = s.startMinute <= s.endMinute ? s.startMinute <= m && m < s.endMinute
                                                         : m >= s.startMinute || m < s.endMinute;
        ASSERT_TRUE(inside) << at << " minute " << m << " found " << found;
    }
}

TEST(SectorSweep, EveryDayOfAYearFromPoleToPole) {
    int polar = 0;
    for (const Place& p : kPlaces) {
        for (int n = DayNumber({2024, 1, 1}); n <= DayNumber({2024, 12, 31}); ++n) {
            const CivilDate date = DateOfDayNumber(n);
            const SolarDay day = SolarDayAt(date, p.utcOffset, p.latitude, p.longitude, UpperLimb);
            polar += day.status != NormalDay;
            for (int hCalc : {ConstantHours, VariableHours, IntegralHours}) {
                for (int mode : {MeridianMode, AnimalMode, DoshaMode}) {
                    checkLayout(LayoutSectors(day, hCalc, mode), where(p, date, hCalc, mode));
                    if (HasFatalFailure()) {
                        return;
                    }
                }
            }
        }
    }
    EXPECT_GT(polar, 0); // the sweep reached the polar states
}

} // namespace
} // namespace tesmira
