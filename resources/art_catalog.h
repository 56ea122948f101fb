// The pictures and picture strips compiled into the program, with their own sizes.
// Every picture is at ":/art/<name>.svg" (its source), ":/art/<name>.png" (its own size) and
// ":/art/<name>@2x.png" (twice that); each strip is one PNG of square frames side by side.
#pragma once

#include <span>

namespace tesmira {

struct ArtPicture {
    const char* name;
    const char* element; // the face or window element that shows it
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

// Meridians by double-hour (bla2), animals Rat..Pig (bla), dosha periods (bla3).
const ArtStrip& MeridianStrip();
const ArtStrip& AnimalStrip();
const ArtStrip& DoshaStrip();

} // namespace tesmira
