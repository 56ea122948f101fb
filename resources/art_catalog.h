// The pictures and picture strips compiled into the program, with their own sizes, as
// resources/CMakeLists.txt lists and renders them. Every picture is at ":/art/<name>.svg" (its
// source), ":/art/<name>.png" (its own size) and ":/art/<name>@2x.png" (twice that); each strip is
// one PNG of square frames side by side, and each frame k is also alone beside it, at
// "<strip>-<k>.png", and as the dial's pictogram at "<strip>-<k>-<side>px.png", 36 and 72 px.
#pragma once

#include "engine/modes.h"

#include <span>

namespace tesmira {

struct ArtPicture {
    const char* name;
    int width;
    int height;
};

struct ArtStrip {
    const char* path;
    int frameSize; // frames are square; frame k starts at x = k * frameSize
    std::span<const char* const> frameNames;
};

std::span<const ArtPicture> ArtPictures();

// Pixel sizes of the program icon, ":/art/tesmira-<size>.png"; its source is ":/art/tesmira.svg".
std::span<const int> IconSizes();

// The strip of meridians by double-hour, of animals Rat..Pig, or of dosha periods.
const ArtStrip& StripOf(PictureStrip strip);

} // namespace tesmira
