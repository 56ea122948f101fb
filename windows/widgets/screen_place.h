// Where the program's windows open: on the screen that holds the clock, inside the part of it
// that panels leave free.
#pragma once

#include "desktop/window_position.h"

#include <QPoint>
#include <QRect>

class QWidget;

namespace tesmira {

Rect ToRect(const QRect& r);

// The available part of the screen that holds `point`, else of the primary screen; empty when
// there is no screen.
QRect AvailableAreaAt(QPoint point);

// Moves a top-level window to the middle of the primary screen's available part, wholly on it
// where it fits.
void CentreOnScreen(QWidget& window);

} // namespace tesmira
