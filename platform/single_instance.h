// One clock per user session. The first start holds a lock file in the runtime folder and listens
// on the show channel; a later start asks it over that channel to show itself and ends. A lock or
// a socket left behind by a clock that was killed does not block the next start.
#pragma once

#include "platform/show_channel.h"

#include <QLockFile>
#include <QObject>
#include <QString>

namespace tesmira {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Names the lock and the channel after `key`, for this user.
    explicit SingleInstance(const QString& key = QStringLiteral("tesmira"),
                            QObject* parent = nullptr);

    // True when this is the only clock of the session (or the lock cannot be made at all): from
    // now on it answers later starts, if its channel could be made.
    bool claim();
    // Asks the clock that holds the session to show itself; true once it has answered.
    bool showRunning();

signals:
    // A later start asked for the clock.
    void showRequested();

private:
    QString channelName_;
    QLockFile lock_;
    ShowListener listener_;
};

} // namespace tesmira
