#include "windows/tasks/number_box.h"

#include "tasks/task_editing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace tesmira {

namespace {

// Pixels of mouse movement per step while dragging over the box.
constexpr int kDragPixels = 6;

} // namespace

NumberBox::NumberBox(int last, QWidget* parent) : QLineEdit(parent), last_(last) {
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), this));
    setText(QStringLiteral("0"));
    connect(this, &QLineEdit::editingFinished, this, &NumberBox::applyTyped);
}

int NumberBox::value() const {
    return std::clamp(LeadingNumber(text().toStdString()), 0, last_);
}

void NumberBox::stepClamped(int step) {
    setText(QString::number(std::clamp(value() + step, 0, last_)));
}

// Typed text beyond the range becomes the limit; empty text becomes 0.
void NumberBox::applyTyped() {
    if (text().isEmpty() || LeadingNumber(text().toStdString()) > last_)
        setText(QString::number(value()));
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        stepClamped(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberBox::mousePressEvent(QMouseEvent* event) {
    dragAnchor_ = event->position().toPoint();
    dragging_ = false;
    QLineEdit::mousePressEvent(event);
}

// Once the mouse has moved a step's distance with the button down, the movement steps the
// number instead of selecting text.
void NumberBox::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    const QPoint delta = event->position().toPoint() - dragAnchor_;
    const int across = delta.x() / kDragPixels;
    const int up = -delta.y() / kDragPixels;
    if (across != 0 || up != 0) {
        dragging_ = true;
        stepClamped(across + 5 * up);
        dragAnchor_ += QPoint(across * kDragPixels, -up * kDragPixels);
    }
    if (!dragging_)
        QLineEdit::mouseMoveEvent(event);
}

void NumberBox::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_) {
        dragging_ = false;
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit entered();
}

} // namespace tesmira
