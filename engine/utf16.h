// Lengths in UTF-16 units of UTF-8 text: the unit the tray tip and the text lengths count in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tesmira {

// UTF-16 units the text takes; a character beyond the basic plane counts two.
std::size_t Utf16Length(std::string_view utf8);

// The longest prefix that fits in maxUnits UTF-16 units, never splitting a character.
std::string CutToUtf16Units(std::string_view utf8, std::size_t maxUnits);

} // namespace tesmira
