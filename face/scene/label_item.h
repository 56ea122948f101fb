// A text box of the face: fixed rectangle, font, colour and alignment. Changing the text
// repaints only the box.
#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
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
    void setFont(const QFont& font);
    const QFont& font() const { return font_; }

    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF rect_;
    QFont font_;
    QColor colour_;
    int flags_;
    QString text_;
};

} // namespace tesmira
