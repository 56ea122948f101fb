// Items that seldom change, drawn together with their effects into one plain picture: the face
// then keeps that one picture instead of each item's drawing, each effect's and the copy Qt keeps
// of an item's picture for its effect.
#pragma once

#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QRect>

class QGraphicsItem;

namespace tesmira {

struct FlatPicture {
    QPixmap pixmap;
    QRect place; // in window coordinates
};

// What `items` (placed in window coordinates, with their effects and stacking order) draw
// together, in the smallest picture that holds it; the items are deleted. At `dpr` pixels per
// point, in a window that draws with `hints`.
FlatPicture Flatten(const QList<QGraphicsItem*>& items, qreal dpr, QPainter::RenderHints hints);

} // namespace tesmira
