/*
 * Judges one key press in a coordinate box against the box's text, selection and caret. The text
 * arrives as UTF-8 but positions count UTF-16 units, so it is converted first and each position is
 * clamped to it. Tests run in a fixed order: arrows, Backspace and Delete, keys without a
 * character, then typed characters.
 */
#include "settings/coordinate_keys.h"

#include "base/utf8.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tesmira {
namespace {

// Both marks are single UTF-16 units, so one unit decides and no half of a surrogate pair can
// match.
bool isMark(char16_t c) {
    return c == u'\u00B0' || c == u'\'';
}

// Positions from the edit box are trusted only as far as the text reaches.
int clampToText(int64_t position, const std::u16string& text) {
    return static_cast<int>(std::clamp<int64_t>(position, 0, static_cast<int64_t>(text.size())));
}

bool selectionHasMark(const CoordinateBoxState& state, const std::u16string& text) {
    const int begin = clampToText(state.selectionStart, text);
    // Adding in 64 bits keeps a large start plus length from overflowing before the clamp.
    const int end = clampToText(int64_t{state.selectionStart} + state.selectionLength, text);
    return std::any_of(text.begin() + begin, text.begin() + std::max(begin, end), isMark);
}

bool isTypable(CoordinateBox box, char32_t c) {
    if (c == U' ' || (c >= U'0' && c <= U'9')) {
        return true;
    }
    if (box == CoordinateBox::Longitude) {
        // These are Cyrillic letters; a Latin B that looks the same does not match.
        return c == U'В' || c == U'З' || c == U'в' || c == U'з';
    }
    return c == U'С' || c == U'Ю' || c == U'с' || c == U'ю';
}

} // namespace

KeyVerdict FilterCoordinateKey(CoordinateBox box, const CoordinateBoxState& state, int keyCode,
                               char32_t character) {
    // Code 39 is also the character ', so arrows are told by keyCode alone.
    if (keyCode == kKeyLeft || keyCode == kKeyRight) {
        return KeyVerdict::Pass;
    }
    const std::u16string text = Utf8ToUtf16(state.text);
    const bool selected = state.selectionLength > 0;
    if (keyCode == kKeyBackspace || character == 8) {
        if (selected) {
            return selectionHasMark(state, text) ? KeyVerdict::SwallowKey : KeyVerdict::Pass;
        }
        const int caret = clampToText(state.caret, text);
        // In 55°45' with the caret at 3, text[2] is °, so Backspace is swallowed.
        return caret > 0 && isMark(text[caret - 1]) ? KeyVerdict::SwallowKey : KeyVerdict::Pass;
    }
    if (keyCode == kKeyDelete) {
        if (selected) {
            return selectionHasMark(state, text) ? KeyVerdict::SwallowKey : KeyVerdict::Pass;
        }
        const int caret = clampToText(state.caret, text);
        // Clamping may return the text's size, which is a valid caret but not an index.
        return caret < static_cast<int>(text.size()) && isMark(text[caret]) ? KeyVerdict::SwallowKey
                                                                            : KeyVerdict::Pass;
    }
    if (character == 0) {
        return KeyVerdict::Pass;
    }
    const bool digitOrSpace = character == U' ' || (character >= U'0' && character <= U'9');
    if (digitOrSpace && selected && selectionHasMark(state, text)) {
        return KeyVerdict::ClearCharacter;
    }
    return isTypable(box, character) ? KeyVerdict::Pass : KeyVerdict::ClearCharacter;
}

} // namespace tesmira
