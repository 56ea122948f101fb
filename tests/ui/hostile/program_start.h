// The whole program (its services, clock, tasks and settings windows) started over the test's
// temporary HOME after a test has damaged its settings file or its folders. Any box the program
// opens on its own is closed and recorded: a start must report nothing.
#pragma once

#include "app/application.h"
#include "app/main_window.h"
#include "face/scene/face_scene.h"
#include "face/scene/label_item.h"
#include "settings/dialog/form_settings.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace tesmira::test {

class ProgramStart : public testing::Test {
protected:
    void SetUp() override { RemoveEverything(); }
    void TearDown() override {
        app.reset();
        RemoveEverything();
    }

    static QString ConfigFolder() {
        return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tesmira V1.0";
    }
    static QString SettingsFile() { return ConfigFolder() + "/Data.conf"; }
    static QString DataFolder() { return qEnvironmentVariable("XDG_DATA_HOME") + "/Tesmira V1.0"; }
    static QString TaskFile() { return DataFolder() + "/Tesmira.Data"; }

    static void RemoveEverything() {
        for (const QString& path : {ConfigFolder(), DataFolder()}) {
            QDir(path).removeRecursively();
            QFile::remove(path);
        }
    }

    // Qt keeps a settings file it has read until its size or time stamp changes: each file a
    // test writes gets a time stamp of its own.
    static void WriteSettings(const QByteArray& text) {
        static int written = 0;
        QDir().mkpath(ConfigFolder());
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(946684800 + ++written),
                                     QFileDevice::FileModificationTime));
    }

    // Starts the program as main() does and lets its timer run a tick or two.
    Application& Start() {
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                const auto* message = qobject_cast<QMessageBox*>(box);
                reported.append(message ? message->text() : box->windowTitle());
                box->close();
            }
        });
        watch.start(20);
        app = std::make_unique<Application>();
        QTest::qWait(1100);
        return *app;
    }

    // The face after the start: the time, a known period with its span, the date.
    void ExpectAWorkingFace() {
        FaceScene& f = app->clock().face();
        const bool seconds = app->clock().settings().TimeView == 1;
        EXPECT_TRUE(f.lbTime0->isVisible() != seconds && f.lbTime1->isVisible() == seconds);
        const QRegularExpression time(seconds ? "^\\d\\d:\\d\\d:\\d\\d$" : "^\\d\\d:\\d\\d$");
        EXPECT_TRUE(time.match((seconds ? f.lbTime1 : f.lbTime0)->text()).hasMatch());
        EXPECT_TRUE(
            QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4}$").match(f.lbDate->text()).hasMatch());
        EXPECT_FALSE(f.lbHourName->text().isEmpty());
        EXPECT_TRUE(QRegularExpression("^\\(\\d\\d:\\d\\d–\\d\\d:\\d\\d\\)$")
                        .match(f.lbTimeSpan->text())
                        .hasMatch())
            << f.lbTimeSpan->text().toStdString();
        EXPECT_FALSE(app->clock().grab().isNull());
        EXPECT_TRUE(reported.isEmpty()) << reported.join(" | ").toStdString();
    }

    // Drags the clock by its panel.
    static void Drag(TWndMain& clock, QPoint by) {
        const QPoint onPanel(190, 565);
        QWidget* view = clock.viewport();
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                        Qt::MouseButtons held) {
            QMouseEvent e(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(view, &e);
        };
        send(QEvent::MouseButtonPress, onPanel, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, onPanel + by, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, onPanel + by, Qt::LeftButton, {});
    }

    // Opens the settings window and confirms it as it stands.
    void ConfirmSettings() {
        TfrmSettings& dialog = app->settingsWindow();
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.btOk->click(); });
        app->EditSettings();
        EXPECT_FALSE(dialog.isVisible());
    }

    std::unique_ptr<Application> app;
    QStringList reported;
};

} // namespace tesmira::test
