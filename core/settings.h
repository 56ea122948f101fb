// The user's settings as the clock holds them in memory, with their built-in defaults. The names
// they are stored under are in stored_settings.cpp.
#pragma once

#include "engine/notifications.h"

#include <array>
#include <string>

namespace tesmira {

// The sound of one event slot (engine/notifications.h numbers the slots).
struct SoundChoice {
    std::string file; // UTF-8; a bare name (program folder) or a full path; empty: none chosen
    bool on = false;
    bool operator==(const SoundChoice&) const = default;
};

struct Settings {
    int longitudeArcmin = 2255; // east positive (37° 35' E)
    int latitudeArcmin = 3345;  // north positive (55° 45' N)
    int hourLength = 1;         // double-hours: 0 constant, 1 variable, 2 integral
    int interpretationMode = 0; // where the view selector starts: 0 meridians, 1 animals, 2 doshas
    int sunriseHorizon = 0;     // sunrise by the upper limb (0) or the centre (1)
    int timeView = 0;           // 1 with seconds; 0, or anything else, hours and minutes
    bool daySounds = false;     // the group switches of the sound slots
    bool hourSounds = false;
    bool meridianSounds = false;
    bool doshaSounds = false;
    std::array<SoundChoice, kSoundSlotCount> sounds{};

    // Whether the time shows seconds.
    bool showsSeconds() const { return timeView == 1; }
    bool operator==(const Settings&) const = default;
};

// Texts a distributor may set in the store; the program never writes them. The defaults need no
// web site of our own: the link opens the bundled help page, and the mail link stays hidden until
// an address is set.
struct SupportLinks {
    std::string web = "Help.htm"; // a web address, or a file of the program folder
    std::string mail;             // empty: no mail link
    std::string credits = "© 2026 Авторы «Тесмиры»";
    std::string coordinatesPage = "https://www.openstreetmap.org/"; // where places are looked up
    bool operator==(const SupportLinks&) const = default;
};

} // namespace tesmira
