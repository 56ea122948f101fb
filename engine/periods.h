// The periods that hold when a sector becomes current.
#pragma once

namespace tesmira {

// Interpretation mode v.
enum InterpretationMode : int {
    MeridianMode = 0,
    AnimalMode = 1,
    DoshaMode = 2,
};

struct CurrentPeriods {
    int v = 0; // interpretation mode
    int k = 0; // double-hour 0..11 in modes 0 and 1, dosha period 0..5 in mode 2
    int w = 0; // weekday, 0 = Sunday
    int d = 0; // animal of the day
    int o = 0; // officer of the hour, (k - d) mod 12; meaningful in mode 1
};

CurrentPeriods CurrentPeriodsOf(int v, int k, int dayNumber);

// Interpretation mode from the view selector's value: value + 0.5, truncated, kept in 0..2.
int ModeFromSelector(double value);

// Where the view selector settles after the user moves it: 0 up to 0.75, 2 from 1.25, else 1.
double SnapViewValue(double value);

} // namespace tesmira
