// A window built on first use: the program starts without the windows a user may never open, and
// without what they would load (a file dialog watching its folder, their fonts and icons).
#pragma once

#include <functional>
#include <memory>

namespace tesmira {

template <typename Window> class OnFirstUse {
public:
    OnFirstUse() = default;
    explicit OnFirstUse(std::function<std::unique_ptr<Window>()> make) : make_(std::move(make)) {}

    Window& operator*() {
        if (!window_) {
            window_ = make_();
        }
        return *window_;
    }
    Window* operator->() { return &**this; }
    // The window if it was built, else null.
    Window* built() const { return window_.get(); }

private:
    std::function<std::unique_ptr<Window>()> make_;
    std::unique_ptr<Window> window_;
};

} // namespace tesmira
