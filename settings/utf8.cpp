/*
 * Decodes UTF-8 one character at a time and re-encodes it as UTF-16. The conversion loop drops the
 * length each decoding reports, which is at least 1 for non-empty text, so the loop ends even on
 * malformed bytes.
 */
#include "settings/utf8.h"

namespace tesmira {

DecodedChar DecodeUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2. Stray continuation
    // bytes fall to the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return {ReplacementCharacter, 1};
    }
    if (text.size() < length) {
        // Taking one byte lets decoding resume at the next: a lone E2 82 gives two U+FFFD.
        return {ReplacementCharacter, 1};
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {ReplacementCharacter, 1};
        }
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (cp < minimum || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        return {ReplacementCharacter, 1};
    }
    return {cp, length};
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string units;
    // No sequence yields more units than it has bytes, so this reserve suffices.
    units.reserve(text.size());
    while (!text.empty()) {
        const DecodedChar c = DecodeUtf8(text);
        text.remove_prefix(c.length);
        if (c.codePoint < 0x10000) {
            units.push_back(static_cast<char16_t>(c.codePoint));
        } else {
            // U+1F600 leaves v = 0xF600, giving D83D and DE00.
            const char32_t v = c.codePoint - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return units;
}

} // namespace tesmira
