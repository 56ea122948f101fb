#include "shell/popup_menu.h"

#include "desktop/menu_place.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace tesmira {

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("pm"));
    auto item = [this](const char* name, const QString& text) {
        QAction* a = addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mShow = item("mShow", QStringLiteral("Свернуть"));
    mSettings = item("mSettings", QStringLiteral("Настройки..."));
    mEvents = item("mEvents", QStringLiteral("Задания..."));
    mHelp = item("mHelp", QStringLiteral("Справка..."));
    mAbout = item("mAbout", QStringLiteral("О Программе..."));
    MenuItem4 = addSeparator();
    MenuItem4->setObjectName(QStringLiteral("MenuItem4"));
    mExit = item("mExit", QStringLiteral("Выход"));

    FIdleTimer.setInterval(1000);
    connect(&FIdleTimer, &QTimer::timeout, this, &PopupMenu::IdleSecond);
}

QPoint PopupMenu::PlaceFor(QPoint cursor) const {
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        const Point corner = PopupMenuCorner({cursor.x(), cursor.y()});
        return {corner.x, corner.y};
    }
    const QRect area = screen->availableGeometry();
    // Placed wholly on the screen here, the menu is not moved again by the toolkit, which would
    // flip it to the other side of the pointer instead.
    const QSize size = sizeHint();
    const Point p = PopupMenuPlace({cursor.x(), cursor.y()}, size.width(), size.height(),
                                   {area.left(), area.top(), area.width(), area.height()});
    return {p.x, p.y};
}

void PopupMenu::OpenAt(QPoint cursor, bool clockVisible) {
    mShow->setText(clockVisible ? QStringLiteral("Свернуть") : QStringLiteral("Отобразить"));
    FIdle.Opening();
    popup(PlaceFor(cursor));
}

void PopupMenu::paintEvent(QPaintEvent* event) {
    QMenu::paintEvent(event);
    mAboutPaint();
}

void PopupMenu::mAboutPaint() {
    if (FIdle.Painted()) {
        FIdleTimer.start();
    }
}

void PopupMenu::mouseMoveEvent(QMouseEvent* event) {
    QMenu::mouseMoveEvent(event);
    if (actionAt(event->position().toPoint())) {
        mAboutMouseMove();
    }
}

void PopupMenu::mAboutMouseMove() {
    FIdle.Hovered();
}

bool PopupMenu::PointerOnItem() const {
    return isVisible() && actionAt(mapFromGlobal(QCursor::pos())) != nullptr;
}

void PopupMenu::IdleSecond() {
    if (FIdle.Second(PointerOnItem())) {
        FIdleTimer.stop();
        close();
    }
}

// A menu closed by a choice or a click elsewhere needs no count-down.
void PopupMenu::hideEvent(QHideEvent* event) {
    FIdleTimer.stop();
    QMenu::hideEvent(event);
}

} // namespace tesmira
