/*
 * Adds two hints to an X11 window's state list by reading the property, appending what is missing
 * and writing the whole list back. Without TESMIRA_X11 the call does nothing, and it returns early
 * when Qt runs on another platform.
 */
#include "platform/taskbar_hints.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef TESMIRA_X11
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace tesmira {

#ifdef TESMIRA_X11
namespace {

// xcb allocates its replies with malloc, so they are released with free, not delete.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Asks the server for the atom and waits for the answer, creating the atom if it does not exist
// yet; a failed request gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace
#endif

void SkipTaskbarAndPager(QWidget* window) {
#ifdef TESMIRA_X11
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        return;
    }
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t wanted[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 atom(c, "_NET_WM_STATE_SKIP_PAGER")};

    // Keep the states already there (Qt merges its own with them when it maps the window).
    std::vector<xcb_atom_t> states;
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 1024),
                               nullptr),
        &std::free);
    // A window without the property answers with another type and format, and the list then starts
    // empty.
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        // The length is in bytes and an atom takes four: 12 bytes are 3 atoms.
        states.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (xcb_atom_t a : wanted) {
        if (a != XCB_ATOM_NONE && std::find(states.begin(), states.end(), a) == states.end()) {
            states.push_back(a);
        }
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    // The change has no reply to wait for, so without a flush it could stay in xcb's output
    // buffer.
    xcb_flush(c);
#else
    Q_UNUSED(window);
#endif
}

} // namespace tesmira
