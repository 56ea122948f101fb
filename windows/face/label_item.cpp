#include "windows/face/label_item.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <algorithm>

namespace tesmira {
namespace {

// A fitted text gets no smaller than this share of its designed size.
constexpr double kSmallestShare = 0.75;

// What a new text changes in a line that keeps its place and width (a clock's next second): the
// characters before the first that differs stay where they were, so only the rest of the line,
// measured from its end, is drawn anew, with room for the glyphs' overhang. Empty when the whole
// box may change.
QRectF changedPart(const QFont& font, const QRectF& textRect, const QString& was,
                   const QString& text) {
    const QFontMetricsF metrics(font);
    if (was.size() != text.size() || text.contains(QLatin1Char('\n')) ||
        textRect.height() > metrics.height() + 1) {
        return {};
    }
    qsizetype same = 0;
    while (same < text.size() && text[same] == was[same]) {
        ++same;
    }
    double changed = 0;
    for (qsizetype i = same; i < text.size(); ++i) {
        changed += metrics.horizontalAdvance(text[i]);
    }
    const double overhang = font.pixelSize() / 8.0;
    return QRectF(QPointF(textRect.right() - changed - overhang, textRect.top()),
                  QPointF(textRect.right() + overhang, textRect.bottom()));
}

} // namespace

LabelItem::LabelItem(const QRectF& rect, const QFont& font, const QColor& colour, int flags,
                     QGraphicsItem* parent)
    : QGraphicsItem(parent), rect_(rect), font_(font), shown_(font), textRect_(rect),
      colour_(colour), flags_(flags) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void LabelItem::setText(const QString& text) {
    if (text != text_) {
        apply(rect_, font_, room_, text);
    }
}

void LabelItem::setRect(const QRectF& rect) {
    if (rect != rect_) {
        apply(rect, font_, room_, text_);
    }
}

void LabelItem::setFont(const QFont& font) {
    apply(rect_, font, room_, text_);
}

void LabelItem::setRoom(double height) {
    if (height != room_) {
        apply(rect_, font_, height, text_);
    }
}

// Fits the text and tells the scene of a new extent only when there is one: a second's new time
// must not make the scene re-index the label.
void LabelItem::apply(const QRectF& rect, const QFont& font, double room, const QString& text) {
    QFont shown = font;
    laidOut_.layOut(rect, shown, flags_, text);
    if (room > 0 && !text.isEmpty()) {
        const int smallest = std::max(1, qRound(font.pixelSize() * kSmallestShare));
        while (shown.pixelSize() > smallest && laidOut_.box().bottom() > rect.top() + room) {
            shown.setPixelSize(shown.pixelSize() - 1);
            laidOut_.layOut(rect, shown, flags_, text);
        }
    }
    const QRectF textRect = laidOut_.box();
    const bool sameLine =
        rect == rect_ && font == font_ && shown == shown_ && textRect == textRect_;
    const QRectF changed = sameLine ? changedPart(shown, textRect, text_, text) : QRectF();
    if (rect.united(textRect) != boundingRect()) {
        prepareGeometryChange();
    }
    rect_ = rect;
    font_ = font;
    room_ = room;
    text_ = text;
    shown_ = shown;
    textRect_ = textRect;
    if (changed.isEmpty()) {
        drawing_ = QPixmap();
        update();
    } else {
        stale_ |= changed;
        repaint(changed);
    }
}

// The views repaint a next second's part themselves: the scene would first queue a pass over its
// changed items, one more wake-up of the program each second, and a widget's update posts a
// request that wakes the event loop once more, with system calls, which a label that paints at
// once spares. The scene's way stays for a label under an effect, whose drawing reaches beyond
// the label.
void LabelItem::repaint(const QRectF& part) {
    for (const QGraphicsItem* item = this; item; item = item->parentItem()) {
        if (item->graphicsEffect()) {
            update(part);
            return;
        }
    }
    if (!scene() || !isVisible()) {
        return;
    }
    const QRectF inScene = mapRectToScene(part);
    for (QGraphicsView* view : scene()->views()) {
        const QRect area = view->viewportTransform().mapRect(inScene).toAlignedRect();
        if (paintsAtOnce_) {
            view->viewport()->repaint(area);
        } else {
            view->viewport()->update(area);
        }
    }
}

// The box, and the text where it runs past the box.
QRectF LabelItem::boundingRect() const {
    return rect_.united(textRect_);
}

// Drawn into a clear picture at the pixel offset it has on screen, with the view's hints, then
// copied with the painter's opacity: the pixels of Qt's own cache of the item. A new second
// clears and draws only the part that changed.
void LabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QTransform onScreen = painter->worldTransform();
    const qreal dpr = painter->device()->devicePixelRatio();
    if (drawing_.isNull() || onScreen != drawnFor_ || dpr != drawing_.devicePixelRatio()) {
        const QRect box = onScreen.mapRect(boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
        drawing_ = QPixmap(box.size() * dpr);
        drawing_.setDevicePixelRatio(dpr);
        drawing_.fill(Qt::transparent);
        drawnFor_ = onScreen;
        drawnAt_ = box.topLeft();
        stale_ = boundingRect();
    }
    if (!stale_.isEmpty()) {
        const QTransform toDrawing =
            onScreen * QTransform::fromTranslate(-drawnAt_.x(), -drawnAt_.y());
        const QRect stale = toDrawing.mapRect(stale_).toAlignedRect();
        QPainter p(&drawing_);
        p.setClipRect(stale);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(stale, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHints(painter->renderHints());
        p.setWorldTransform(toDrawing);
        p.setPen(colour_);
        laidOut_.draw(p);
        stale_ = QRectF();
    }
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(drawnAt_, drawing_);
    painter->setWorldTransform(onScreen);
}

} // namespace tesmira
