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
constexpr int TextPadding = 4;

QString Capitalised(const QString& text) {
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

QRectF ToQt(const CalendarRect& r) {
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

bool Usable(const QDate& date) {
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

} // namespace

TaskCalendar::TaskCalendar(QWidget* parent)
    : QWidget(parent), FMarker(QStringLiteral(":/art/calendar-marker.png")),
      FPrevious(new QToolButton(this)), FNext(new QToolButton(this)) {
    setFocusPolicy(Qt::StrongFocus);
    FPrevious->setArrowType(Qt::LeftArrow);
    FNext->setArrowType(Qt::RightArrow);
    for (QToolButton* b : {FPrevious, FNext}) {
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    FPrevious->setToolTip(QStringLiteral("Предыдущий месяц"));
    FNext->setToolTip(QStringLiteral("Следующий месяц"));
    connect(FPrevious, &QToolButton::clicked, this, [this] { pickMonth(-1); });
    connect(FNext, &QToolButton::clicked, this, [this] { pickMonth(1); });
    FSelected = QDate::currentDate();
}

void TaskCalendar::setSelectedDate(const QDate& date) {
    if (!Usable(date) || date == FSelected)
        return;
    FSelected = date;
    update();
}

void TaskCalendar::pick(const QDate& date) {
    if (!Usable(date))
        return;
    setSelectedDate(date);
    emit dayPicked();
}

void TaskCalendar::setToday(const QDate& date) {
    FToday = date;
    update();
}

void TaskCalendar::setTaskCounter(std::function<int(const QDate&)> counter) {
    FCounter = std::move(counter);
    update();
}

int TaskCalendar::firstWeekday() const {
    return QDate(FSelected.year(), FSelected.month(), 1).dayOfWeek() - 1;
}

QDate TaskCalendar::dateOfCell(CalendarCell cell) const {
    return QDate(FSelected.year(), FSelected.month(), 1)
        .addDays(DayOfCell(firstWeekday(), cell) - 1);
}

QRectF TaskCalendar::weekdayHeaderCell(int column) const {
    return ToQt(CellRect({1, column}, width(), height()));
}

std::vector<QRectF> TaskCalendar::markerRects(const QDate& date) const {
    std::vector<QRectF> rects;
    if (!FCounter || date.year() != FSelected.year() || date.month() != FSelected.month())
        return rects;
    const int count = FCounter(date);
    if (count <= 0)
        return rects;
    const QSizeF marker = FMarker.deviceIndependentSize();
    const MarkerBox box = DayMarkerBox(CellOfDay(firstWeekday(), date.day()), width(), height());
    for (const CalendarRect& r : DayMarkers(box, count, static_cast<int>(marker.width()),
                                            static_cast<int>(marker.height())))
        rects.push_back(ToQt(r));
    return rects;
}

void TaskCalendar::pickMonth(int step) {
    pick(FSelected.addMonths(step));
}

void TaskCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRectF nav = ToQt(CellRect({0, 0}, width(), height()));
    const int h = static_cast<int>(nav.height()) - 2;
    FPrevious->setGeometry(2, 1, 2 * h, h);
    FNext->setGeometry(width() - 2 - 2 * h, 1, 2 * h, h);
}

void TaskCalendar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const double w = width();
    const double h = height();
    p.fillRect(rect(), pal.base());

    const QRectF nav(0, 0, w, h / CalendarRows);
    p.fillRect(nav, pal.window());
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(pal.color(QPalette::WindowText));
    p.drawText(nav, Qt::AlignCenter,
               Capitalised(Russian.standaloneMonthName(FSelected.month())) + QLatin1Char(' ') +
                   QString::number(FSelected.year()));

    p.setFont(font());
    const QRectF header(0, h / CalendarRows, w, h / CalendarRows);
    p.fillRect(header, pal.alternateBase());
    for (int column = 0; column < CalendarColumns; ++column) {
        p.setPen(column >= 5 ? WeekendText : pal.color(QPalette::Text));
        p.drawText(weekdayHeaderCell(column).adjusted(TextPadding, 0, 0, 0),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   Capitalised(Russian.dayName(column + 1, QLocale::ShortFormat)));
    }

    const QColor faded = pal.color(QPalette::Disabled, QPalette::Text);
    for (int row = CalendarFirstWeekRow; row < CalendarRows; ++row) {
        for (int column = 0; column < CalendarColumns; ++column) {
            const QRectF cell = ToQt(CellRect({row, column}, w, h));
            const QDate date = dateOfCell({row, column});
            const bool own = date.month() == FSelected.month();
            QColor text = own ? (column >= 5 ? WeekendText : pal.color(QPalette::Text)) : faded;
            if (date == FSelected) {
                p.fillRect(cell.adjusted(1, 1, -1, -1), pal.highlight());
                text = pal.color(QPalette::HighlightedText);
            }
            if (date == FToday) {
                p.setPen(QPen(pal.color(QPalette::Highlight), 1));
                p.drawRect(cell.adjusted(1.5, 1.5, -1.5, -1.5));
            }
            p.setPen(text);
            p.drawText(cell.adjusted(0, 0, -TextPadding, 0), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(date.day()));
        }
    }

    const int days = FSelected.daysInMonth();
    for (int day = 1; day <= days; ++day)
        for (const QRectF& r : markerRects(QDate(FSelected.year(), FSelected.month(), day)))
            p.drawPixmap(r, FMarker, QRectF(QPointF(0, 0), FMarker.size()));

    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    if (hasFocus()) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(ToQt(CellRect(CellOfDay(firstWeekday(), FSelected.day()), w, h))
                       .adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

void TaskCalendar::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const auto cell = CellAt(at.x(), at.y(), width(), height());
    if (event->button() == Qt::LeftButton && cell && cell->row >= CalendarFirstWeekRow) {
        pick(dateOfCell(*cell));
        return;
    }
    QWidget::mousePressEvent(event);
}

void TaskCalendar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        pick(FSelected.addDays(-1));
        break;
    case Qt::Key_Right:
        pick(FSelected.addDays(1));
        break;
    case Qt::Key_Up:
        pick(FSelected.addDays(-7));
        break;
    case Qt::Key_Down:
        pick(FSelected.addDays(7));
        break;
    case Qt::Key_PageUp:
        pickMonth(-1);
        break;
    case Qt::Key_PageDown:
        pickMonth(1);
        break;
    case Qt::Key_Home:
        pick(QDate(FSelected.year(), FSelected.month(), 1));
        break;
    case Qt::Key_End:
        pick(QDate(FSelected.year(), FSelected.month(), FSelected.daysInMonth()));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TaskCalendar::wheelEvent(QWheelEvent* event) {
    // A wheel notch (120) turns one month; touchpads send smaller steps.
    FWheel += event->angleDelta().y();
    while (FWheel >= 120 || FWheel <= -120) {
        pickMonth(FWheel > 0 ? -1 : 1);
        FWheel += FWheel > 0 ? -120 : 120;
    }
    event->accept();
}

} // namespace tesmira
