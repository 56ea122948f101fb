#include "platform/single_instance.h"

#include <QDir>
#include <QStandardPaths>
#include <QThread>

namespace tesmira {
namespace {

// How long a later start waits for the first one, which may itself still be starting.
constexpr int kWaitMs = 10000;

QString RuntimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder;
}

} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent), channelName_(ShowChannelName(key, RuntimeFolder())),
      lock_(RuntimeFolder() + QLatin1Char('/') + key + QStringLiteral(".lock")),
      listener_([this] { emit showRequested(); }) {
    // Held for the whole run: never stale by its age, only once its process is gone.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::claim() {
    // A runtime folder the lock cannot be made in never keeps the clock from starting.
    if (!lock_.tryLock(0)) {
        return lock_.error() != QLockFile::LockFailedError;
    }
    // Nor does a channel that cannot be made: the clock runs, only a later start cannot reach it.
    if (const QString why = listener_.listen(channelName_); !why.isEmpty()) {
        qWarning("tesmira: later starts cannot reach this clock: %s", qPrintable(why));
    }
    return true;
}

bool SingleInstance::showRunning() {
    const QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired()) {
        if (const std::optional<bool> shown = AskToShow(channelName_, deadline)) {
            return *shown;
        }
        // The first clock holds the lock but does not listen yet.
        QThread::msleep(100);
    }
    return false;
}

} // namespace tesmira
