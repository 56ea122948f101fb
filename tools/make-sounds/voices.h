// The bundled notification sounds.
#pragma once

#include "synth.h"

#include <string>
#include <vector>

namespace tesmira::sounds {

struct Sound {
    std::string fileName; // UTF-8, as the settings dialog lists it
    Buffer buffer;
};

std::vector<Sound> AllSounds();

} // namespace tesmira::sounds
