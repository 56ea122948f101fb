// A whole-number box for the time of a task: digits only, stepped by the Up and Down keys and by
// dragging the mouse over it (sideways by 1, up and down by 5), clamped to 0..last. It holds
// text, not a number: a task's time shows "09", a step writes "9".
#pragma once

#include <QLineEdit>
#include <QPoint>

namespace tesmira {

class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    NumberBox(int last, QWidget* parent = nullptr);

    int last() const { return last_; }
    // The number the text starts with, clamped to 0..last; 0 for empty or non-numeric text.
    int value() const;

signals:
    // The box got the keyboard focus.
    void entered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void stepClamped(int step);
    void applyTyped();

    int last_;
    QPoint dragAnchor_;
    bool dragging_ = false;
};

} // namespace tesmira
