#include "sectors.h"

#include "day_serial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesmira {

const std::array<std::uint32_t, 36> SectorColours{
    // meridians
    0xFF487C3D,
    0xFFAFA340,
    0xFFA7A9AC,
    0xFF939598,
    0xFFB77A20,
    0xFFFFCE64,
    0xFFFB724D,
    0xFFD53825,
    0xFF5A9EDC,
    0xFF8FC3F5,
    0xFFFB724D,
    0xFFD53825,
    // animal signs
    0xFF5A9EDC,
    0xFFFFCE64,
    0xFF487C3D,
    0xFFAFA340,
    0xFFB77A20,
    0xFFFB724D,
    0xFFD53825,
    0xFFFFCE64,
    0xFF939598,
    0xFFA7A9AC,
    0xFFB77A20,
    0xFF8FC3F5,
    // dosha periods: both halves of a period share a colour
    0xFFD53825,
    0xFFD53825,
    0xFF487C3D,
    0xFF487C3D,
    0xFF8FC3F5,
    0xFF8FC3F5,
    0xFFFB724D,
    0xFFFB724D,
    0xFFAFA340,
    0xFFAFA340,
    0xFF5A9EDC,
    0xFF5A9EDC,
};

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStep = kPi / 6; // one double-hour of an equal division, radians

int clampMode(int v) {
    return std::clamp(v, 0, 2);
}

// Day-length factor: 0 for a 12-hour day, towards +1 for long days and -1 for short ones.
double dayLengthFactor(const SolarDay& day) {
    if (day.status == PolarDay) {
        return 1;
    }
    if (day.status == PolarNight) {
        return -1;
    }
    return -std::cos(kPi * (day.sunrise - day.sunset));
}

// Each sector gets the mean of its variable width and 30 degrees; sector 0 keeps its centre.
void makeIntegral(std::array<Sector, kSectorCount>& s) {
    for (int i = 0; i < kSectorCount; ++i) {
        const double w = static_cast<double>(s[i].endAngle) - s[i].startAngle;
        const double m = (w + 30) * 0.5;
        if (i == 0) {
            s[0].startAngle = static_cast<float>(s[0].startAngle - (m - w) * 0.5);
        } else {
            s[i].startAngle = s[i - 1].endAngle;
        }
        s[i].endAngle = static_cast<float>(s[i].startAngle + m);
    }
}

// Minutes since midnight of a time of day, after the rounding of HourMinuteOf.
int wholeMinutes(double fraction) {
    const HourMinute hm = HourMinuteOf(fraction);
    return hm.hour * 60 + hm.minute;
}

} // namespace

SectorLayout LayoutSectors(const SolarDay& day, int hCalcNo, int v) {
    v = clampMode(v);
    const double twoPi = 2 * kPi;
    const double rho = (twoPi * day.sunrise - twoPi * day.sunset) * 0.5 + twoPi * day.sunset - kPi;
    const double q = dayLengthFactor(day);

    SectorLayout layout;
    layout.mode = v;
    layout.dialOffset = rho * 180 / kPi;
    auto& s = layout.sectors;

    for (int i = 0; i < kSectorCount; ++i) {
        s[i].colour = SectorColours[static_cast<size_t>(v * 12 + i)];
        const double half = v == DoshaMode ? kStep : kStep / 2;
        const double f = i * kStep - half; // boundary of an equal division, from midnight
        const double c = std::clamp(std::sin(f) * q, -1.0, 1.0);
        const double theta = f - std::asin(c);
        double start = 0;
        if (hCalcNo != ConstantHours) {
            start = (theta + rho) * 180 / kPi + 90;
        } else {
            start = (v == DoshaMode ? i * 30 - 30 + 90 : i * 30 - 15 + 90) + rho * 180 / kPi;
        }
        // Boundaries that coincide (the collapsed hours of polar day and night) may differ by
        // rounding; keeping them in order keeps every width at zero or more.
        s[i].startAngle = static_cast<float>(start);
        if (i > 0) {
            s[i].startAngle = std::max(s[i].startAngle, s[i - 1].startAngle);
            s[i - 1].endAngle = s[i].startAngle;
        }
    }
    s[11].endAngle = std::max(s[0].startAngle + 360, s[11].startAngle);

    if (hCalcNo == IntegralHours) {
        makeIntegral(s);
    }

    for (int i = 0; i < kSectorCount; ++i) {
        if (v == DoshaMode) {
            if (i % 2 == 1) {
                s[i].visible = false;
            } else {
                s[i].endAngle = s[i + 1].endAngle;
            }
        } else {
            s[i].visible = true;
        }
    }
    return layout;
}

double SectorTimeOfAngle(float angle) {
    return (angle + 360.0 - 90.0) / 360.0;
}

SectorTimeTable SectorTimes(const SectorLayout& layout) {
    SectorTimeTable times;
    for (int i = 0; i < kSectorCount; ++i) {
        const double start = SectorTimeOfAngle(layout.sectors[i].startAngle);
        const double end = SectorTimeOfAngle(layout.sectors[i].endAngle);
        times[i] = {start, end, wholeMinutes(start), wholeMinutes(end)};
    }
    return times;
}

int FindCurrentSector(const SectorTimeTable& times, int v, int hour, int minute) {
    const int stride = v == DoshaMode ? 2 : 1;
    int n = hour * 60 + minute;
    for (int i = 0; i < kSectorCount; i += stride) {
        if (times[i].end < times[i].start) {
            continue;
        }
        const int s = times[i].startMinute;
        int e = times[i].endMinute;
        if (e < s) { // the sector contains midnight
            if (e > n) {
                n += 1440;
            }
            e += 1440;
        }
        if (s <= n && n < e) {
            return i / stride;
        }
    }
    return -1;
}

std::string TimeSpanText(const SectorTime& time) {
    return "(" + FormatHourMinute(time.start) + "\u2013" + FormatHourMinute(time.end) + ")";
}

} // namespace tesmira
