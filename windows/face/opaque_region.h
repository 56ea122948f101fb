// Where a picture hides everything beneath it.
#pragma once

#include <QPixmap>
#include <QRegion>

namespace tesmira {

// The points of `picture` (in its own points, its top left at 0,0) whose every pixel is opaque.
QRegion OpaqueRegion(const QPixmap& picture);

} // namespace tesmira
