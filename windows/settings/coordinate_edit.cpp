/*
 * Drops the full selection a line edit may make on gaining the focus, and leaves partial
 * selections alone.
 */
#include "windows/settings/coordinate_edit.h"

namespace tesmira {

void CoordinateEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (hasSelectedText() && selectedText() == text()) {
        setCursorPosition(0);
    }
}

} // namespace tesmira
