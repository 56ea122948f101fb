// label-clock: the least a Qt Widgets program does to show the time each second, the anchor
// scripts/bench measures the clock against. One frameless, see-through label whose text is set
// by a one-second timer; nothing else. An argument gives the label's distance from the screen's
// left edge (0 by default), for a second one beside the first.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label;
    label.setWindowTitle(QStringLiteral("label-clock"));
    label.setWindowFlags(Qt::FramelessWindowHint);
    label.setAttribute(Qt::WA_TranslucentBackground);
    QFont font = label.font();
    font.setPixelSize(24);
    label.setFont(font);
    auto showTime = [&label] {
        label.setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    };
    showTime();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, showTime);
    timer.start(1000);
    label.move(argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0, 700);
    label.show();
    return app.exec();
}
