// Stands in for systemd-logind on a private system bus: answers PowerOff(interactive) by
// appending "PowerOff true" or "PowerOff false" to the file named by its argument.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>

class Manager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    explicit Manager(const QString& log) : log_(log) {}

public slots:
    void PowerOff(bool interactive) {
        QFile file(log_);
        if (file.open(QIODevice::Append))
            file.write(interactive ? "PowerOff true\n" : "PowerOff false\n");
    }

private:
    QString log_;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    Manager manager(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.registerObject("/org/freedesktop/login1", &manager, QDBusConnection::ExportAllSlots) ||
        !bus.registerService("org.freedesktop.login1"))
        return 1;
    return app.exec();
}

#include "stand_in_logind.moc"
