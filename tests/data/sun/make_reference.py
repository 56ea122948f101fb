#!/usr/bin/python3
"""Writes sunrise_sunset.csv, the reference the solver's accuracy test reads.

Run by hand with Debian's interpreter and python3-ephem (PyEphem 4.1.4 was used):
    /usr/bin/python3 tests/data/sun/make_reference.py > tests/data/sun/sunrise_sunset.csv
    /usr/bin/python3 tests/data/sun/make_reference.py --polar-ranges
The second form prints the first and last dates of polar day and polar night that the solar day
test lists.
"""
import datetime
import math
import sys
import ephem

# name, latitude, longitude (degrees, north and east positive), UTC offset (hours, fixed)
PLACES = [
    ("Moscow", 55.75, 37.6167, 3),
    ("London", 51.5, 0.0, 0),
    ("Reykjavik", 64.15, -21.95, 0),
    ("Anchorage", 61.22, -149.9, -9),
    ("Honolulu", 21.31, -157.86, -10),
    ("Los Angeles", 34.05, -118.24, -8),
    ("Denver", 39.74, -104.99, -7),
    ("Mexico City", 19.43, -99.13, -6),
    ("New York", 40.71, -74.01, -5),
    ("St. John's", 47.56, -52.71, -3.5),
    ("Buenos Aires", -34.6, -58.38, -3),
    ("Punta Arenas", -53.16, -70.91, -3),
    ("Praia", 14.93, -23.51, -1),
    ("Lagos", 6.52, 3.38, 1),
    ("Cape Town", -33.92, 18.42, 2),
    ("Helsinki", 60.17, 24.94, 2),
    ("Nairobi", -1.29, 36.82, 3),
    ("Tehran", 35.69, 51.39, 3.5),
    ("Dubai", 25.2, 55.27, 4),
    ("Kabul", 34.53, 69.17, 4.5),
    ("Karachi", 24.86, 67.0, 5),
    ("Kolkata", 22.57, 88.36, 5.5),
    ("Kathmandu", 27.72, 85.32, 5.75),
    ("Yangon", 16.87, 96.2, 6.5),
    ("Singapore", 1.35, 103.82, 8),
    ("Yakutsk", 62.03, 129.73, 9),
    ("Adelaide", -34.93, 138.6, 9.5),
    ("Tokyo", 35.68, 139.69, 9),
    ("Hobart", -42.88, 147.33, 10),
    ("Auckland", -36.85, 174.76, 12),
    ("Chatham", -43.95, -176.56, 12.75),
    ("Apia", -13.83, -171.76, 13),
]

FIRST = datetime.date(2024, 1, 3)
DAYS = 800  # a little over two years
STEP = 11   # days: walks through every weekday and every phase of the year

# Near the polar circles and beyond, east and west of their zone's meridian.
HIGH_PLACES = [
    ("Rovaniemi", 66.5, 25.73, 2),
    ("Salekhard", 66.53, 66.6, 5),
    ("Naryan-Mar", 67.64, 53.0, 3),
    ("Vorkuta", 67.5, 64.05, 3),
    ("Inuvik", 68.36, -133.72, -7),
    ("Tromso", 69.65, 18.96, 2),
    ("Vardo", 70.37, 31.1, 1),
    ("Utqiagvik", 71.29, -156.79, -9),
    ("Dikson", 73.51, 80.55, 7),
    ("Barentsburg", 78.06, 14.21, 1),
    ("Casey", -66.28, 110.53, 8),
    ("Mirny", -66.55, 93.01, 6),
    ("Rothera", -67.57, -68.13, -3),
    ("Zhongshan", -69.37, 76.37, 5),
    ("Halley", -75.58, -26.7, 0),
    ("McMurdo", -77.85, 166.67, 12),
]
HIGH_FIRST = datetime.date(2024, 1, 1)
HIGH_DAYS = 366
HIGH_STEP = 14  # days, away from the polar states
HIGH_NEAR = 6   # every day this close to a change of state in either mode

NORMAL, POLAR_NIGHT, POLAR_DAY = 1, -1, -2


def depression_limb(r):
    """Upper-limb horizon: the Sun's centre at -(0.575 deg + 961.18"/r), refraction off."""
    return -(0.575 + 961.18 / r / 3600.0)


def depression_centre(r):
    """Centre of the disc at geocentric altitude 0: topocentric -8.794"/r, the Sun's parallax."""
    return -8.794 / r / 3600.0


def solar_day(lat, lon, offset, day, mode):
    """(status, sunrise_s, sunset_s, margin) of one local date.

    The day's events are the rising before and the setting after the Sun's transit nearest local
    noon, each searched between that transit and the lower transit on its side, so a sunset just
    after midnight belongs to the day before. Both found: a normal day. Neither: polar night when
    the Sun is below the horizon at its transit, polar day otherwise. One only (the first and last
    days of polar day, when the Sun dips below the horizon for minutes around one lower transit):
    polar day. margin: degrees between the horizon and the Sun at the nearest of the three transits.
    """
    sun = ephem.Sun()
    midnight_utc = datetime.datetime(day.year, day.month, day.day) - datetime.timedelta(hours=offset)
    local_midnight = ephem.Date(midnight_utc)
    noon = ephem.Date(local_midnight + 0.5)
    sun.compute(noon)
    horizon = (depression_limb if mode == 0 else depression_centre)(sun.earth_distance)
    obs = ephem.Observer()
    obs.lat = str(lat)
    obs.lon = str(lon)
    obs.elevation = 0
    obs.pressure = 0  # no refraction: it is part of the horizon depression
    obs.horizon = str(horizon)
    obs.date = noon
    before, after = obs.previous_transit(sun), obs.next_transit(sun)
    transit = before if noon - before < after - noon else after
    obs.date = transit
    lower_before = obs.previous_antitransit(sun)
    obs.date = transit
    lower_after = obs.next_antitransit(sun)

    def height(when):
        obs.date = when
        sun.compute(obs)
        return math.degrees(sun.alt) - horizon

    heights = [height(lower_before), height(transit), height(lower_after)]
    margin = min(abs(h) for h in heights)

    def event(search):
        obs.date = transit
        try:
            return search(sun, use_center=True)
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            return None

    rise = event(obs.previous_rising)
    sset = event(obs.next_setting)
    # The search may wander past a lower transit on a grazing day; such an event is not the day's.
    if rise is not None and not lower_before <= rise <= transit:
        rise = None
    if sset is not None and not transit <= sset <= lower_after:
        sset = None
    if rise is not None and sset is not None:
        status = NORMAL
    elif heights[1] < 0:
        status = POLAR_NIGHT
    else:
        status = POLAR_DAY
    # The altitudes alone must tell the same, except where the Sun grazes the horizon.
    by_height = (POLAR_NIGHT if heights[1] < 0 else
                 POLAR_DAY if heights[0] > 0 or heights[2] > 0 else NORMAL)
    if by_height != status and margin > 0.01:
        sys.stderr.write("events and altitudes disagree: %s %s %s\n" % (lat, day, mode))

    def seconds(when):
        return (ephem.Date(when) - local_midnight) * 86400.0

    if status != NORMAL:
        return status, None, None, margin
    return status, seconds(rise), seconds(sset), margin


def row(name, lat, lon, offset, day, mode, result):
    status, rise, sset, margin = result
    times = ("%.1f,%.1f" % (rise, sset)) if status == NORMAL else ","
    return "%s,%.4f,%.4f,%g,%s,%d,%d,%s,%.3f" % (
        name, lat, lon, offset, day.isoformat(), mode, status, times, margin)


def write_table():
    print("place,lat,lon,utc_offset,date,mode,status,sunrise_s,sunset_s,margin")
    for name, lat, lon, offset in PLACES:
        for k in range(0, DAYS, STEP):
            day = FIRST + datetime.timedelta(days=k)
            for mode in (0, 1):
                print(row(name, lat, lon, offset, day, mode, solar_day(lat, lon, offset, day, mode)))
    for name, lat, lon, offset in HIGH_PLACES:
        days = [HIGH_FIRST + datetime.timedelta(days=k) for k in range(HIGH_DAYS)]
        results = {(day, mode): solar_day(lat, lon, offset, day, mode)
                   for day in days for mode in (0, 1)}
        changes = [k for k in range(1, HIGH_DAYS) for mode in (0, 1)
                   if results[(days[k], mode)][0] != results[(days[k - 1], mode)][0]]
        for k, day in enumerate(days):
            near = any(abs(k - c) <= HIGH_NEAR or abs(k - (c - 1)) <= HIGH_NEAR for c in changes)
            if near or k % HIGH_STEP == 0:
                for mode in (0, 1):
                    print(row(name, lat, lon, offset, day, mode, results[(day, mode)]))


# Latitudes of the polar ranges, at longitude 0 and UTC, walked from 1 March 2024 for a year.
POLAR_LATITUDES = [66.6, -66.6, 68.0, -68.0, 78.5, -78.5]
POLAR_FIRST = datetime.date(2024, 3, 1)


def write_polar_ranges():
    names = {POLAR_NIGHT: "PolarNight", POLAR_DAY: "PolarDay"}
    for lat in POLAR_LATITUDES:
        for mode in (0, 1):
            days = [POLAR_FIRST + datetime.timedelta(days=k) for k in range(366)]
            results = [solar_day(lat, 0.0, 0, day, mode) for day in days]
            k = 0
            while k < len(days):
                status = results[k][0]
                if status == NORMAL:
                    k += 1
                    continue
                first = k
                while k + 1 < len(days) and results[k + 1][0] == status:
                    k += 1
                # Margins of the days on both sides of each boundary.
                edges = [results[i][3] if 0 <= i < len(days) else float("nan")
                         for i in (first - 1, first, k, k + 1)]
                print("%5.1f mode %d %-10s %s .. %s (margins %s)" % (
                    lat, mode, names[status], days[first], days[k],
                    " ".join("%.3f" % m for m in edges)))
                k += 1


if __name__ == "__main__":
    if sys.argv[1:] == ["--polar-ranges"]:
        write_polar_ranges()
    else:
        write_table()
