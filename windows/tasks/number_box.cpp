#include "windows/tasks/number_box.h"

#include "tasks/task_editing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace tesmira {

namespace {

// Pixels of mouse movement per step while dragging over the box.
constexpr int DragPixels = 6;

} // namespace

NumberBox::NumberBox(int last, QWidget* parent) : QLineEdit(parent), FLast(last) {
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), this));
    setText(QStringLiteral("0"));
    connect(this, &QLineEdit::editingFinished, this, &NumberBox::applyTyped);
}

int NumberBox::value() const {
    return std::clamp(LeadingNumber(text().toStdString()), 0, FLast);
}

void NumberBox::stepClamped(int step) {
    setText(QString::number(std::clamp(value() + step, 0, FLast)));
}

// Typed text beyond the range becomes the limit; empty text becomes 0.
void NumberBox::applyTyped() {
    if (text().isEmpty() || LeadingNumber(text().toStdString()) > FLast)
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
    FDragAnchor = event->position().toPoint();
    FDragging = false;
    QLineEdit::mousePressEvent(event);
}

// Once the mouse has moved a step's distance with the button down, the movement steps the
// number instead of selecting text.
void NumberBox::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    const QPoint delta = event->position().toPoint() - FDragAnchor;
    const int across = delta.x() / DragPixels;
    const int up = -delta.y() / DragPixels;
    if (across != 0 || up != 0) {
        FDragging = true;
        stepClamped(across + 5 * up);
        FDragAnchor += QPoint(across * DragPixels, -up * DragPixels);
    }
    if (!FDragging)
        QLineEdit::mouseMoveEvent(event);
}

void NumberBox::mouseReleaseEvent(QMouseEvent* event) {
    if (FDragging) {
        FDragging = false;
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit entered();
}

} // namespace tesmira
