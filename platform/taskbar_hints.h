// Keeps a window off the taskbar and the pager (task switcher). Qt::Tool alone asks an X11 window
// manager for a utility window, which most of them leave off the taskbar, but it sets no
// _NET_WM_STATE; here the window states it itself.
#pragma once

class QWidget;

namespace tesmira {

// Adds _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER to the window's _NET_WM_STATE.
// Call while the window is not mapped (from its show event): a window manager reads the states
// when the window is mapped and drops them when it is withdrawn. Does nothing off X11.
void SkipTaskbarAndPager(QWidget* window);

} // namespace tesmira
