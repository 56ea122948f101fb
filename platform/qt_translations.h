// Qt's own texts (file dialogs, the context menus of edit boxes) in the interface's language.
#pragma once

namespace tesmira {

// Loads Qt's Russian translations into the running application; false when none were found (the
// texts stay English).
bool LoadQtTranslations();

} // namespace tesmira
