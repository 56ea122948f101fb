/*
 * Tests the text form of a coordinate, kept as signed arc minutes, in both directions.
 * ShowCoordinate writes it; ScanCoordinate splits a text into degrees, minutes and letter;
 * CheckCoordinate names the first fault, for which CoordinateMessage has the wording;
 * ReadCoordinate returns the value, or the opening value passed to it when the box holds only the
 * marks. ReadCoordinate does not apply the limits of the box, so a text should pass
 * CheckCoordinate first.
 */
#include "settings/coordinate.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

namespace tesmira {
namespace {

constexpr auto Lon = CoordinateBox::Longitude;
constexpr auto Lat = CoordinateBox::Latitude;

TEST(ShowCoordinate, WritesDegreesMinutesAndTheBoxLetter) {
    struct Case {
        CoordinateBox box;
        int value;
        const char* text;
    };
    // The value is degrees * 60 + minutes: 37 * 60 + 35 = 2255. The sign shows only in the letter,
    // and zero takes the positive one. The magnitude of INT_MIN, 2147483648, does not fit an int,
    // so plain negation would overflow; it is 35791394 * 60 + 8.
    const Case cases[] = {
        {Lon, 2255, "37° 35' В"},
        {Lon, -2255, "37° 35' З"},
        {Lat, 0, "0° 0' С"},
        {Lon, 0, "0° 0' В"},
        {Lat, 3345, "55° 45' С"},
        {Lat, -1, "0° 1' Ю"},
        {Lon, 10799, "179° 59' В"},
        {Lat, -5399, "89° 59' Ю"},
        {Lon, INT_MIN, "35791394° 8' З"}, // a damaged stored value must not overflow
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShowCoordinate(c.box, c.value), c.text) << c.value;
    }
}

TEST(ReadCoordinate, EveryAcceptedValueSurvivesTheTextForm) {
    // The limits are 179 * 60 + 59 = 10799 and 89 * 60 + 59 = 5399.
    for (const auto& [box, limit] : {std::pair{Lon, 10799}, std::pair{Lat, 5399}}) {
        for (int value = -limit; value <= limit; ++value) {
            const std::string text = ShowCoordinate(box, value);
            ASSERT_EQ(CheckCoordinate(box, text), CoordinateFault::None) << text;
            // 777 is the opening value. If the text were wrongly taken for an empty box, 777 would
            // come back and differ from each value but 777 itself.
            ASSERT_EQ(ReadCoordinate(text, 777), value) << text;
        }
    }
}

TEST(ReadCoordinate, ReadsTheTextFormsAUserMayLeave) {
    struct Case {
        const char* text;
        int value;
    };
    // The direction comes from the letter alone, so the plus sign in the last row does not make
    // the value positive.
    const Case cases[] = {
        {"37° 35' В", 2255},
        {"37°35'з", -2255},        // no spaces, lower-case letter
        {"0° 0' Ю", 0},            // zero keeps no sign
        {" 3 7 ° 3 5 ' В ", 2255}, // spaces anywhere
        {"37° 35' Ю", -2255},      // the negative letters are the same for both boxes
        {"37° 35' Вxyz", 2255},    // what follows the letter is ignored
        {"+37° 35' з", -2255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadCoordinate(c.text, 777), c.value) << c.text;
    }
}

TEST(ReadCoordinate, BoxWithOnlyTheMarksKeepsTheOpeningValue) {
    // Spaces do not count as content, and the opening value comes back unchanged, sign included.
    // One letter more, as in "°'В", and the box no longer counts as empty: CheckCoordinate then
    // reports the degrees.
    EXPECT_EQ(ReadCoordinate("°'", 2255), 2255);
    EXPECT_EQ(ReadCoordinate(" °  ' ", -3345), -3345);
    EXPECT_EQ(CheckCoordinate(Lon, " ° ' "), CoordinateFault::None);
    EXPECT_EQ(CheckCoordinate(Lat, "°'"), CoordinateFault::None);
}

TEST(ScanCoordinate, StopsAtTheFirstPartThatDoesNotMatch) {
    struct Case {
        const char* text;
        int degrees;
        int minutes;
        char32_t letter;
    };
    // A number that is not found reads as 1000, which is out of range for degrees and minutes
    // alike, and a letter not reached stays 0. Spaces are dropped before matching, so "37 35 В"
    // gives 3735 and then stops for want of a degree sign. Numbers too large for an int stop at
    // INT_MAX or INT_MIN instead of wrapping into the valid range. Broken UTF-8 reads as U+FFFD,
    // which matches no mark or direction letter.
    const Case cases[] = {
        {"37° 35' В", 37, 35, U'В'},
        {"°'", 1000, 1000, 0},
        {"37° ' В", 37, 1000, 0},
        {"37° 35'", 37, 35, 0},
        {"37 35 В", 3735, 1000, 0},
        {"37' 35° В", 37, 1000, 0},
        {"-°5'В", 1000, 1000, 0},
        {"99999999999° 5' В", INT_MAX, 5, U'В'},
        {"-99999999999° 5' В", INT_MIN, 5, U'В'},
        {"37° 35' \xFF", 37, 35, 0xFFFD},
        {"37° 35' \xD0", 37, 35, 0xFFFD}, // a letter cut in half
        {"37\xC2 35' В", 37, 1000, 0},    // a degree sign cut in half
    };
    for (const Case& c : cases) {
        const ScannedCoordinate s = ScanCoordinate(c.text);
        EXPECT_EQ(s.degrees, c.degrees) << c.text;
        EXPECT_EQ(s.minutes, c.minutes) << c.text;
        EXPECT_EQ(s.letter, c.letter) << c.text;
    }
}

TEST(CheckCoordinate, ReportsTheFirstFaultInTheDialogsOrder) {
    using F = CoordinateFault;
    struct Case {
        CoordinateBox box;
        const char* text;
        CoordinateFault fault;
    };
    // Degrees are judged first, then the letter, then the minutes. In "37° ' В" the scan leaves
    // minutes at 1000 and the letter at 0, and the letter is what gets reported. An empty text is
    // a fault, unlike one with just the two marks, because its degrees read as 1000.
    const Case cases[] = {
        {Lon, "179° 59' З", F::None},
        {Lon, "180° 0' В", F::LongitudeDegrees},
        {Lat, "89° 59' С", F::None},
        {Lat, "90° 0' С", F::LatitudeDegrees},
        {Lon, "10° 60' В", F::Minutes},
        {Lat, "10° 60' Ю", F::Minutes},
        {Lon, "37° 35'", F::LongitudeLetter},
        {Lat, "37° 35'", F::LatitudeLetter},
        {Lon, "° 35' В", F::LongitudeDegrees},
        {Lat, "° 35' С", F::LatitudeDegrees},
        {Lon, "", F::LongitudeDegrees},
        {Lon, "37° ' В", F::LongitudeLetter}, // scanning stops before the letter
        {Lat, "37° ' С", F::LatitudeLetter},
        {Lon, "37° 35' С", F::LongitudeLetter}, // the other box's letter
        {Lat, "55° 45' В", F::LatitudeLetter},
        {Lon, "37° 35' B", F::LongitudeLetter}, // Latin B
        {Lon, "37° 35' в", F::None},
        {Lat, "55° 45' ю", F::None},
        {Lon, "-1° 0' В", F::LongitudeDegrees},
        {Lon, "10° -1' В", F::Minutes},
        {Lon, "99999999999° 0' В", F::LongitudeDegrees},
        {Lon, "°'В", F::LongitudeDegrees}, // more than the two marks
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckCoordinate(c.box, c.text), c.fault) << c.text;
    }
}

TEST(CoordinateMessage, TextsOfTheFiveFaults) {
    using F = CoordinateFault;
    // The lines break with CR LF. Minutes have one message for both boxes, while degrees and
    // letters have one for each.
    EXPECT_EQ(CoordinateMessage(F::LongitudeDegrees),
              "Градусы должны быть в диапазоне\r\nот 0 до 179.");
    EXPECT_EQ(CoordinateMessage(F::LongitudeLetter),
              "Направление должно указываться\r\nбуквами «В» или «З».");
    EXPECT_EQ(CoordinateMessage(F::LatitudeDegrees),
              "Градусы должны быть в диапазоне\r\nот 0 до 89.");
    EXPECT_EQ(CoordinateMessage(F::LatitudeLetter),
              "Направление должно указываться\r\nбуквами «С» или «Ю».");
    EXPECT_EQ(CoordinateMessage(F::Minutes), "Минуты должны быть в диапазоне\r\nот 0 до 59.");
    EXPECT_EQ(CoordinateMessage(F::None), "");
}

// Whatever lands in a box (pasted bytes included), a text that passes stands for a value the
// clock accepts, or for the opening value.
TEST(CheckCoordinate, AnyTextThatPassesReadsWithinRange) {
    // Some pieces are halves of UTF-8 characters: "\xC2" followed by "\xB0" makes a degree sign,
    // while either alone is broken text. The last piece is too large for an int.
    const std::string pieces[] = {"°",    "'",    " ",    "1",  "7",          "9", "0",
                                  "-",    "+",    "В",    "з",  "С",          "ю", "\xC2",
                                  "\xB0", "\xD0", "\xFF", "\t", "99999999999"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(9);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int count = static_cast<int>(random() % 9);
        for (int i = 0; i < count; ++i) {
            text += pieces[random() % std::size(pieces)];
        }
        for (const auto& [box, limit] : {std::pair{Lon, 10799}, std::pair{Lat, 5399}}) {
            if (CheckCoordinate(box, text) == CoordinateFault::None) {
                // The opening value 0 lies within both limits, so a text with only the marks meets
                // the check below too.
                const int value = ReadCoordinate(text, 0);
                ASSERT_LE(std::abs(value), limit) << text;
            }
        }
    }
}

} // namespace
} // namespace tesmira
