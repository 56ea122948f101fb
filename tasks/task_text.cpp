/*
 * Moves text between the fixed UTF-16 fields of a record and UTF-8 strings, with a zero unit
 * marking the end in both directions.
 */
#include "tasks/task_text.h"

#include "base/utf8.h"

#include <algorithm>

namespace tesmira {

std::string TaskTextToUtf8(const TaskText& field) {
    const auto end = std::find(field.begin(), field.end(), u'\0');
    return Utf16ToUtf8(
        std::u16string_view(field.data(), static_cast<std::size_t>(end - field.begin())));
}

void SetTaskText(TaskText& field, std::string_view utf8) {
    std::size_t length = 0;
    while (!utf8.empty()) {
        const DecodedChar c = DecodeUtf8(utf8);
        utf8.remove_prefix(c.length);
        const char32_t cp = c.codePoint;
        // A zero inside the input ends the text, as it would when read back.
        if (cp == 0) {
            break;
        }
        if (cp >= 0x10000) {
            // With 298 units stored, a pair would need 300, so the text ends there.
            if (length + 2 > kTaskTextCapacity) {
                break;
            }
            field[length++] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            field[length++] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            if (length + 1 > kTaskTextCapacity) {
                break;
            }
            field[length++] = static_cast<char16_t>(cp);
        }
    }
    // The checks above keep length at 299 or less, so the terminator fits.
    field[length] = u'\0';
}

} // namespace tesmira
