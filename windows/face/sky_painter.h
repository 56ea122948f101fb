// The day/night band of the ring, painted into the ring's bitmap when the ring is drawn.
#pragma once

#include "engine/dial_geometry.h"

#include <QImage>

namespace tesmira {

// Paints the band's gradient fills, in order, over the whole bitmap.
void PaintSky(QImage& sky, const SkyBand& band);

} // namespace tesmira
