// The periods that hold when a sector becomes current.
#pragma once

#include "engine/modes.h"

namespace tesmira {

struct CurrentPeriods {
    int mode = 0;
    int period = 0;    // double-hour 0..11, or dosha period 0..5
    int weekday = 0;   // 0 = Sunday
    int dayAnimal = 0; // animal of the day, 0 Rat ... 11 Pig
    int officer = 0;   // officer of the hour, (period - dayAnimal) mod 12; meaningful for animals
};

// Animal of the day in the twelve-day cycle, 0 Rat ... 11 Pig: (N + 8) mod 12.
int DayAnimal(int dayNumber);
// Officer of double-hour h on a day with day animal d: (h - d) mod 12.
int OfficerIndex(int h, int d);

CurrentPeriods CurrentPeriodsOf(int mode, int period, int dayNumber);

// The index the day rows read: the weekday or the day animal, as the mode tells; -1 for none.
int DayIndex(const CurrentPeriods& periods);
// The index a period's note and long text read: the period, or the officer of the hour.
int NoteIndex(const CurrentPeriods& periods);

// Interpretation mode from the view selector's value: value + 0.5, truncated, kept in 0..2.
int ModeFromSelector(double value);

// Where the view selector settles after the user moves it: 0 up to 0.75, 2 from 1.25, else 1.
double SnapViewValue(double value);

} // namespace tesmira
