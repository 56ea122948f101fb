// UTF-8, the program's text, and UTF-16, the units the task file, the edit boxes and the tray tip
// count in. Decoding is tolerant: a byte that does not start a well-formed sequence stands for one
// U+FFFD, so any bytes decode without failing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tesmira {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct DecodedChar {
    char32_t codePoint = 0;
    std::size_t length = 0; // bytes taken from the text; 0 only at its end
};

// The character at the start of `text`.
DecodedChar DecodeUtf8(std::string_view text);

// Appends the character's UTF-8 bytes.
void AppendUtf8(std::string& out, char32_t codePoint);

std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

// UTF-16 units the text takes; a character beyond the basic plane counts two.
std::size_t Utf16Length(std::string_view utf8);

// The longest prefix that fits in maxUnits UTF-16 units, never splitting a character.
std::string CutToUtf16Units(std::string_view utf8, std::size_t maxUnits);

} // namespace tesmira
