#include "shell/tray_icon.h"

#include "resources/art_catalog.h"
#include "shell/clock_window.h"
#include "shell/commands.h"
#include "shell/file_icon_engine.h"
#include "windows/face/face_scene.h"

#include <QCursor>
#include <QIcon>

namespace tesmira {
namespace {

// The sizes rendered at build time: the drawing itself would load Qt's SVG module at run time.
QIcon programIcon() {
    const std::span<const int> sizes = IconSizes();
    return QIcon(new FileIconEngine(QList<int>(sizes.begin(), sizes.end()), [](int size) {
        return QStringLiteral(":/art/tesmira-%1.png").arg(size);
    }));
}

} // namespace

QString TrayToolTip(const QString& tip) {
    QString text = tip;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

TrayIcon::TrayIcon(ClockWindow& clock, Commands& commands, QObject* parent)
    : QObject(parent), clock_(clock), commands_(commands) {
    icon_.setIcon(programIcon());
    icon_.setToolTip(TrayToolTip(clock.trayTip()));
    connect(&icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { activate(reason, QCursor::pos()); });
    connect(&clock, &ClockWindow::trayTipChanged, this, &TrayIcon::setTip);
    connect(&clock.face(), &FaceScene::panelPressed, this,
            [this](Qt::MouseButton button, QPointF) { panelPressed(button); });

    connect(menu_.showItem, &QAction::triggered, &commands, &Commands::toggleClock);
    connect(menu_.settingsItem, &QAction::triggered, &commands,
            [&commands] { commands.openSettings(Commands::SettingsSender::Menu); });
    connect(menu_.tasksItem, &QAction::triggered, &commands, &Commands::openTasks);
    connect(menu_.helpItem, &QAction::triggered, &commands, &Commands::openHelp);
    connect(menu_.aboutItem, &QAction::triggered, &commands, &Commands::openAbout);
    connect(menu_.exitItem, &QAction::triggered, &commands, &Commands::quit);
    connect(&commands, &Commands::windowEnded, this, &TrayIcon::removeIcon);

    // Without a notification area Qt keeps the icon and shows it once one appears.
    icon_.show();
}

void TrayIcon::activate(QSystemTrayIcon::ActivationReason reason, QPoint cursor) {
    if (reason == QSystemTrayIcon::Context) {
        openMenu(cursor);
    } else if (reason == QSystemTrayIcon::Trigger) {
        commands_.showClock();
    }
}

void TrayIcon::openMenu(QPoint cursor) {
    menu_.openAt(cursor, clock_.isVisible());
}

// The drag takes the left button; the right one opens the menu when there is no icon to click.
void TrayIcon::panelPressed(Qt::MouseButton button) {
    if (button == Qt::RightButton && !QSystemTrayIcon::isSystemTrayAvailable()) {
        openMenu(QCursor::pos());
    }
}

// Qt adds the icon again by itself when the notification area restarts.
void TrayIcon::setTip(const QString& tip) {
    icon_.setToolTip(TrayToolTip(tip));
}

void TrayIcon::removeIcon() {
    menu_.close();
    icon_.hide();
}

} // namespace tesmira
