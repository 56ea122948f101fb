// A text box of the face: fixed rectangle, font, colour and alignment. Changing the text
// repaints only the box, and of a clock's next second only the characters that changed. Given the
// room it may take, a wrapped text too long for it is drawn a few pixels smaller instead of
// running into what lies below. The text is drawn once for each change and then copied, as Qt's
// cache of an item's drawing would, but the face can copy it without the view (the seconds).
#pragma once

#include "windows/face/laid_out_text.h"

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QPixmap>
#include <QString>

namespace tesmira {

class LabelItem : public QGraphicsItem {
public:
    // flags: Qt::Alignment plus Qt::TextWordWrap where the text wraps.
    LabelItem(const QRectF& rect, const QFont& font, const QColor& colour, int flags,
              QGraphicsItem* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    void setRect(const QRectF& rect);
    const QRectF& rect() const { return rect_; }
    // The designed font.
    void setFont(const QFont& font);
    const QFont& font() const { return font_; }
    // The height the text may fill from the box's top; 0: any (the font stays as designed).
    void setRoom(double height);
    // Whether a new text that changes only some characters is painted at once, before the caller
    // returns to the event loop, rather than with the window's next repaint. Only for a label whose
    // pixels nothing else can change meanwhile.
    void setPaintsAtOnce(bool atOnce) { paintsAtOnce_ = atOnce; }
    // The font the text is drawn in, and where the drawn text lies.
    const QFont& shownFont() const { return shown_; }
    const QRectF& textRect() const { return textRect_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // Repaints `part` (in the label's coordinates) of a label whose extent stays.
    void repaint(const QRectF& part);
    void apply(const QRectF& rect, const QFont& font, double room, const QString& text);

    QRectF rect_;
    QFont font_;
    QFont shown_;
    QRectF textRect_;
    QColor colour_;
    int flags_;
    double room_ = 0;
    bool paintsAtOnce_ = false;
    QString text_;
    LaidOutText laidOut_; // text_ in shown_, in rect_
    QPixmap drawing_;     // the text on screen at drawnAt_; null when it must be drawn anew
    QRectF stale_;        // the part of drawing_ to draw anew, in the item's coordinates
    QTransform drawnFor_;
    QPoint drawnAt_;
};

} // namespace tesmira
