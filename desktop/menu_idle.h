// The popup menu closes by itself after five consecutive seconds without the pointer on any of
// its items. The count starts at the menu's first paint and restarts on every move over an item.
#pragma once

#include <cstdint>

namespace tesmira {

class MenuIdle {
public:
    // Seconds counted down after the start or a hover; the menu closes when the count goes below
    // zero, so five idle seconds in all.
    static constexpr std::int32_t kIdleStart = 4;

    // Just before the menu opens.
    void opening() { justOpened_ = true; }
    // The menu was painted. True on the first paint since it opened: the one-second timer starts.
    bool painted();
    // The pointer moved over an item, the separator included.
    void hovered() { ticks_ = kIdleStart; }
    // One second of the timer. True when the menu must close now (the timer then stops).
    bool second(bool pointerOnItem);

    // The seconds left.
    std::int32_t ticks() const { return ticks_; }

private:
    bool justOpened_ = false;
    std::int32_t ticks_ = 0;
};

} // namespace tesmira
