#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace tesmira {
namespace {

constexpr char kShow[] = "show\n";
constexpr char kShown[] = "shown\n";
// How long a later start waits for the first one, which may itself still be starting.
constexpr int kWaitMs = 10000;

QString RuntimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder;
}

// A Unix socket is a file in the runtime folder; a Windows pipe name is global, so it carries the
// user's name instead.
QString SocketName(const QString& key) {
#ifdef Q_OS_WIN
    return key + QLatin1Char('-') + qEnvironmentVariable("USERNAME");
#else
    return RuntimeFolder() + QLatin1Char('/') + key + QStringLiteral(".socket");
#endif
}

} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent), socketName_(SocketName(key)),
      lock_(RuntimeFolder() + QLatin1Char('/') + key + QStringLiteral(".lock")) {
    // Held for the whole run: never stale by its age, only once its process is gone.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { answer(socket); });
        }
    });
}

bool SingleInstance::claim() {
    // A runtime folder the lock cannot be made in never keeps the clock from starting.
    if (!lock_.tryLock(0)) {
        return lock_.error() != QLockFile::LockFailedError;
    }
    // With the lock held, a socket file can only be left over from a clock that was killed.
    QLocalServer::removeServer(socketName_);
    // Nor does a socket that cannot be made: the clock runs, only a later start cannot reach it.
    if (!server_.listen(socketName_)) {
        qWarning("tesmira: later starts cannot reach this clock: %s",
                 qPrintable(server_.errorString()));
    }
    return true;
}

void SingleInstance::answer(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        return;
    }
    if (socket->readLine() == kShow) {
        emit showRequested();
        socket->write(kShown);
        socket->flush();
    }
    socket->disconnectFromServer();
}

bool SingleInstance::showRunning() {
    QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketName_);
        if (socket.waitForConnected(1000)) {
            socket.write(kShow);
            while (!socket.canReadLine() && socket.waitForReadyRead(deadline.remainingTime())) {
            }
            return socket.readLine() == kShown;
        }
        // The first clock holds the lock but does not listen yet.
        QThread::msleep(100);
    }
    return false;
}

} // namespace tesmira
