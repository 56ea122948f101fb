// One clock per session over a real socket in the test's runtime folder: a later start shows the
// first; what a killed clock left behind is taken over; a socket that cannot be made does not stop
// the start; a hung or absent clock does not hang a later start; strangers get no answer.
#include "platform/show_channel.h"
#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

QString SocketPath(const QString& key) {
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + '/' + key + ".socket";
}

sockaddr_un Address(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, QFile::encodeName(path).constData());
    return address;
}

// A socket listening at `path` that nobody ever accepts on.
int ListeningSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = Address(path);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(fd, 1), 0);
    return fd;
}

int ConnectedSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = Address(path);
    EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return fd;
}

// A later start of the clock called `key`, on its own thread while this one runs the first:
// true when it did not get the session and the first answered it.
bool LaterStartShown(const QString& key) {
    std::future<bool> shown = std::async(std::launch::async, [key] {
        SingleInstance later(key);
        return !later.claim() && later.showRunning();
    });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shown.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        20000));
    return shown.get();
}

TEST(SingleInstance, ALaterStartShowsTheFirst) {
    const QString path = SocketPath("twice");
    {
        SingleInstance first("twice");
        int requests = 0;
        QObject::connect(&first, &SingleInstance::showRequested, [&] { ++requests; });
        ASSERT_TRUE(first.claim());

        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0600);

        EXPECT_TRUE(LaterStartShown("twice"));
        EXPECT_TRUE(LaterStartShown("twice"));
        EXPECT_EQ(requests, 2);
    }
    EXPECT_FALSE(QFile::exists(path)) << "left behind by a clock that ended";
}

TEST(SingleInstance, TakesThePlaceOfWhatAKilledClockLeft) {
    const struct {
        const char* left;
        std::function<void(const QString&)> leave;
    } cases[] = {
        {"a socket nobody listens on", [](const QString& path) { ::close(ListeningSocket(path)); }},
        {"a plain file", [](const QString& path) { QFile(path).open(QIODevice::WriteOnly); }},
    };
    for (const auto& c : cases) {
        const QString key = QString::fromLatin1(c.left).replace(' ', '-');
        c.leave(SocketPath(key));
        ASSERT_TRUE(QFile::exists(SocketPath(key))) << c.left;
        SingleInstance first(key);
        ASSERT_TRUE(first.claim()) << c.left;
        EXPECT_TRUE(LaterStartShown(key)) << c.left;
    }
}

TEST(SingleInstance, StartsWhenItsSocketCannotBeMade) {
    const QString inTheWay = SocketPath("in-the-way");
    ASSERT_TRUE(QDir().mkpath(inTheWay + "/a file"));
    const int listening = ListeningSocket(SocketPath("listened-on"));
    for (const QString& key : {QString("in-the-way"), QString("listened-on"), QString(120, 'k')}) {
        SingleInstance first(key);
        EXPECT_TRUE(first.claim()) << key.toStdString();
    }
    // Nor is anything taken away from whoever is there.
    EXPECT_TRUE(QFile::exists(inTheWay + "/a file"));
    ::close(ConnectedSocket(SocketPath("listened-on")));
    const int accepted = ::accept(listening, nullptr, nullptr);
    EXPECT_GE(accepted, 0);
    ::close(accepted);
    ::close(listening);
}

// A later start gives up on a clock that cannot be reached or does not answer.
TEST(ShowChannel, ALaterStartIsNotHeldUp) {
    ::close(ListeningSocket(SocketPath("nobody")));
    const int hung = ListeningSocket(SocketPath("hung"));
    const struct {
        const char* key;
        std::optional<bool> answer;
    } cases[] = {
        {"absent", std::nullopt},
        {"nobody", std::nullopt},
        {"hung", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AskToShow(SocketPath(c.key), QDeadlineTimer(300)), c.answer) << c.key;
    }
    ::close(hung);
}

TEST(ShowChannel, ACallerWithoutTheRequestIsLetGoUnanswered) {
    SingleInstance first("strangers");
    int requests = 0;
    QObject::connect(&first, &SingleInstance::showRequested, [&] { ++requests; });
    ASSERT_TRUE(first.claim());

    const struct {
        QByteArray sent;
        bool thenEnds;
    } callers[] = {{"hide\n", false}, {QByteArray(40, 's'), false}, {"show", true}};
    for (const auto& c : callers) {
        const int caller = ConnectedSocket(SocketPath("strangers"));
        ASSERT_EQ(::send(caller, c.sent.constData(), c.sent.size(), 0), c.sent.size());
        if (c.thenEnds) {
            ::shutdown(caller, SHUT_WR);
        }
        char answer[8];
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return ::recv(caller, answer, sizeof answer, MSG_DONTWAIT) == 0;
        })) << c.sent.constData();
        ::close(caller);
    }
    // One that says nothing does not keep the next start from being answered.
    const int silent = ConnectedSocket(SocketPath("strangers"));
    EXPECT_TRUE(LaterStartShown("strangers"));
    EXPECT_EQ(requests, 1);
    ::close(silent);
}

} // namespace
} // namespace tesmira
