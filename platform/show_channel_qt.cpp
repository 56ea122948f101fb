/*
 * Carries the show request over Qt's local sockets. The listening side works from signals and so
 * needs a running event loop, while the asking side blocks until it has a line or its time is up.
 * A connection serves one line and is then closed. Accepted sockets are children of the server and
 * end with it.
 */
#include "platform/show_channel.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>

namespace tesmira {

// A pipe name is global: it carries the user's name instead of a folder.
QString ShowChannelName(const QString& key, const QString&) {
    return key + QLatin1Char('-') + qEnvironmentVariable("USERNAME");
}

struct ShowListener::Listening {
    QLocalServer server;
};

ShowListener::ShowListener(std::function<void()> onShow) : onShow_(std::move(onShow)) {}

ShowListener::~ShowListener() = default;

QString ShowListener::listen(const QString& name) {
    auto listening = std::make_unique<Listening>();
    QLocalServer& server = listening->server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(name);
    if (!server.listen(name)) {
        return server.errorString();
    }
    // The server lives on the heap inside Listening, so this reference stays good after the move
    // into listening_.
    QObject::connect(&server, &QLocalServer::newConnection, &server, [this, &server] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // Part of a line stays buffered until the next readyRead.
                if (!socket->canReadLine()) {
                    return;
                }
                if (socket->readLine() == kShowRequest) {
                    onShow_();
                    socket->write(kShowAnswer);
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
    listening_ = std::move(listening);
    return {};
}

std::optional<bool> AskToShow(const QString& name, QDeadlineTimer deadline) {
    QLocalSocket socket;
    socket.connectToServer(name);
    // With 5000 ms left, connecting gets 1000; with 300 left, it gets 300.
    if (!socket.waitForConnected(int(std::min<qint64>(1000, deadline.remainingTime())))) {
        return std::nullopt;
    }
    socket.write(kShowRequest);
    while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    // After a timeout or a lost connection there is no complete line to read, and the result is
    // false.
    return socket.readLine() == kShowAnswer;
}

} // namespace tesmira
