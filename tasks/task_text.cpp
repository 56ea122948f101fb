#include "tasks/task_text.h"

#include <algorithm>

namespace tesmira {

namespace {

constexpr char32_t Replacement = 0xFFFD;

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

bool IsHigh(char32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLow(char32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Decodes one code point from the front of `in` and advances it; a malformed sequence
// (overlong, surrogate, beyond U+10FFFF, cut short) yields U+FFFD for its first byte.
char32_t NextCodePoint(std::string_view& in) {
    const auto b0 = static_cast<unsigned char>(in[0]);
    int length = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if (b0 < 0x80) {
        in.remove_prefix(1);
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2, cp = b0 & 0x1F, least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, cp = b0 & 0x0F, least = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, cp = b0 & 0x07, least = 0x10000;
    } else {
        in.remove_prefix(1);
        return Replacement;
    }
    if (in.size() < static_cast<std::size_t>(length)) {
        in.remove_prefix(1);
        return Replacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(in[i]);
        if ((b & 0xC0) != 0x80) {
            in.remove_prefix(1);
            return Replacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        in.remove_prefix(1);
        return Replacement;
    }
    in.remove_prefix(length);
    return cp;
}

} // namespace

std::string TaskTextToUtf8(const TaskText& field) {
    const auto end = std::find(field.begin(), field.end(), u'\0');
    std::string out;
    for (auto it = field.begin(); it != end; ++it) {
        const char32_t unit = *it;
        if (IsHigh(unit) && it + 1 != end && IsLow(*(it + 1))) {
            const char32_t low = *++it;
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (IsHigh(unit) || IsLow(unit)) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

void SetTaskText(TaskText& field, std::string_view utf8) {
    std::size_t length = 0;
    while (!utf8.empty()) {
        const char32_t cp = NextCodePoint(utf8);
        if (cp == 0) {
            break;
        }
        if (cp >= 0x10000) {
            if (length + 2 > TaskTextCapacity) {
                break;
            }
            field[length++] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            field[length++] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            if (length + 1 > TaskTextCapacity) {
                break;
            }
            field[length++] = static_cast<char16_t>(cp);
        }
    }
    field[length] = u'\0';
}

} // namespace tesmira
