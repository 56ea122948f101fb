#include "shell/tray_icon.h"

#include "shell/clock_window.h"
#include "shell/commands.h"
#include "windows/face/face_scene.h"
#include "windows/face/picture_item.h"

#include <QCursor>
#include <QIcon>

namespace tesmira {
namespace {

QIcon programIcon() {
    QIcon icon(QStringLiteral(":/art/tesmira.svg"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/art/tesmira-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

QString TrayToolTip(const QString& tip) {
    QString text = tip;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

TrayIcon::TrayIcon(TWndMain& clock, Commands& commands, QObject* parent)
    : QObject(parent), FClock(clock) {
    FIcon.setIcon(programIcon());
    FIcon.setToolTip(TrayToolTip(clock.trayTip()));
    connect(
        &FIcon, &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) { Activated(reason, QCursor::pos()); });
    connect(&clock, &TWndMain::trayTipChanged, this, &TrayIcon::UpdateTrayTip);
    connect(clock.face().iPanel, &PictureItem::pressed, this,
            [this](Qt::MouseButton button, QPointF) { PanelPressed(button); });

    connect(FMenu.mShow, &QAction::triggered, &commands, &Commands::mShowClick);
    connect(FMenu.mSettings, &QAction::triggered, &commands,
            [&commands] { commands.iSettingsClick(Commands::SettingsSender::Menu); });
    connect(FMenu.mEvents, &QAction::triggered, &commands, &Commands::mEventsClick);
    connect(FMenu.mHelp, &QAction::triggered, &commands, &Commands::mHelpClick);
    connect(FMenu.mAbout, &QAction::triggered, &commands, &Commands::mAboutClick);
    connect(FMenu.mExit, &QAction::triggered, &commands, &Commands::CloseClick);
    connect(&commands, &Commands::windowEnded, this, &TrayIcon::RemoveIcon);

    // Without a notification area Qt keeps the icon and shows it once one appears.
    FIcon.show();
}

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason, QPoint cursor) {
    if (reason == QSystemTrayIcon::Context) {
        OpenMenu(cursor);
    } else if (reason == QSystemTrayIcon::Trigger) {
        FClock.show();
        FClock.raise();
        FClock.activateWindow();
    }
}

void TrayIcon::OpenMenu(QPoint cursor) {
    FMenu.OpenAt(cursor, FClock.isVisible());
}

// The drag takes the left button; the right one opens the menu when there is no icon to click.
void TrayIcon::PanelPressed(Qt::MouseButton button) {
    if (button == Qt::RightButton && !QSystemTrayIcon::isSystemTrayAvailable()) {
        OpenMenu(QCursor::pos());
    }
}

// Qt adds the icon again by itself when the notification area restarts.
void TrayIcon::UpdateTrayTip(const QString& tip) {
    FIcon.setToolTip(TrayToolTip(tip));
}

void TrayIcon::RemoveIcon() {
    FMenu.close();
    FIcon.hide();
}

} // namespace tesmira
