// The interpretation modes and what varies between them: how the dial cuts the day into periods,
// the sectors' colours, which sounds a period plays, what the day rows tell, the picture strip and
// the rows of the period panel. A new mode is a row here, its texts (face/text_tables.cpp), its
// pictures and its sound slots.
#pragma once

#include <array>
#include <cstdint>

namespace tesmira {

enum InterpretationMode : int {
    MeridianMode = 0,
    AnimalMode = 1,
    DoshaMode = 2,
};
inline constexpr int kModeCount = 3;

// The group switch that lets a mode's periods sound.
enum class SoundGroup { Hours, Meridians, DayEvents, Doshas };

// What the panel's and the description's day rows tell.
enum class DayLore { Weekday, DayAnimal, None };

// The picture strips, frames side by side in period order.
enum class PictureStrip { Meridians, Animals, Doshas };

// Rows of the face's period panel, in panel coordinates.
struct PanelRows {
    int noteHeight = 0;
    int lineTop = 0; // the line above the action
    int actionTop = 0;
    int actionHeight = 0;
};

struct ModeRow {
    int periods;          // 12 double-hours, or 6 dosha periods
    int sectorsPerPeriod; // 2: period k is sector 2k, widened over the hidden sector 2k + 1
    std::array<std::uint32_t, 12> colours; // #AARRGGBB of sector i
    int firstSoundSlot;                    // period k sounds from slot firstSoundSlot + k
    SoundGroup sounds;
    DayLore day;
    bool officerNotes; // a period's note and text are the officer's of the hour
    PictureStrip strip;
    PanelRows panel;
    int descriptionActionHeight;
};

// The row of mode `mode`; a mode outside the table reads as the nearest one.
const ModeRow& ModeOf(int mode);

// The period sector `sector` belongs to, and the first sector of period `period`.
int PeriodOfSector(int mode, int sector);
int FirstSectorOfPeriod(int mode, int period);
// Whether a sector is shown (and carries its period's pictogram): the first of its period.
bool OpensPeriod(int mode, int sector);

} // namespace tesmira
