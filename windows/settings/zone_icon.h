// The picture of the time-zone button: a small clock face.
#pragma once

#include <QColor>
#include <QIcon>

namespace tesmira {

QIcon ZoneButtonIcon(const QColor& colour);

} // namespace tesmira
