// The running program on a virtual display with a compositor (scripts/desktop-parts
// --compositor): its window states, dragging by the panel with the real pointer, the position
// saved at exit, a screen capture that shows the desktop through the see-through parts, and the
// minute turning on time.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Runs a desktop tool and returns what it printed.
QString Tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString SettingsFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tesmira V1.0/Data.conf";
}

// The clock, started as a user starts it; ended by SIGTERM as a session ends it.
class RunningClock {
public:
    explicit RunningClock(const QString& timeZone = {}) {
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        if (!timeZone.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("TZ", timeZone);
            process_.setProcessEnvironment(environment);
        }
        process_.start(TESMIRA_PROGRAM, {});
        // window_ stays empty when no window appears.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                window_ = Tool("xdotool", {"search", "--onlyvisible", "--pid",
                                           QString::number(process_.processId())})
                              .section('\n', 0, 0);
                return !window_.isEmpty();
            },
            10000));
    }
    ~RunningClock() { End(); }

    // The clock's visible window, or empty when none appeared.
    const QString& window() const { return window_; }
    QPoint Position() const {
        QPoint p;
        for (const QString& line :
             Tool("xdotool", {"getwindowgeometry", "--shell", window_}).split('\n')) {
            if (line.startsWith("X="))
                p.setX(line.mid(2).toInt());
            if (line.startsWith("Y="))
                p.setY(line.mid(2).toInt());
        }
        return p;
    }
    bool End() {
        if (process_.state() == QProcess::NotRunning)
            return true;
        process_.terminate();
        return process_.waitForFinished(10000) && process_.exitStatus() == QProcess::NormalExit;
    }

private:
    QProcess process_;
    QString window_;
};

class ClockOnTheDesktop : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "run through scripts/desktop-parts --compositor";
        QFile::remove(SettingsFile());
    }
};

TEST_F(ClockOnTheDesktop, StaysOffTheTaskbarAndThePager) {
    RunningClock clock;
    ASSERT_FALSE(clock.window().isEmpty());
    const QString states = Tool("xprop", {"-id", clock.window(), "_NET_WM_STATE"});
    EXPECT_TRUE(states.contains("_NET_WM_STATE_SKIP_TASKBAR")) << states.toStdString();
    EXPECT_TRUE(states.contains("_NET_WM_STATE_SKIP_PAGER")) << states.toStdString();
    // The name window lists and screen readers give it.
    EXPECT_EQ(Tool("xdotool", {"getwindowname", clock.window()}), "Тесмира");
}

TEST_F(ClockOnTheDesktop, MovesWithThePanelAndStoresThePositionOnlyAfterADrag) {
    {
        RunningClock clock;
        ASSERT_FALSE(clock.window().isEmpty());
        EXPECT_TRUE(clock.End());
        EXPECT_FALSE(QFile::exists(SettingsFile()));
    }

    RunningClock clock;
    ASSERT_FALSE(clock.window().isEmpty());
    const QPoint start = clock.Position();
    const QPoint grip = start + QPoint(190, 565); // on the panel, below the texts
    const QPoint by(73, 41);
    Tool("xdotool",
         {"mousemove", QString::number(grip.x()), QString::number(grip.y()), "mousedown", "1"});
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = grip + by * step / 4;
        Tool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(50);
    }
    Tool("xdotool", {"mouseup", "1"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.Position() == start + by; }, 3000))
        << "from " << start.x() << "," << start.y() << " to " << clock.Position().x() << ","
        << clock.Position().y();
    const QPoint end = clock.Position();
    ASSERT_TRUE(clock.End());

    QSettings stored(SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("Left").toString(), QString::number(end.x()));
    EXPECT_EQ(stored.value("Top").toString(), QString::number(end.y()));
    EXPECT_EQ(stored.allKeys().size(), 2);

    // The next start comes back there.
    RunningClock again;
    EXPECT_EQ(again.Position(), end);
}

QImage Capture() {
    const QString shot = qEnvironmentVariable("TESMIRA_PARTS_DIR") + "/screen.png";
    Tool("import", {"-window", "root", shot});
    return QImage(shot);
}

// Without seconds the clock sleeps from one minute to the next; the time must turn all the same.
TEST_F(ClockOnTheDesktop, TurnsTheMinuteOnTime) {
    // A zone whose minutes begin 15 s after the start: POSIX zones take offsets in seconds.
    const int ahead = static_cast<int>((45 - QDateTime::currentSecsSinceEpoch() % 60 + 60) % 60);
    RunningClock clock(QString("XYZ-0:00:%1").arg(ahead, 2, 10, QChar('0')));
    ASSERT_FALSE(clock.window().isEmpty());
    QTest::qWait(1000);
    const QRect time(clock.Position() + QPoint(121, 170), QSize(139, 42)); // hours and minutes
    const QImage before = Capture().copy(time);
    ASSERT_FALSE(before.isNull());
    const qint64 local = QDateTime::currentMSecsSinceEpoch() + ahead * 1000;
    QTest::qWait(static_cast<int>(60'000 - local % 60'000) + 2000);
    EXPECT_NE(Capture().copy(time), before);
}

// An opaque window of one colour over the whole screen, under the clock.
class Backdrop : public QWidget {
public:
    static constexpr QRgb kColour = 0xFF2E7D4F;
    Backdrop() {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(0, 0, 1024, 768);
        show();
        static_cast<void>(QTest::qWaitForWindowExposed(this));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(kColour)); }
};

TEST_F(ClockOnTheDesktop, ShowsTheDesktopThroughItsTransparentParts) {
    Backdrop backdrop;
    RunningClock clock;
    ASSERT_FALSE(clock.window().isEmpty());
    const QString shot = qEnvironmentVariable("TESMIRA_PARTS_DIR") + "/screen.png";
    const QPoint at = clock.Position();
    // On a busy machine the compositor may take a while to show the first frame.
    QImage screen;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            Tool("import", {"-window", "root", shot});
            screen = QImage(shot);
            return !screen.isNull() && screen.pixel(at + QPoint(190, 191)) != Backdrop::kColour;
        },
        15000));
    ASSERT_FALSE(screen.isNull());

    // The corners and the gap beside the panel are the backdrop; the dial and the panel are not.
    for (QPoint p : {QPoint(2, 2), QPoint(376, 2), QPoint(2, 655), QPoint(376, 655),
                     QPoint(10, 450), QPoint(368, 450)})
        EXPECT_EQ(screen.pixel(at + p), Backdrop::kColour) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(190, 191), QPoint(190, 450), QPoint(100, 120)})
        EXPECT_NE(screen.pixel(at + p), Backdrop::kColour) << p.x() << "," << p.y();
}

} // namespace
