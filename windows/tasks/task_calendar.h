// The month calendar of the tasks window: a navigation row, the weekday names (Monday first) and
// six weeks, all in equal rows, with small clock markers on the days that have tasks. The
// weekday boxes of the window lie on its weekday row.
#pragma once

#include "tasks/calendar_layout.h"

#include <QDate>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

class QToolButton;

namespace tesmira {

class TaskCalendar : public QWidget {
    Q_OBJECT
public:
    explicit TaskCalendar(QWidget* parent = nullptr);

    QDate selectedDate() const { return selected_; }
    // Selects a day and shows its month, without the dayPicked signal.
    void setSelectedDate(const QDate& date);
    // The user's choice: selects the day, shows its month and signals dayPicked.
    void pick(const QDate& date);
    int yearShown() const { return selected_.year(); }
    int monthShown() const { return selected_.month(); }

    // The day drawn as today.
    void setToday(const QDate& date);
    // How many tasks fall on a day; read each time the calendar is painted.
    void setTaskCounter(std::function<int(const QDate&)> counter);

    // The weekday row's cell of a column (Monday 0), in the calendar's coordinates.
    QRectF weekdayHeaderCell(int column) const;
    // Where the markers of a day of the shown month are drawn; none for other months' days.
    std::vector<QRectF> markerRects(const QDate& date) const;

signals:
    void dayPicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int firstWeekday() const;
    QDate dateOfCell(CalendarCell cell) const;
    void pickMonth(int step);

    QDate selected_;
    QDate today_;
    std::function<int(const QDate&)> counter_;
    QPixmap marker_;
    QToolButton* previous_;
    QToolButton* next_;
    int wheel_ = 0; // wheel movement not yet turned into months
};

} // namespace tesmira
