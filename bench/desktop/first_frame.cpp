// first-frame: how long programs take from exec to their first frame on the X display, measured
// from outside so the programs need nothing for it.
//
//   first-frame RUNS -- LABEL NAME COMMAND [ARG...] [-- LABEL NAME COMMAND [ARG...]]...
//
// Each run starts COMMAND and watches the root window for new top-level windows. Every new window
// is asked for its Expose events and gets a Damage object (the server reports any drawing into
// it). The window titled NAME is the one measured: its map, its first Expose (the server asks the
// program to draw) and the first drawing into it after that Expose (the program's first frame; a
// compositor shows it on its next repaint). The program is then ended with SIGTERM. The programs
// take turns, so that a change in the machine's load reaches each of them alike. A run in which
// nothing is seen within 10 s (on a busy machine the watcher may ask for the Expose events too
// late) is named on stderr and repeated. Prints one line per run and each program's medians, in
// milliseconds since the fork.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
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

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The title in UTF-8 (_NET_WM_NAME): WM_NAME holds a title outside Latin-1 in another encoding.
std::string windowName(xcb_connection_t* c, xcb_window_t w) {
    static const xcb_atom_t netWmName = atomNamed(c, "_NET_WM_NAME");
    const auto cookie = xcb_get_property(c, 0, w, netWmName, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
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

    // One run: frame is 0 when the window did not draw within the timeout, map and expose are 0
    // when those did not come either.
    Times run(const std::string& name, char** command, double timeoutMs) {
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execvp(command[0], command);
            _exit(127);
        }
        const Times result = watch(name, start, timeoutMs);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        forget();
        return result;
    }

private:
    Times watch(const std::string& name, Clock::time_point start, double timeoutMs) {
        Times t;
        xcb_window_t target = XCB_NONE;
        bool exposed = false;
        while (msSince(start) < timeoutMs) {
            xcb_generic_event_t* e = xcb_poll_for_event(c_);
            if (!e) {
                if (xcb_connection_has_error(c_)) {
                    throw "lost the display";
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
        return t;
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

struct Program {
    std::string label;
    std::string name;
    std::vector<char*> command; // ends with a null pointer, for execvp
    std::vector<double> map, expose, frame;
    int misses = 0;
};

// The programs after RUNS "--": each "--" starts one; nothing when one lacks its command.
std::vector<Program> programs(int argc, char** argv) {
    std::vector<Program> list;
    int i = 3;
    while (i < argc) {
        if (std::strcmp(argv[i - 1], "--") != 0 || i + 2 >= argc) {
            return {};
        }
        Program p{argv[i], argv[i + 1], {}, {}, {}, {}, 0};
        for (i += 2; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
            p.command.push_back(argv[i]);
        }
        p.command.push_back(nullptr);
        list.push_back(std::move(p));
        ++i;
    }
    return list;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Program> list = argc >= 6 && std::strcmp(argv[2], "--") == 0
                                    ? programs(argc, argv)
                                    : std::vector<Program>{};
    if (list.empty()) {
        std::fprintf(stderr, "usage: first-frame RUNS -- LABEL NAME COMMAND [ARG...] "
                             "[-- LABEL NAME COMMAND [ARG...]]...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    try {
        Watcher watcher;
        for (int i = 0; i < runs; ++i) {
            for (Program& p : list) {
                Times t;
                while ((t = watcher.run(p.name, p.command.data(), 10'000)).frame == 0) {
                    std::fprintf(stderr, "first-frame: %s, run %d: %s; repeated\n", p.label.c_str(),
                                 i + 1,
                                 t.map == 0      ? "no window mapped within 10 s"
                                 : t.expose == 0 ? "mapped, but no Expose seen"
                                                 : "exposed, but no drawing within 10 s");
                    if (++p.misses > runs) {
                        return 1;
                    }
                }
                std::printf(
                    "run %2d %-12s mapped %6.1f ms, exposed %6.1f ms, first frame %6.1f ms\n",
                    i + 1, p.label.c_str(), t.map, t.expose, t.frame);
                p.map.push_back(t.map);
                p.expose.push_back(t.expose);
                p.frame.push_back(t.frame);
                usleep(300'000);
            }
        }
        for (const Program& p : list) {
            std::printf("median %s: mapped %.1f ms, exposed %.1f ms, first frame %.1f ms\n",
                        p.label.c_str(), median(p.map), median(p.expose), median(p.frame));
        }
    } catch (const char* message) {
        std::fprintf(stderr, "first-frame: %s\n", message);
        return 1;
    }
    return 0;
}
