/*
 * Gathers the items in a temporary scene, measures the area they and their effects cover, and
 * renders it once into a transparent picture.
 */
#include "windows/face/flat_picture.h"

#include <QGraphicsEffect>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>

namespace tesmira {

FlatPicture Flatten(const QList<QGraphicsItem*>& items, qreal dpr, QPainter::RenderHints hints) {
    // Owns the items once they are added, so they go with it on return.
    QGraphicsScene scene;
    QRect place;
    for (QGraphicsItem* item : items) {
        scene.addItem(item);
        const QRectF drawn =
            item->graphicsEffect() ? item->graphicsEffect()->boundingRect() : item->boundingRect();
        // Rounded outwards to keep part-covered edge pixels: 10.2 to 20.5 becomes 10 to 21.
        place |= item->mapRectToScene(drawn).toAlignedRect();
    }
    QImage picture(place.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHints(hints);
        scene.render(&p, QRectF(QPointF(0, 0), place.size()), place);
    }
    return {QPixmap::fromImage(std::move(picture)), place};
}

} // namespace tesmira
