// The program as it sets itself up at start: its names and Qt's own texts in Russian.
#include "shell/program_setup.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

// The items of an edit box's context menu without their accelerators and shortcuts.
QStringList ContextMenuItems(QLineEdit& edit) {
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            items << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
    }
    return items;
}

TEST(ProgramSetup, RussianNamesAndQtsOwnTextsInRussian) {
    QLineEdit before;
    ASSERT_TRUE(ContextMenuItems(before).contains("Copy")) << "a Russian system locale here?";

    SetUpProgram();
    // Window titles stay as the windows write them, without a suffix.
    EXPECT_EQ(QApplication::applicationDisplayName(), QApplication::applicationName());
    EXPECT_EQ(QGuiApplication::desktopFileName(), "io.github.tesmira.Tesmira");
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    QLineEdit edit;
    const QStringList items = ContextMenuItems(edit);
    EXPECT_TRUE(items.contains("Копировать")) << items.join(", ").toStdString();
    EXPECT_TRUE(items.contains("Вставить")) << items.join(", ").toStdString();
}

} // namespace
} // namespace tesmira
