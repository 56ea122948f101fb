// An item that never changes, drawn once with its effect into a plain picture: the face then keeps
// that one picture instead of the item's drawing, the effect's and Qt's copy of the item's
// picture, which it keeps for the effect.
#pragma once

#include "windows/face/picture_item.h"

#include <QPainter>
#include <QSize>

class QGraphicsItem;

namespace tesmira {

// A picture item that draws what `item` (placed in window coordinates, with its effect) draws, at
// the same place; `item` is deleted. At `dpr` pixels per point, in a window of `window` points
// that draws with `hints`.
PictureItem* Flatten(QGraphicsItem* item, QSize window, qreal dpr, QPainter::RenderHints hints);

} // namespace tesmira
