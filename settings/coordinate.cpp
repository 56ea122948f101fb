/*
 * Turns arc minutes into the box text and back, and checks the text before it is used.
 * CheckCoordinate and ReadCoordinate both parse through ScanCoordinate, which strips the spaces
 * and then consumes number, mark, number, mark and letter from the front of a view. ReadCoordinate
 * reports no failure, so a text has to pass CheckCoordinate first; otherwise the start values of
 * unread parts enter the result.
 */
#include "settings/coordinate.h"

#include "base/utf8.h"

#include <climits>
#include <cstdint>

namespace tesmira {
namespace {

constexpr std::string_view kDegreeSign = "\u00B0";

// Cyrillic С and с look like Latin C and c, but the Latin letters match none of these.
constexpr char32_t kEast = U'В', kEastLower = U'в', kWest = U'З', kWestLower = U'з';
constexpr char32_t kNorth = U'С', kNorthLower = U'с', kSouth = U'Ю', kSouthLower = U'ю';

std::string withoutSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != ' ') {
            out.push_back(c);
        }
    }
    return out;
}

// The plain space is absent because withoutSpaces has already removed it.
bool isSkippedBeforeNumber(char c) {
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A decimal integer with an optional sign at the start of `text`, as scanf's %d reads it
// (leading white space skipped), saturating at the int limits. Consumes nothing on no match.
bool readInt(std::string_view& text, int& out) {
    size_t i = 0;
    while (i < text.size() && isSkippedBeforeNumber(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t firstDigit = i;
    int64_t magnitude = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Growth stops once the value exceeds INT_MAX, so the 64-bit number cannot overflow, yet
        // the remaining digits are still consumed and the mark after them can match.
        if (magnitude <= INT_MAX) {
            magnitude = magnitude * 10 + (text[i] - '0');
        }
        ++i;
    }
    if (i == firstDigit) {
        return false;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    out = static_cast<int>(value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : value);
    text.remove_prefix(i);
    return true;
}

bool readLiteral(std::string_view& text, std::string_view literal) {
    if (!text.starts_with(literal)) {
        return false;
    }
    text.remove_prefix(literal.size());
    return true;
}

// No letter serves both boxes, so the sign can be told without knowing the box.
bool isNegativeLetter(char32_t c) {
    return c == kWest || c == kWestLower || c == kSouth || c == kSouthLower;
}

} // namespace

std::string ShowCoordinate(CoordinateBox box, int value) {
    const bool negative = value < 0;
    // Widened before negating, since -INT_MIN does not fit in an int. For longitude -2255 the
    // magnitude 2255 gives 37 and 35, shown as "37° 35' З".
    const int64_t magnitude = negative ? -static_cast<int64_t>(value) : value;
    const bool longitude = box == CoordinateBox::Longitude;
    const char32_t letter = longitude ? (negative ? kWest : kEast) : (negative ? kSouth : kNorth);
    std::string text = std::to_string(magnitude / 60);
    text += kDegreeSign;
    text += ' ';
    text += std::to_string(magnitude % 60);
    text += "' ";
    AppendUtf8(text, letter);
    return text;
}

ScannedCoordinate ScanCoordinate(std::string_view text) {
    ScannedCoordinate scanned;
    const std::string compact = withoutSpaces(text);
    std::string_view rest = compact;
    // Each reader advances `rest` only on a match, and || stops at the first failure. "37°"
    // therefore leaves degrees 37, minutes 1000 and letter 0.
    if (!readInt(rest, scanned.degrees) || !readLiteral(rest, kDegreeSign) ||
        !readInt(rest, scanned.minutes) || !readLiteral(rest, "'")) {
        return scanned;
    }
    scanned.letter = DecodeUtf8(rest).codePoint;
    return scanned;
}

bool HoldsOnlyMarks(std::string_view text) {
    return withoutSpaces(text) == "\u00B0'";
}

int ReadCoordinate(std::string_view text, int openingValue) {
    if (HoldsOnlyMarks(text)) {
        return openingValue;
    }
    const ScannedCoordinate scanned = ScanCoordinate(text);
    // 64 bits hold the product even for degrees at the int limit. "37°35'З" gives 37 * 60 + 35 =
    // 2255, then -2255; an empty text would give 1000 * 60 + 1000 = 61000.
    int64_t value = static_cast<int64_t>(scanned.degrees) * 60 + scanned.minutes;
    if (isNegativeLetter(scanned.letter)) {
        value = -value;
    }
    return static_cast<int>(value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : value);
}

CoordinateFault CheckCoordinate(CoordinateBox box, std::string_view text) {
    if (HoldsOnlyMarks(text)) {
        return CoordinateFault::None;
    }
    const ScannedCoordinate s = ScanCoordinate(text);
    if (box == CoordinateBox::Longitude) {
        // Degrees that were not read are still 1000 and fail here too.
        if (s.degrees < 0 || s.degrees > 179) {
            return CoordinateFault::LongitudeDegrees;
        }
        if (s.letter != kEast && s.letter != kEastLower && s.letter != kWest &&
            s.letter != kWestLower) {
            return CoordinateFault::LongitudeLetter;
        }
    } else {
        if (s.degrees < 0 || s.degrees > 89) {
            return CoordinateFault::LatitudeDegrees;
        }
        if (s.letter != kNorth && s.letter != kNorthLower && s.letter != kSouth &&
            s.letter != kSouthLower) {
            return CoordinateFault::LatitudeLetter;
        }
    }
    // The letter is checked before the minutes, so "37°" is reported as a letter fault; this test
    // catches texts such as "37°75'В", which were read to the end.
    if (s.minutes < 0 || s.minutes > 59) {
        return CoordinateFault::Minutes;
    }
    return CoordinateFault::None;
}

// The texts are static, so the returned reference stays valid after the call.
const std::string& CoordinateMessage(CoordinateFault fault) {
    static const std::string none;
    static const std::string longitudeDegrees = "Градусы должны быть в диапазоне\r\nот 0 до 179.";
    static const std::string longitudeLetter =
        "Направление должно указываться\r\nбуквами «В» или «З».";
    static const std::string latitudeDegrees = "Градусы должны быть в диапазоне\r\nот 0 до 89.";
    static const std::string latitudeLetter =
        "Направление должно указываться\r\nбуквами «С» или «Ю».";
    static const std::string minutes = "Минуты должны быть в диапазоне\r\nот 0 до 59.";
    switch (fault) {
    case CoordinateFault::LongitudeDegrees:
        return longitudeDegrees;
    case CoordinateFault::LongitudeLetter:
        return longitudeLetter;
    case CoordinateFault::LatitudeDegrees:
        return latitudeDegrees;
    case CoordinateFault::LatitudeLetter:
        return latitudeLetter;
    case CoordinateFault::Minutes:
        return minutes;
    case CoordinateFault::None:
        break;
    }
    return none;
}

} // namespace tesmira
