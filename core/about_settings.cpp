/*
 * Starts from the default about texts and replaces those the store holds.
 */
#include "core/about_settings.h"

#include "core/settings_store.h"

namespace tesmira {
namespace {

void readText(const SettingsStore& store, const char* name, std::string& field) {
    const auto value = store.Read(name);
    // A missing or numeric value keeps the default; an empty text replaces it.
    if (value && value->kind == StoredValue::Kind::Text) {
        field = value->text;
    }
}

} // namespace

AboutSettings LoadAboutSettings(const SettingsStore* store) {
    AboutSettings s;
    if (store != nullptr && store->Exists()) {
        readText(*store, "SupportWeb", s.SupportWeb);
        readText(*store, "SupportMail", s.SupportMail);
        readText(*store, "Credits", s.Credits);
    }
    return s;
}

} // namespace tesmira
