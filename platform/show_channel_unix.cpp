/*
 * Carries the show request over a Unix socket file. listen binds the file, and Listening then
 * accepts connections from the event loop and hands each to a Caller, which reads a line, answers
 * it and deletes itself. AskToShow is the blocking counterpart. Both ends check that the other
 * runs as the same user. Listening and the callers hold onShow_ by reference, which works because
 * ShowListener declares it before listening_ and so destroys it later.
 */
#include "platform/show_channel.h"

#include <QFile>
#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tesmira {
namespace {

// Longer than either line: a peer that sends more without a line end is not this program.
constexpr qsizetype kLongestLine = 16;

// Sole owner of a descriptor, with -1 for none. A move leaves -1 behind, so the descriptor is
// closed once.
class SocketFd {
public:
    explicit SocketFd(int fd) : fd_(fd) {}
    SocketFd(SocketFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    SocketFd& operator=(SocketFd&&) = delete;
    ~SocketFd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// Never inherited by the programs the tasks start, never blocking the event loop.
SocketFd NewSocket() {
    return SocketFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

// The socket file's address; nothing when its path does not fit.
std::optional<sockaddr_un> SocketAddress(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte must stay free for the end zero, which the zeroed address supplies: where sun_path
    // has 108 bytes, as on Linux, a path may have 107.
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path)) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.constData(), path.size());
    return address;
}

bool Connect(const SocketFd& socket, const sockaddr_un& address) {
    return ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
           0;
}

bool Bind(const SocketFd& socket, const sockaddr_un& address) {
    return ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// The other end runs as this user. Only the socket's folder and mode keep others out otherwise.
bool PeerIsThisUser(const SocketFd& socket) {
#ifdef __linux__
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(socket.get(), &uid, &gid) == 0 && uid == ::getuid();
#endif
}

// A refused connection: the socket file was left by a clock that was killed.
bool NobodyListensAt(const sockaddr_un& address) {
    const SocketFd probe = NewSocket();
    // errno is read before the probe's destructor closes its socket, which could change it. Any
    // other error, such as EAGAIN from a full queue, does not prove the file abandoned.
    return probe && !Connect(probe, address) && errno == ECONNREFUSED;
}

QString SystemError(const char* call) {
    return QString::fromLatin1(call) + QStringLiteral(": ") + qt_error_string(errno);
}

// A later start that connected: its line is read as it comes, then answered, and it is let go.
class Caller : public QObject {
public:
    Caller(SocketFd socket, const std::function<void()>& onShow, QObject* parent)
        : QObject(parent), socket_(std::move(socket)),
          notifier_(socket_.get(), QSocketNotifier::Read), onShow_(onShow) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { read(); });
    }

private:
    void read() {
        char chunk[kLongestLine];
        const ssize_t got = ::recv(socket_.get(), chunk, sizeof chunk, 0);
        // Nothing to take yet: the notifier stays on and calls again.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            return;
        }
        // Zero means the caller hung up; that and real errors go straight to the end below.
        if (got > 0) {
            line_.append(chunk, got);
            // A line may come in pieces: "sh" waits for more, and "ow\n" completes it. Without a
            // line end, 16 bytes still wait and 17 end the call.
            if (!line_.contains('\n') && line_.size() <= kLongestLine) {
                return;
            }
            if (line_ == kShowRequest) {
                onShow_();
                ::send(socket_.get(), kShowAnswer, sizeof kShowAnswer - 1, MSG_NOSIGNAL);
            }
        }
        // This runs inside a signal of notifier_, which a direct delete would destroy under it.
        // Switching it off first keeps it from firing again before the deletion.
        notifier_.setEnabled(false);
        deleteLater();
    }

    // Declared before notifier_, which takes its descriptor from here and is destroyed first, so
    // that watching ends before the descriptor closes.
    SocketFd socket_;
    QSocketNotifier notifier_;
    const std::function<void()>& onShow_;
    QByteArray line_;
};

} // namespace

QString ShowChannelName(const QString& key, const QString& runtimeFolder) {
    return runtimeFolder + QLatin1Char('/') + key + QStringLiteral(".socket");
}

struct ShowListener::Listening {
    // The plain name socket is the parameter, already moved from when the notifier is built;
    // this->socket is the member that holds the descriptor.
    Listening(QByteArray path, SocketFd socket, const std::function<void()>& onShow)
        : path(std::move(path)), socket(std::move(socket)),
          notifier(this->socket.get(), QSocketNotifier::Read) {
        QObject::connect(&notifier, &QSocketNotifier::activated, &callers,
                         [this, &onShow] { accept(onShow); });
    }
    // Runs before the members are destroyed, so the file's name is gone before its socket closes.
    ~Listening() { ::unlink(path.constData()); }

    void accept(const std::function<void()>& onShow) {
        // Goes on until no connection is waiting; the non-blocking accept4 then fails with EAGAIN
        // and the loop ends. An interrupted call or an aborted connection does not stop the others
        // from being taken.
        for (;;) {
            SocketFd caller(
                ::accept4(socket.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (!caller) {
                if (errno == EINTR || errno == ECONNABORTED) {
                    continue;
                }
                return;
            }
            // A caller of another user is closed without an answer when caller goes out of scope.
            if (PeerIsThisUser(caller)) {
                new Caller(std::move(caller), onShow, &callers);
            }
        }
    }

    QByteArray path;
    SocketFd socket;
    QSocketNotifier notifier;
    // Parent of the callers still being read, so that they end with the listener.
    QObject callers;
};

ShowListener::ShowListener(std::function<void()> onShow) : onShow_(std::move(onShow)) {}

ShowListener::~ShowListener() = default;

QString ShowListener::listen(const QString& name) {
    const std::optional<sockaddr_un> address = SocketAddress(name);
    if (!address) {
        return QStringLiteral("the socket's path is too long: ") + name;
    }
    SocketFd socket = NewSocket();
    if (!socket) {
        return SystemError("socket");
    }
    if (!Bind(socket, *address)) {
        if (errno != EADDRINUSE) {
            return SystemError("bind");
        }
        // The name is taken, by a living listener or by a leftover file. The file is removed in
        // the second case alone, and bind gets one more try. The session's lock is what keeps
        // another start from stepping in between.
        if (!NobodyListensAt(*address) || ::unlink(address->sun_path) != 0) {
            return QStringLiteral("something else is at ") + name;
        }
        if (!Bind(socket, *address)) {
            return SystemError("bind");
        }
    }
    // Nobody can connect before it listens, and from then on only this user.
    const bool listens = ::chmod(address->sun_path, S_IRUSR | S_IWUSR) == 0 &&
                         ::listen(socket.get(), SOMAXCONN) == 0;
    if (!listens) {
        // Put into words before unlink, which may overwrite errno.
        const QString why = SystemError("listen");
        ::unlink(address->sun_path);
        return why;
    }
    // From here on Listening removes the file; the failures above have to do it themselves.
    listening_ =
        std::make_unique<Listening>(QByteArray(address->sun_path), std::move(socket), onShow_);
    return {};
}

std::optional<bool> AskToShow(const QString& name, QDeadlineTimer deadline) {
    const std::optional<sockaddr_un> address = SocketAddress(name);
    const SocketFd socket = NewSocket();
    if (!address || !socket || !Connect(socket, *address)) {
        return std::nullopt;
    }
    // Five bytes, without the end zero of the array.
    constexpr ssize_t kRequestSize = sizeof kShowRequest - 1;
    // Somebody has been reached by now, so a failure from here on is false and no longer the empty
    // result.
    if (!PeerIsThisUser(socket) ||
        ::send(socket.get(), kShowRequest, kRequestSize, MSG_NOSIGNAL) != kRequestSize) {
        return false;
    }
    // Polled, so that a clock that hangs cannot hang this start too.
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= kLongestLine) {
        pollfd readable{socket.get(), POLLIN, 0};
        // The time left is computed anew in each round, so an answer that trickles in cannot
        // stretch the wait beyond the deadline.
        const int ready = ::poll(&readable, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        char chunk[kLongestLine];
        // When poll times out, got is 0, the same as for a closed connection, and the result is
        // false.
        const ssize_t got = ready > 0 ? ::recv(socket.get(), chunk, sizeof chunk, 0) : 0;
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        answer.append(chunk, got);
    }
    return answer == kShowAnswer;
}

} // namespace tesmira
