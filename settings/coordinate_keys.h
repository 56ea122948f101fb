// The keyboard filter of the coordinate boxes: the marks ° and ' are part of a box's fixed shape
// and cannot be deleted with the keyboard, and only digits, spaces and the box's two direction
// letters can be typed. Pasted text is not filtered; CheckCoordinate catches what does not fit.
#pragma once

#include "settings/coordinate.h"

#include <string_view>

namespace tesmira {

// Key codes the filter tells apart; any other key is given by its character alone.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDelete = 46;

// A box at the moment a key goes down. Positions count UTF-16 units, as the edit box does.
struct CoordinateBoxState {
    std::string_view text; // UTF-8
    int selectionStart = 0;
    int selectionLength = 0; // 0: nothing selected
    int caret = 0;
};

enum class KeyVerdict {
    Pass,           // the key does what it always does
    SwallowKey,     // the key does nothing at all
    ClearCharacter, // the key is delivered without its character: it types nothing, while
                    // navigation (Home, End, up, down) and shortcuts (paste) still work
};

// The key-down handler of both boxes. keyCode: one of the codes above or 0; character: the
// character the key types, 0 for none.
KeyVerdict FilterCoordinateKey(CoordinateBox box, const CoordinateBoxState& state, int keyCode,
                               char32_t character);

} // namespace tesmira
