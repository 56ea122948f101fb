/*
 * Turns clicks, keys, the wheel and two arrow buttons into a selected date and paints the month
 * around it. The selected date decides the view: the month shown, its first weekday and the grid
 * all derive from it, so turning a month means selecting a day in it. User input goes through
 * pick, which updates by way of setSelectedDate and then signals; setSelectedDate alone stays
 * silent for callers that set the day themselves. Painting and hit testing use the same grid
 * geometry, computed from the current widget size.
 */
#include "windows/tasks/task_calendar.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

namespace tesmira {

namespace {

const QLocale Russian(QLocale::Russian, QLocale::Russia);
const QColor WeekendText(0xB0, 0x2A, 0x2A);
constexpr int kTextPadding = 4;

QString Capitalised(const QString& text) {
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

QRectF ToQt(const CalendarRect& r) {
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

// Keeps the selection within years 1 to 9999. A step past either end is ignored, so the calendar
// stays on the last day it accepted.
bool Usable(const QDate& date) {
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

} // namespace

TaskCalendar::TaskCalendar(QWidget* parent)
    : QWidget(parent), marker_(QStringLiteral(":/art/calendar-marker.png")),
      previous_(new QToolButton(this)), next_(new QToolButton(this)) {
    setFocusPolicy(Qt::StrongFocus);
    previous_->setArrowType(Qt::LeftArrow);
    next_->setArrowType(Qt::RightArrow);
    for (QToolButton* b : {previous_, next_}) {
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    previous_->setToolTip(QStringLiteral("Предыдущий месяц"));
    next_->setToolTip(QStringLiteral("Следующий месяц"));
    connect(previous_, &QToolButton::clicked, this, [this] { pickMonth(-1); });
    connect(next_, &QToolButton::clicked, this, [this] { pickMonth(1); });
    selected_ = QDate::currentDate();
}

void TaskCalendar::setSelectedDate(const QDate& date) {
    if (!Usable(date) || date == selected_)
        return;
    selected_ = date;
    update();
}

// The signal goes out even when the day is already selected: setSelectedDate then returns early,
// but listeners still hear of the choice. An unusable date changes nothing and signals nothing.
void TaskCalendar::pick(const QDate& date) {
    if (!Usable(date))
        return;
    setSelectedDate(date);
    emit dayPicked();
}

void TaskCalendar::setToday(const QDate& date) {
    today_ = date;
    update();
}

void TaskCalendar::setTaskCounter(std::function<int(const QDate&)> counter) {
    counter_ = std::move(counter);
    update();
}

// Qt numbers weekdays 1 to 7 from Monday; the grid counts columns from 0. A month that starts on a
// Wednesday gives 3 - 1 = 2.
int TaskCalendar::firstWeekday() const {
    return QDate(selected_.year(), selected_.month(), 1).dayOfWeek() - 1;
}

// The grid also holds days of the neighbouring months. A day number outside the month is carried
// over by addDays: number 0 adds -1 to the 1st and gives the last day of the month before.
QDate TaskCalendar::dateOfCell(CalendarCell cell) const {
    return QDate(selected_.year(), selected_.month(), 1)
        .addDays(DayOfCell(firstWeekday(), cell) - 1);
}

QRectF TaskCalendar::weekdayHeaderCell(int column) const {
    return ToQt(CellRect({1, column}, width(), height()));
}

std::vector<QRectF> TaskCalendar::markerRects(const QDate& date) const {
    std::vector<QRectF> rects;
    if (!counter_ || date.year() != selected_.year() || date.month() != selected_.month())
        return rects;
    const int count = counter_(date);
    if (count <= 0)
        return rects;
    // The layout needs the size in logical pixels, the unit of the widget's width and height; a
    // high-density pixmap has more device pixels than that.
    const QSizeF marker = marker_.deviceIndependentSize();
    const MarkerBox box = DayMarkerBox(CellOfDay(firstWeekday(), date.day()), width(), height());
    for (const CalendarRect& r : DayMarkers(box, count, static_cast<int>(marker.width()),
                                            static_cast<int>(marker.height())))
        rects.push_back(ToQt(r));
    return rects;
}

// addMonths shortens the day to fit the target month: 31 January plus 1 gives 28 or 29 February.
// The shortened day becomes the selection, so stepping back lands on 28 or 29 January, not on the
// 31st.
void TaskCalendar::pickMonth(int step) {
    pick(selected_.addMonths(step));
}

void TaskCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRectF nav = ToQt(CellRect({0, 0}, width(), height()));
    // One pixel is left free above and below; each button is twice as wide as it is high. A row 20
    // high gives buttons of 36 by 18.
    const int h = static_cast<int>(nav.height()) - 2;
    previous_->setGeometry(2, 1, 2 * h, h);
    next_->setGeometry(width() - 2 - 2 * h, 1, 2 * h, h);
}

void TaskCalendar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const double w = width();
    const double h = height();
    p.fillRect(rect(), pal.base());

    const QRectF nav(0, 0, w, h / kCalendarRows);
    p.fillRect(nav, pal.window());
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(pal.color(QPalette::WindowText));
    p.drawText(nav, Qt::AlignCenter,
               Capitalised(Russian.standaloneMonthName(selected_.month())) + QLatin1Char(' ') +
                   QString::number(selected_.year()));

    p.setFont(font());
    const QRectF header(0, h / kCalendarRows, w, h / kCalendarRows);
    p.fillRect(header, pal.alternateBase());
    for (int column = 0; column < kCalendarColumns; ++column) {
        p.setPen(column >= 5 ? WeekendText : pal.color(QPalette::Text));
        p.drawText(weekdayHeaderCell(column).adjusted(kTextPadding, 0, 0, 0),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   Capitalised(Russian.dayName(column + 1, QLocale::ShortFormat)));
    }

    const QColor faded = pal.color(QPalette::Disabled, QPalette::Text);
    for (int row = kCalendarFirstWeekRow; row < kCalendarRows; ++row) {
        for (int column = 0; column < kCalendarColumns; ++column) {
            const QRectF cell = ToQt(CellRect({row, column}, w, h));
            const QDate date = dateOfCell({row, column});
            // Comparing the month alone is enough: six weeks around one month cannot reach the
            // same month of another year.
            const bool own = date.month() == selected_.month();
            QColor text = own ? (column >= 5 ? WeekendText : pal.color(QPalette::Text)) : faded;
            if (date == selected_) {
                p.fillRect(cell.adjusted(1, 1, -1, -1), pal.highlight());
                text = pal.color(QPalette::HighlightedText);
            }
            if (date == today_) {
                p.setPen(QPen(pal.color(QPalette::Highlight), 1));
                p.drawRect(cell.adjusted(1.5, 1.5, -1.5, -1.5));
            }
            // Set after the today outline, which leaves its own pen in the painter.
            p.setPen(text);
            p.drawText(cell.adjusted(0, 0, -kTextPadding, 0), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(date.day()));
        }
    }

    // Markers come in a second pass, after all cells, so that no highlight fill covers them.
    const int days = selected_.daysInMonth();
    for (int day = 1; day <= days; ++day)
        for (const QRectF& r : markerRects(QDate(selected_.year(), selected_.month(), day)))
            p.drawPixmap(r, marker_, QRectF(QPointF(0, 0), marker_.size()));

    p.setPen(pal.color(QPalette::Mid));
    // Half a pixel inwards centres the one-pixel line on the outermost pixels instead of on the
    // widget's edge, where half of it would be cut off.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    if (hasFocus()) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(ToQt(CellRect(CellOfDay(firstWeekday(), selected_.day()), w, h))
                       .adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

void TaskCalendar::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const auto cell = CellAt(at.x(), at.y(), width(), height());
    // A press on the navigation or weekday row, outside the grid or with another button goes to
    // the base class.
    if (event->button() == Qt::LeftButton && cell && cell->row >= kCalendarFirstWeekRow) {
        pick(dateOfCell(*cell));
        return;
    }
    QWidget::mousePressEvent(event);
}

void TaskCalendar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        pick(selected_.addDays(-1));
        break;
    case Qt::Key_Right:
        pick(selected_.addDays(1));
        break;
    case Qt::Key_Up:
        pick(selected_.addDays(-7));
        break;
    case Qt::Key_Down:
        pick(selected_.addDays(7));
        break;
    case Qt::Key_PageUp:
        pickMonth(-1);
        break;
    case Qt::Key_PageDown:
        pickMonth(1);
        break;
    case Qt::Key_Home:
        pick(QDate(selected_.year(), selected_.month(), 1));
        break;
    case Qt::Key_End:
        pick(QDate(selected_.year(), selected_.month(), selected_.daysInMonth()));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TaskCalendar::wheelEvent(QWheelEvent* event) {
    // A wheel notch (120) turns one month; touchpads send smaller steps.
    wheel_ += event->angleDelta().y();
    // The rest below a notch is kept for the next event: three moves of 50 make 150, which turns
    // one month back and leaves 30. Positive movement goes to earlier months.
    while (wheel_ >= 120 || wheel_ <= -120) {
        pickMonth(wheel_ > 0 ? -1 : 1);
        wheel_ += wheel_ > 0 ? -120 : 120;
    }
    event->accept();
}

} // namespace tesmira
