/*
 * Measures and cuts UTF-8 text in UTF-16 units by stepping from lead byte to lead byte.
 * Continuation bytes are skipped unchecked, so both functions rely on well-formed input for exact
 * counts.
 */
#include "utf16.h"

#include <algorithm>

namespace tesmira {
namespace {

// Bytes of the UTF-8 sequence led by byte b (a stray continuation byte counts alone).
std::size_t sequenceLength(unsigned char b) {
    if (b >= 0xF0) {
        return 4;
    }
    if (b >= 0xE0) {
        return 3;
    }
    if (b >= 0xC0) {
        return 2;
    }
    return 1;
}

} // namespace

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = sequenceLength(static_cast<unsigned char>(utf8[i]));
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

std::string CutToUtf16Units(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t n = sequenceLength(static_cast<unsigned char>(utf8[i]));
        const std::size_t u = n == 4 ? 2 : 1;
        // Tested before adding, so a four-byte character needing two units is left out whole when
        // one unit remains.
        if (units + u > maxUnits) {
            break;
        }
        units += u;
        i += n;
    }
    // A sequence broken off at the end of the text can carry i past its size.
    return std::string(utf8.substr(0, std::min(i, utf8.size())));
}

} // namespace tesmira
