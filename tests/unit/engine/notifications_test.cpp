/*
 * Checks which sound slot, if any, belongs to a given minute, and how the tray tip text is built
 * and shortened. A sound needs its group switch on, its own entry in checked set, and a tick that
 * is not quiet; otherwise the slot functions return -1. Day events take their minute from a
 * SolarDay, while period sounds take a period number such as the one FindCurrentSector returns.
 */
#include "base/date_time.h"
#include "base/utf8.h"
#include "engine/notifications.h"
#include "engine/sectors.h"

#include <gtest/gtest.h>

#include <string>

namespace tesmira {
namespace {

double at(int h, int m, int s) {
    return (h * 3600 + m * 60 + s) / 86400.0;
}

SoundSwitches allOn() {
    SoundSwitches s;
    s.hourSounds = s.meridianSounds = s.daySounds = s.doshaSounds = true;
    s.checked.fill(true);
    return s;
}

TEST(daySounds, EachEventSoundsInItsOwnMinuteOnly) {
    // Sunrise 07:37:40, sunset 16:50:20: noon 12:14:00, midnight 00:14:00.
    const SolarDay day{NormalDay, at(7, 37, 40), at(16, 50, 20)};
    SoundSwitches s;
    s.daySounds = true;
    // Slots 24 to 27 are sunrise, sunset, noon and midnight. With only 24 and 26 checked, sunset
    // and midnight are still recognised as events but give no slot.
    s.checked[24] = s.checked[26] = true;
    struct Case {
        int hour, minute;
        DayEvent event;
        int slot;
    };
    const Case cases[] = {
        {7, 37, SunriseEvent, 24}, // whole minutes, not the label's rounding to 07:38
        {7, 38, NoDayEvent, -1},   {16, 50, SunsetEvent, -1}, // slot 25 not checked
        {12, 14, NoonEvent, 26},   {0, 14, MidnightEvent, -1}, {12, 15, NoDayEvent, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayEventInMinute(day, c.hour, c.minute), c.event) << c.hour << ":" << c.minute;
        EXPECT_EQ(DayEventSoundSlot(day, c.hour, c.minute, s, false), c.slot)
            << c.hour << ":" << c.minute;
    }
    EXPECT_EQ(DayEventSoundSlot(day, 7, 37, s, true), -1); // quiet tick
    s.daySounds = false;
    EXPECT_EQ(DayEventSoundSlot(day, 7, 37, s, false), -1);
}

TEST(daySounds, LaterEventOfAMinuteWins) {
    // Made-up days whose events share a minute. Sunrise = sunset = 07:12 puts noon there too.
    EXPECT_EQ(DayEventInMinute({NormalDay, 0.3, 0.3}, 7, 12), NoonEvent);
    // Sunrise 1.7 and sunset 0.7 are both 16:48, and so is midnight (1.2 + 0.5).
    EXPECT_EQ(DayEventInMinute({NormalDay, 1.7, 0.7}, 16, 48), MidnightEvent);
    // With every sound on, the slot follows the winning event: midnight's 27, not sunrise's 24 or
    // sunset's 25.
    EXPECT_EQ(DayEventSoundSlot({NormalDay, 1.7, 0.7}, 16, 48, allOn(), false), 27);
}

// The SolarDay still holds 0.3 and 0.7, that is 07:12 and 16:48, so the status alone must silence
// those minutes.
TEST(daySounds, PolarStatesOnlyHaveTheirVisibleMark) {
    const SolarDay night{PolarNight, 0.3, 0.7};
    const SolarDay day{PolarDay, 0.3, 0.7};
    const SoundSwitches s = allOn();
    EXPECT_EQ(DayEventSoundSlot(night, 7, 12, s, false), -1); // no sunrise
    EXPECT_EQ(DayEventSoundSlot(night, 12, 0, s, false), -1); // no noon
    EXPECT_EQ(DayEventSoundSlot(night, 0, 0, s, false), 27);
    EXPECT_EQ(DayEventSoundSlot(day, 16, 48, s, false), -1);
    EXPECT_EQ(DayEventSoundSlot(day, 0, 0, s, false), -1);
    EXPECT_EQ(DayEventSoundSlot(day, 12, 0, s, false), 26);
}

TEST(PeriodSounds, OnlyTheGroupOfTheModeShownSounds) {
    SoundSwitches s;
    s.checked.fill(true);
    s.hourSounds = true;
    EXPECT_EQ(PeriodSoundSlot(AnimalMode, 4, s, false), 4); // the Dragon
    EXPECT_EQ(PeriodSoundSlot(MeridianMode, 4, s, false), -1);
    s.meridianSounds = true;
    // Period slots are a base plus the period number: 0 for animals, 12 for meridians and 28 for
    // doshas, so meridian 4 gives 16 and dosha 5 gives 33.
    EXPECT_EQ(PeriodSoundSlot(MeridianMode, 4, s, false), 16);
    EXPECT_EQ(PeriodSoundSlot(DoshaMode, 2, s, false), -1);
    s.doshaSounds = true;
    EXPECT_EQ(PeriodSoundSlot(DoshaMode, 2, s, false), 30);
    EXPECT_EQ(PeriodSoundSlot(DoshaMode, 5, s, false), 33);
    EXPECT_EQ(PeriodSoundSlot(DoshaMode, 2, s, true), -1); // quiet tick
    s.checked[30] = false;
    EXPECT_EQ(PeriodSoundSlot(DoshaMode, 2, s, false), -1);
}

TEST(PeriodSounds, MorningKaphaAndSunriseShareTheMinute) {
    const SolarDay day{NormalDay, 0.2, 0.8}; // sunrise 04:48
    const SectorTimeTable t = SectorTimes(LayoutSectors(day, VariableHours, DoshaMode));
    SoundSwitches s;
    s.daySounds = s.doshaSounds = true;
    s.checked[24] = s.checked[30] = true;
    EXPECT_EQ(FindCurrentSector(t, DoshaMode, 4, 47), 1);
    // Stops here on failure, as the sound check below assumes period 2. Dosha results are period
    // numbers from 0 to 5, not indices into the table, where this period sits at index 4.
    ASSERT_EQ(FindCurrentSector(t, DoshaMode, 4, 48), 2);
    EXPECT_EQ(DayEventSoundSlot(day, 4, 48, s, false), 24);
    EXPECT_EQ(PeriodSoundSlot(DoshaMode, 2, s, false), 30);
}

TEST(TrayTip, TextAndCut) {
    EXPECT_EQ(TrayTipText("Час Дракона", "(07:00–09:00)", "Время завтрака"),
              "Тесмира 1.0\r\nЧас Дракона (07:00–09:00)\r\nВремя завтрака");

    const std::string longAction(200, 'x');
    const std::string cut =
        TrayTipText("Меридиан Тройного обогревателя", "(21:00–23:00)", "Очень " + longAction);
    // The fixed part takes 65 units: 13 for the first line, 44 for the name and span, 2 for the
    // line break and 6 for the start of the action. That leaves 62 of the 200 letters, and nothing
    // is appended after the cut.
    EXPECT_EQ(Utf16Length(cut), 127u);
    EXPECT_TRUE(cut.starts_with("Тесмира 1.0\r\nМеридиан Тройного обогревателя (21:00–23:00)"));
    EXPECT_TRUE(cut.ends_with("x"));
    // Cyrillic letters count one unit each, CR and LF one each.
    EXPECT_EQ(Utf16Length("Тесмира 1.0\r\n"), 13u);
}

} // namespace
} // namespace tesmira
