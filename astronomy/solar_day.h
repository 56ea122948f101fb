// Sunrise and sunset at a place, and the polar states, from the ephemeris of sun_position.h.
// "No sunrise today" is an ordinary result, not an error.
#pragma once

#include "base/date_time.h"

namespace tesmira {

// Which point of the Sun's disc defines rising and setting.
enum HorizonMode : int {
    UpperLimb = 0,  // refraction 0.575 deg + semi-diameter - horizontal parallax
    DiscCentre = 1, // geometric: zenith distance 90 deg
};

enum SolarStatus : int {
    NormalDay = 1,
    PolarNight = -1,
    PolarDay = -2,
};

struct RiseSet {
    int status = NormalDay;
    double sunrise = 0; // local clock hours; written only for NormalDay
    double sunset = 0;
};

// Sunrise and sunset for the local civil date `date`.
// utcOffset: local time minus UTC, hours. latitude, longitude: degrees, north and east positive.
// Any mode other than UpperLimb uses the geometric horizon.
// The day is the Sun's circuit between the lower transits around its transit nearest local noon.
// It is a normal day when the Sun crosses the horizon both ways within it; polar night when it
// stays below at the transit; polar day otherwise (also on the day it stays up through one lower
// transit and crosses only once). Each event starts from the transit plus or minus the half-arc
// and is refined with the Sun's place at the estimate until it moves by less than a second.
// Results are local hours, sunrise < sunset, sunrise in [0, 24); a sunrise before local
// midnight moves both a day later, so the sunset may reach about 36.
RiseSet SunRiseSet(const CivilDate& date, double utcOffset, double latitude, double longitude,
                   int horizonMode);

struct SolarDay {
    int status = NormalDay;
    double sunrise = 0; // fraction of the local day, >= 0, may exceed 1
    double sunset = 0;

    double noon() const { return (sunrise + sunset) / 2; }
    double midnight() const { return noon() + 0.5; }
};

// The day record for a place in degrees (north and east positive). In the polar states sunrise
// and sunset hold the times of latitude 30 deg on the same side of the equator (south when the
// latitude is 0), so noon and midnight stay meaningful.
SolarDay SolarDayAt(const CivilDate& date, double utcOffset, double latitude, double longitude,
                    int horizonMode);

// The day record the clock uses: the place in signed arc minutes; otherwise as SolarDayAt.
SolarDay ComputeSolarDay(const CivilDate& date, double utcOffsetHours, int latitudeArcmin,
                         int longitudeArcmin, int horizonMode);

} // namespace tesmira
