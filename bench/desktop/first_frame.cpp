// first-frame: how long a program takes from exec to its first frame on the X display, measured
// from outside so the program needs nothing for it.
//
//   first-frame NAME RUNS -- COMMAND [ARG...]
//
// Each run starts COMMAND and watches the root window for new top-level windows. Every new window
// is asked for its Expose events and gets a Damage object (the server reports any drawing into
// it). The window titled NAME is the one measured: its map, its first Expose (the server asks the
// program to draw) and the first drawing into it after that Expose (the program's first frame; a
// compositor shows it on its next repaint). The program is then ended with SIGTERM. Prints one
// line per run and the medians, in milliseconds since the fork.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Times {
    double map = 0;
    double expose = 0;
    double frame = 0;
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string windowName(xcb_connection_t* c, xcb_window_t w) {
    const auto cookie =
        xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply) {
        return {};
    }
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<size_t>(xcb_get_property_value_length(reply.get()))};
}

class Watcher {
public:
    Watcher() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) {
            throw "cannot open the display";
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!ext || !ext->present) {
            throw "the display has no Damage extension";
        }
        damageEvent_ = ext->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(
            c_, xcb_damage_query_version(c_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }
    ~Watcher() { xcb_disconnect(c_); }

    // One run: nothing when the window did not draw within the timeout.
    std::optional<Times> run(const std::string& name, char** command, double timeoutMs) {
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execvp(command[0], command);
            _exit(127);
        }
        std::optional<Times> result = watch(name, start, timeoutMs);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        forget();
        return result;
    }

private:
    std::optional<Times> watch(const std::string& name, Clock::time_point start, double timeoutMs) {
        Times t;
        xcb_window_t target = XCB_NONE;
        bool exposed = false;
        while (msSince(start) < timeoutMs) {
            xcb_generic_event_t* e = xcb_poll_for_event(c_);
            if (!e) {
                if (xcb_connection_has_error(c_)) {
                    return std::nullopt;
                }
                pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
                poll(&fd, 1, 50);
                continue;
            }
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(e, &std::free);
            const double now = msSince(start);
            const int type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (created->parent == root_) {
                    follow(created->window);
                }
            } else if (type == XCB_MAP_NOTIFY && target == XCB_NONE) {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (windowName(c_, mapped->window) == name) {
                    target = mapped->window;
                    t.map = now;
                }
            } else if (type == XCB_EXPOSE && target != XCB_NONE && !exposed) {
                if (reinterpret_cast<xcb_expose_event_t*>(e)->window == target) {
                    exposed = true;
                    t.expose = now;
                }
            } else if (type == damageEvent_ && exposed) {
                if (reinterpret_cast<xcb_damage_notify_event_t*>(e)->drawable == target) {
                    t.frame = now;
                    return t;
                }
            }
        }
        return std::nullopt;
    }

    void follow(xcb_window_t w) {
        const uint32_t mask = XCB_EVENT_MASK_EXPOSURE;
        xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
        const xcb_damage_damage_t damage = xcb_generate_id(c_);
        xcb_damage_create(c_, damage, w, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(c_);
        damages_.push_back(damage);
    }

    // The program's windows are gone with it; their Damage objects went with them.
    void forget() {
        damages_.clear();
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            free(e);
        }
    }

    xcb_connection_t* c_;
    xcb_window_t root_;
    int damageEvent_ = 0;
    std::vector<xcb_damage_damage_t> damages_;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        std::fprintf(stderr, "usage: first-frame NAME RUNS -- COMMAND [ARG...]\n");
        return 2;
    }
    const std::string name = argv[1];
    const int runs = std::atoi(argv[2]);
    try {
        Watcher watcher;
        std::vector<double> map, expose, frame;
        for (int i = 0; i < runs; ++i) {
            const std::optional<Times> t = watcher.run(name, argv + 4, 10'000);
            if (!t) {
                std::fprintf(stderr, "first-frame: run %d: no frame of \"%s\" within 10 s\n", i + 1,
                             name.c_str());
                return 1;
            }
            std::printf("run %2d: mapped %6.1f ms, exposed %6.1f ms, first frame %6.1f ms\n", i + 1,
                        t->map, t->expose, t->frame);
            map.push_back(t->map);
            expose.push_back(t->expose);
            frame.push_back(t->frame);
            usleep(300'000);
        }
        std::printf("median: mapped %.1f ms, exposed %.1f ms, first frame %.1f ms\n", median(map),
                    median(expose), median(frame));
    } catch (const char* message) {
        std::fprintf(stderr, "first-frame: %s\n", message);
        return 1;
    }
    return 0;
}
