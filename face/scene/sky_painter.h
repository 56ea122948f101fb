// The day/night band of the ring, painted into the ring's bitmap once a minute.
#pragma once

#include <QImage>

namespace tesmira {

// Paints a width x height sky for the day's status (1 normal, -1 polar night, -2 polar day);
// chordHeight is the height above the bottom of the chord joining sunrise and sunset.
void PaintSky(QImage& sky, int status, double chordHeight);

} // namespace tesmira
