// Tolerant UTF-8 decoding for text typed or pasted by the user: a byte that does not start a
// well-formed sequence stands for one U+FFFD, so any bytes decode without failing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tesmira {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

struct DecodedChar {
    char32_t codePoint = 0;
    size_t length = 0; // bytes taken from the text; 0 only at its end
};

// The character at the start of `text`.
DecodedChar DecodeUtf8(std::string_view text);

// The text as UTF-16 code units, the units the edit boxes count positions in.
std::u16string Utf8ToUtf16(std::string_view text);

} // namespace tesmira
