// The whole program (its services, clock, tasks and settings windows) started over the test's
// temporary HOME after a test has damaged its settings file or its folders. Any box the program
// opens on its own is closed and recorded: a start must report nothing.
#pragma once

#include "core/settings_model.h"
#include "platform/paths.h"
#include "platform/system_services.h"
#include "shell/application.h"
#include "shell/clock_window.h"
#include "windows/face/face_scene.h"
#include "windows/face/label_item.h"
#include "windows/settings/settings_dialog.h"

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
        system.reset();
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
        app.reset();
        system = std::make_unique<SystemServices>();
        app = std::make_unique<Application>(
            system->all(), ProgramPlaces{system->programFolder(), TaskFileLocation()});
        QTest::qWait(1100);
        return *app;
    }

    // The face after the start: the time, a known period with its span, the date.
    void ExpectAWorkingFace() {
        const FaceScene& f = app->clock().face();
        const bool seconds = app->settings().settings().timeView == 1;
        const LabelItem& time = f.label(seconds ? FaceLabel::TimeWithSeconds : FaceLabel::Time);
        const LabelItem& other = f.label(seconds ? FaceLabel::Time : FaceLabel::TimeWithSeconds);
        EXPECT_TRUE(time.isVisible() && !other.isVisible());
        const QRegularExpression shape(seconds ? "^\\d\\d:\\d\\d:\\d\\d$" : "^\\d\\d:\\d\\d$");
        EXPECT_TRUE(shape.match(time.text()).hasMatch());
        EXPECT_TRUE(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4}$")
                        .match(f.label(FaceLabel::Date).text())
                        .hasMatch());
        EXPECT_FALSE(f.label(FaceLabel::PeriodTitle).text().isEmpty());
        const QString span = f.label(FaceLabel::PeriodSpan).text();
        EXPECT_TRUE(
            QRegularExpression("^\\(\\d\\d:\\d\\d–\\d\\d:\\d\\d\\)$").match(span).hasMatch())
            << span.toStdString();
        EXPECT_FALSE(app->clock().grab().isNull());
        EXPECT_TRUE(reported.isEmpty()) << reported.join(" | ").toStdString();
    }

    // Drags the clock by its panel.
    static void Drag(ClockWindow& clock, QPoint by) {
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
        SettingsDialog& dialog = app->settingsDialog();
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.okButton->click(); });
        app->editSettings();
        EXPECT_FALSE(dialog.isVisible());
    }

    std::unique_ptr<SystemServices> system;
    std::unique_ptr<Application> app;
    QStringList reported;
};

} // namespace tesmira::test
