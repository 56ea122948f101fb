#include "windows/face/flat_picture.h"

#include <QGraphicsEffect>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

namespace tesmira {

PictureItem* Flatten(QGraphicsItem* item, QSize window, qreal dpr, QPainter::RenderHints hints) {
    QGraphicsScene scene;
    scene.addItem(item);
    const QRectF drawn =
        item->graphicsEffect() ? item->graphicsEffect()->boundingRect() : item->boundingRect();
    const QRect place = item->mapRectToScene(drawn).toAlignedRect();
    // Drawn in a picture as large as the window: Qt cuts an effect's work picture at the edges of
    // what it paints on, and the blur pairs pixels from that picture's corner, so only there does
    // the effect draw what it draws on screen.
    QImage whole(window * dpr, QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(dpr);
    whole.fill(Qt::transparent);
    {
        QPainter p(&whole);
        p.setRenderHints(hints);
        scene.render(&p, QRectF(QPointF(0, 0), window), QRectF(QPointF(0, 0), window));
    }
    QImage picture = whole.copy(QRect(place.topLeft() * dpr, place.size() * dpr));
    picture.setDevicePixelRatio(dpr);
    auto* flat = new PictureItem(place.size());
    flat->setPos(place.topLeft());
    flat->setPixmap(QPixmap::fromImage(std::move(picture)));
    return flat;
}

} // namespace tesmira
