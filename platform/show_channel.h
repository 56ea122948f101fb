// The channel between two starts of the clock: the running one listens on it, a later one asks it
// to show itself. One line each way: "show", then the answer "shown". A plain Unix socket on POSIX
// systems, Qt's local socket (a named pipe) on Windows.
#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tesmira {

constexpr char kShowRequest[] = "show\n";
constexpr char kShowAnswer[] = "shown\n";

// The channel's name for `key`: a socket file in `runtimeFolder`, or on Windows a pipe name, which
// is global and so carries the user's name.
QString ShowChannelName(const QString& key, const QString& runtimeFolder);

// Calls `onShow` for every start of this user that asks over the channel.
class ShowListener {
public:
    explicit ShowListener(std::function<void()> onShow);
    ~ShowListener();
    ShowListener(const ShowListener&) = delete;
    ShowListener& operator=(const ShowListener&) = delete;

    // Listens at `name`, taking the place of a channel that nobody listens on any more; only for
    // the holder of the session's lock. Empty when it listens, else why not.
    QString listen(const QString& name);

private:
    struct Listening;

    std::function<void()> onShow_;
    std::unique_ptr<Listening> listening_;
};

// Asks the clock listening at `name` to show itself: nothing when nobody could be reached there,
// else whether it answered before `deadline`.
std::optional<bool> AskToShow(const QString& name, QDeadlineTimer deadline);

} // namespace tesmira
