// What the about window shows and opens for support. Each value may be set in the settings store;
// the defaults need no web site of our own: the link opens the bundled help page, and the mail
// link stays hidden until an address is set.
#pragma once

#include <string>

namespace tesmira {

class SettingsStore;

struct AboutSettings {
    std::string SupportWeb = "Help.htm"; // a web address, or a file of the program folder
    std::string SupportMail;             // empty: no mail link
    std::string Credits = "© 2026 Авторы «Тесмиры»";
};

// The defaults, overridden by the text values "SupportWeb", "SupportMail" and "Credits" of
// `store` (when there is one).
AboutSettings LoadAboutSettings(const SettingsStore* store);

} // namespace tesmira
