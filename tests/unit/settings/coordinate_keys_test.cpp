/*
 * Tests the filter that keeps the degree and minute marks in a coordinate box while the user edits
 * around them. Each row describes the box, its text, selection and caret together with one key or
 * character, and names the verdict FilterCoordinateKey must give. The filter only judges; the text
 * is not changed, and no row depends on another.
 */
#include "settings/coordinate_keys.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

constexpr auto Lon = CoordinateBox::Longitude;
constexpr auto Lat = CoordinateBox::Latitude;
constexpr int KeyHome = 36;

// Positions in "37° 35' В": 3 0, 7 1, ° 2, space 3, 3 4, 5 5, ' 6, space 7, В 8.
constexpr const char* East = "37° 35' В";
constexpr const char* North = "55° 45' С";

// A row stands for one event: a key press has a keyCode and character 0, a typed character has
// keyCode 0. Backspace can arrive either way, as a key or as character 8.
struct Case {
    const char* what;
    CoordinateBox box;
    const char* text;
    // With a length above 0 the selection decides and the caret is ignored; with length 0 the
    // caret does.
    int selectionStart;
    int selectionLength;
    // Positions outside the text are pulled back to its ends. In "37°", caret 100 counts as 3, so
    // Backspace would hit the mark at 2; caret -5 counts as 0, where there is nothing to delete.
    int caret;
    int keyCode;
    char32_t character;
    KeyVerdict verdict;
};

constexpr KeyVerdict Pass = KeyVerdict::Pass;
constexpr KeyVerdict Swallow = KeyVerdict::SwallowKey;
// SwallowKey answers Backspace and Delete, ClearCharacter a typed character that is refused.
constexpr KeyVerdict Clear = KeyVerdict::ClearCharacter;

// Both boxes have their marks at 2 and 6. Backspace looks at the character before the caret, so
// caret 3 hits the degree sign; Delete looks at the one after it, so caret 2 does. A digit or
// space may not replace a selected mark, yet a direction letter valid for the box may. Letters are
// accepted in either case, but only the box's own pair: В and З for longitude, С and Ю for
// latitude.
const Case cases[] = {
    {"left arrow after a mark", Lon, East, 0, 0, 3, kKeyLeft, 0, Pass},
    {"right arrow over a selected mark", Lon, East, 1, 2, 3, kKeyRight, 0, Pass},

    {"backspace after °", Lon, East, 0, 0, 3, kKeyBackspace, 0, Swallow},
    {"backspace after '", Lon, East, 0, 0, 7, kKeyBackspace, 0, Swallow},
    {"backspace as a character after °", Lon, East, 0, 0, 3, 0, 8, Swallow},
    {"backspace after a digit", Lon, East, 0, 0, 2, kKeyBackspace, 0, Pass},
    {"backspace at the start", Lon, East, 0, 0, 0, kKeyBackspace, 0, Pass},
    {"backspace over digits", Lon, East, 0, 2, 2, kKeyBackspace, 0, Pass},
    {"backspace over a digit and °", Lon, East, 1, 2, 3, kKeyBackspace, 0, Swallow},
    {"backspace over everything", Lon, East, 0, 9, 9, kKeyBackspace, 0, Swallow},
    {"backspace: a selection without marks decides, not the caret", Lon, East, 3, 2, 3,
     kKeyBackspace, 0, Pass},

    {"delete before °", Lon, East, 0, 0, 2, kKeyDelete, 0, Swallow},
    {"delete before '", Lon, East, 0, 0, 6, kKeyDelete, 0, Swallow},
    {"delete before a digit", Lon, East, 0, 0, 5, kKeyDelete, 0, Pass},
    {"delete at the end", Lon, East, 0, 0, 9, kKeyDelete, 0, Pass},
    {"delete over minutes", Lon, East, 4, 2, 6, kKeyDelete, 0, Pass},
    {"delete over minutes and '", Lon, East, 4, 3, 7, kKeyDelete, 0, Swallow},

    {"digit", Lon, East, 0, 0, 1, 0, U'5', Pass},
    {"space", Lat, North, 0, 0, 1, 0, U' ', Pass},
    {"digit over digits", Lon, East, 0, 2, 2, 0, U'5', Pass},
    {"digit over a mark", Lon, East, 1, 2, 3, 0, U'5', Clear},
    {"space over a mark", Lat, North, 2, 1, 3, 0, U' ', Clear},
    {"letter over a mark replaces it", Lon, East, 1, 2, 3, 0, U'З', Pass},

    {"В", Lon, East, 0, 0, 8, 0, U'В', Pass},
    {"з", Lon, East, 0, 0, 8, 0, U'з', Pass},
    {"в", Lon, East, 0, 0, 8, 0, U'в', Pass},
    {"latitude letter in the longitude box", Lon, East, 0, 0, 8, 0, U'С', Clear},
    {"с", Lat, North, 0, 0, 8, 0, U'с', Pass},
    {"Ю", Lat, North, 0, 0, 8, 0, U'Ю', Pass},
    {"longitude letter in the latitude box", Lat, North, 0, 0, 8, 0, U'В', Clear},
    {"Latin B", Lon, East, 0, 0, 8, 0, U'B', Clear},
    {"minus", Lon, East, 0, 0, 0, 0, U'-', Clear},
    {"typed degree sign", Lon, East, 0, 0, 2, 0, U'°', Clear},
    {"typed apostrophe", Lon, East, 0, 0, 6, 0, U'\'', Clear},
    {"control character of a shortcut", Lon, East, 0, 0, 0, 0, 0x16, Clear},
    {"Home moves the caret", Lon, East, 0, 0, 5, KeyHome, 0, Pass},

    // Positions count UTF-16 units: the emoji takes two.
    {"backspace after ° behind an emoji", Lon, "\U0001F600°", 0, 0, 3, kKeyBackspace, 0, Swallow},
    {"caret past the end", Lon, "37°", 0, 0, 100, kKeyBackspace, 0, Swallow},
    {"selection past the end", Lon, "37°", 1, 100, 3, 0, U'1', Clear},
    {"negative positions", Lon, "37°", -5, 0, -5, kKeyBackspace, 0, Pass},
    {"broken UTF-8", Lon, "\xFF\xC2", 0, 0, 2, kKeyBackspace, 0, Pass},
};

TEST(FilterCoordinateKey, DecidesEachKey) {
    for (const Case& c : cases) {
        const CoordinateBoxState state{c.text, c.selectionStart, c.selectionLength, c.caret};
        EXPECT_EQ(FilterCoordinateKey(c.box, state, c.keyCode, c.character), c.verdict) << c.what;
    }
}

} // namespace
} // namespace tesmira
