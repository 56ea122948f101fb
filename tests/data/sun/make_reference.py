#!/usr/bin/python3
"""Writes sunrise_sunset.csv, the reference the solver's accuracy test reads.

Run by hand with Debian's interpreter and python3-ephem (PyEphem 4.1.4 was used):
    /usr/bin/python3 tests/data/sun/make_reference.py > tests/data/sun/sunrise_sunset.csv
"""
import datetime
import math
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


def depression_limb(r):
    """Upper-limb horizon: the Sun's centre at -(0.575 deg + 961.18"/r), refraction off."""
    return -(0.575 + 961.18 / r / 3600.0)


def seconds_of_local_day(when, local_midnight):
    return (ephem.Date(when) - local_midnight) * 86400.0


def main():
    print("place,lat,lon,utc_offset,date,mode,sunrise_s,sunset_s")
    sun = ephem.Sun()
    for name, lat, lon, offset in PLACES:
        for k in range(0, DAYS, STEP):
            day = FIRST + datetime.timedelta(days=k)
            midnight_utc = datetime.datetime(day.year, day.month, day.day) - datetime.timedelta(hours=offset)
            local_midnight = ephem.Date(midnight_utc)
            noon = ephem.Date(local_midnight + 0.5)
            sun.compute(noon)
            r = sun.earth_distance
            for mode, horizon in ((0, depression_limb(r)), (1, 0.0)):
                obs = ephem.Observer()
                obs.lat = str(lat)
                obs.lon = str(lon)
                obs.elevation = 0
                obs.pressure = 0  # no refraction: it is part of the horizon depression
                obs.horizon = str(horizon)
                # The day's events are the ones around the transit nearest local noon, so a
                # sunset just after midnight belongs to the day before.
                obs.date = noon
                before, after = obs.previous_transit(sun), obs.next_transit(sun)
                transit = before if noon - before < after - noon else after
                try:
                    obs.date = transit
                    rise = obs.previous_rising(sun, use_center=True)
                    obs.date = transit
                    sset = obs.next_setting(sun, use_center=True)
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    continue
                print("%s,%.4f,%.4f,%g,%s,%d,%.1f,%.1f" % (
                    name, lat, lon, offset, day.isoformat(), mode,
                    seconds_of_local_day(rise, local_midnight),
                    seconds_of_local_day(sset, local_midnight)))


if __name__ == "__main__":
    main()
