#include "sectors.h"

#include "base/date_time.h"
#include "modes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesmira {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStep = kPi / 6; // one double-hour of an equal division, radians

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

SectorLayout LayoutSectors(const SolarDay& day, int hourLength, int mode) {
    mode = std::clamp(mode, 0, kModeCount - 1);
    const ModeRow& row = ModeOf(mode);
    const int pair = row.sectorsPerPeriod;
    const double twoPi = 2 * kPi;
    const double rho = (twoPi * day.sunrise - twoPi * day.sunset) * 0.5 + twoPi * day.sunset - kPi;
    const double q = dayLengthFactor(day);

    SectorLayout layout;
    layout.mode = mode;
    layout.dialOffset = rho * 180 / kPi;
    auto& s = layout.sectors;

    for (int i = 0; i < kSectorCount; ++i) {
        s[i].colour = row.colours[static_cast<size_t>(i)];
        // Boundaries fall halfway between period centres: a period of two sectors starts a whole
        // double-hour before its centre.
        const double half = kStep * pair / 2;
        const double f = i * kStep - half; // boundary of an equal division, from midnight
        const double c = std::clamp(std::sin(f) * q, -1.0, 1.0);
        const double theta = f - std::asin(c);
        double start = 0;
        if (hourLength != ConstantHours) {
            start = (theta + rho) * 180 / kPi + 90;
        } else {
            start = i * 30 - 15 * pair + 90 + rho * 180 / kPi;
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

    if (hourLength == IntegralHours) {
        makeIntegral(s);
    }

    // A period of two sectors is drawn as its first, widened over the second.
    for (int i = 0; i < kSectorCount; ++i) {
        s[i].visible = OpensPeriod(mode, i);
        if (s[i].visible && pair > 1) {
            s[i].endAngle = s[i + pair - 1].endAngle;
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

int FindCurrentSector(const SectorTimeTable& times, int mode, int hour, int minute) {
    const int stride = ModeOf(mode).sectorsPerPeriod;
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
