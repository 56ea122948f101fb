// The text form of a place coordinate in the settings dialog's two boxes: degrees, minutes and a
// Cyrillic direction letter, e.g. "37° 35' В". Values are signed arc minutes (east and north
// positive), as Settings keeps longitudeArcmin and latitudeArcmin. Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tesmira {

// Which box a text belongs to.
enum class CoordinateBox : int {
    Longitude = 0, // В east, З west
    Latitude = 1,  // С north, Ю south
};

// The degrees, minutes and letter read from a box. A part the scan did not reach keeps its
// start value: 1000 for the numbers, 0 (no letter) for the letter.
struct ScannedCoordinate {
    int degrees = 1000;
    int minutes = 1000;
    char32_t letter = 0;
};

// The box's text for a value: "%d° %d' <letter>", the positive letter for zero.
std::string ShowCoordinate(CoordinateBox box, int value);

// Reads "<int>°<int>'<char>" after removing every space, stopping at the first part that does not
// match; anything after the letter is ignored. An integer may carry a sign; one too large for an
// int reads as the int's limit (and fails the range check). Safe for any bytes.
ScannedCoordinate ScanCoordinate(std::string_view text);

// True when the text, spaces removed, is exactly the two marks "°'".
bool HoldsOnlyMarks(std::string_view text);

// The value a checked box stands for: degrees × 60 + minutes, negated for З, з, Ю or ю (the same
// letters for either box). A box holding only the two marks keeps `openingValue`, the coordinate
// shown when the dialog opened. Never fails; the result is clamped to the int range.
int ReadCoordinate(std::string_view text, int openingValue);

// The first fault of a box, in the order the dialog reports them.
enum class CoordinateFault {
    None,
    LongitudeDegrees, // degrees outside 0 … 179
    LongitudeLetter,  // letter not В, в, З, з
    LatitudeDegrees,  // degrees outside 0 … 89
    LatitudeLetter,   // letter not С, с, Ю, ю
    Minutes,          // minutes outside 0 … 59
};

// Checks a box's text before the dialog accepts it. A box holding only the two marks passes
// (ReadCoordinate then keeps the opening value).
CoordinateFault CheckCoordinate(CoordinateBox box, std::string_view text);

// The message the dialog shows for a fault (CR LF line break); empty for None.
const std::string& CoordinateMessage(CoordinateFault fault);

} // namespace tesmira
