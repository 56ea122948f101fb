// A group box drawn the classic way whatever the style: a thin rounded frame whose top edge runs
// through the middle of the caption, the caption set in a little from the left.
#pragma once

#include <QGroupBox>
#include <QRect>
#include <QRectF>

namespace tesmira {

struct GroupFrameGeometry {
    QRectF frame;  // the frame's outline, on pixel centres
    QRect caption; // where the caption is written; empty without one
};

// `captionWidth`: the caption's advance in pixels, 0 without one.
GroupFrameGeometry LayOutGroupFrame(QSize size, int fontHeight, int captionWidth);

class GroupFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupFrame(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tesmira
