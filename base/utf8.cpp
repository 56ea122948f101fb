/*
 * Converts text between UTF-8 and UTF-16, and measures or cuts UTF-8 by its size in UTF-16 units.
 * The functions that read UTF-8 share one pattern: DecodeUtf8 takes the character at the front,
 * and the loop moves on by the length it returns. That length is at least 1 for non-empty text, so
 * the loops end whatever the bytes are. AppendUtf8 is the opposite step, which Utf16ToUtf8 calls
 * once per character.
 */
#include "base/utf8.h"

namespace tesmira {
namespace {

bool isHighSurrogate(char32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}

bool isLowSurrogate(char32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// UTF-16 units of a character.
std::size_t unitsOf(char32_t codePoint) {
    return codePoint >= 0x10000 ? 2 : 1;
}

} // namespace

DecodedChar DecodeUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // Leads 0xC0 and 0xC1 could only begin overlong forms of ASCII, and leads above 0xF4 only
    // values past U+10FFFF; they are refused below together with stray continuation bytes.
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
        return {kReplacementCharacter, 1};
    }
    if (text.size() < length) {
        return {kReplacementCharacter, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            // Only the lead is consumed, so the byte that broke the sequence is decoded afresh: E2
            // 41 42 gives U+FFFD, then "AB".
            return {kReplacementCharacter, 1};
        }
        // Each continuation byte adds six bits: for E2 82 AC, cp goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (cp < minimum || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        return {kReplacementCharacter, 1};
    }
    return {cp, length};
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any input: no sequence yields more units than it has bytes.
    units.reserve(text.size());
    while (!text.empty()) {
        const DecodedChar c = DecodeUtf8(text);
        text.remove_prefix(c.length);
        if (c.codePoint < 0x10000) {
            units.push_back(static_cast<char16_t>(c.codePoint));
        } else {
            // U+1F600 leaves v = 0xF600, which splits into 0xD83D and 0xDE00.
            const char32_t v = c.codePoint - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return units;
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // A high surrogate without a low one after it is replaced alone; the next unit is then
        // examined on its own.
        if (isHighSurrogate(unit) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            const char32_t low = units[++i];
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            AppendUtf8(out, kReplacementCharacter);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    while (!utf8.empty()) {
        const DecodedChar c = DecodeUtf8(utf8);
        units += unitsOf(c.codePoint);
        utf8.remove_prefix(c.length);
    }
    return units;
}

std::string CutToUtf16Units(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t end = 0;
    while (end < utf8.size()) {
        const DecodedChar c = DecodeUtf8(utf8.substr(end));
        // Checked before adding, so a two-unit character that would pass the limit is left out
        // whole.
        if (units + unitsOf(c.codePoint) > maxUnits) {
            break;
        }
        units += unitsOf(c.codePoint);
        end += c.length;
    }
    // Malformed bytes inside the prefix are copied unchanged, though each was counted as one unit.
    return std::string(utf8.substr(0, end));
}

} // namespace tesmira
