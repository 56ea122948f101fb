// The colours of the program's dark windows.
#pragma once

#include <QPalette>

namespace tesmira {

// Light text on the dark window, light boxes with dark text for what the user fills in.
QPalette DarkWindowPalette();

} // namespace tesmira
