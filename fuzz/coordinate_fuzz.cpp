// Any text in a coordinate box. Scanning, checking and reading must not crash; a text that passes
// the check reads to a value inside the box's range, and that value shown again passes and reads
// back. The key filter, given the text and any box state, must never let a key remove a mark or
// type a character the box does not take.
#include "base/utf8.h"
#include "fuzz/fuzz_support.h"
#include "settings/coordinate.h"
#include "settings/coordinate_keys.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>

namespace {

using namespace tesmira;

// The largest magnitude a box accepts, in arc minutes.
int Limit(CoordinateBox box) {
    // In arc minutes this is 10799 for longitude and 5399 for latitude, so 180° and 90° themselves
    // are already outside.
    return box == CoordinateBox::Longitude ? 179 * 60 + 59 : 89 * 60 + 59;
}

// The value may be any int, also one outside the box's range: it must still read back, and only
// the check may turn it down. The fallback of 0 makes a shown text that read as an empty box fail
// for every value but 0.
void CheckShown(CoordinateBox box, int value) {
    const std::string shown = ShowCoordinate(box, value);
    Require(ReadCoordinate(shown, 0) == value, "a shown value reads back");
    const bool inRange = value >= -Limit(box) && value <= Limit(box);
    Require((CheckCoordinate(box, shown) == CoordinateFault::None) == inRange,
            "a shown value passes exactly when it lies in the box's range");
}

void CheckBox(CoordinateBox box, std::string_view text, int openingValue) {
    const CoordinateFault fault = CheckCoordinate(box, text);
    Require(CoordinateMessage(fault).empty() == (fault == CoordinateFault::None),
            "every fault has a message, and passing has none");
    // Read before the fault is looked at, so that texts that fail the check go through the reader
    // too.
    const int value = ReadCoordinate(text, openingValue);
    if (fault != CoordinateFault::None) {
        return;
    }
    // The opening value comes from the input and can lie outside the range, so this case must
    // return before the range check below.
    if (HoldsOnlyMarks(text)) {
        Require(value == openingValue, "a box of only the marks keeps the opening value");
        return;
    }
    Require(value >= -Limit(box) && value <= Limit(box), "a passing text reads inside the range");
    CheckShown(box, value);
}

bool IsMark(char16_t c) {
    return c == u'\u00B0' || c == u'\'';
}

// The test's own list of typed characters, to hold the filter against. The letters are Cyrillic,
// in either case; their Latin look-alikes are not taken, nor are the two marks.
bool Takes(CoordinateBox box, char32_t c) {
    if (c == U' ' || (c >= U'0' && c <= U'9')) {
        return true;
    }
    return box == CoordinateBox::Longitude ? c == U'В' || c == U'в' || c == U'З' || c == U'з'
                                           : c == U'С' || c == U'с' || c == U'Ю' || c == U'ю';
}

// The units a key that goes through would remove: the selection, or the unit beside the caret.
std::u16string Removed(const std::u16string& text, const CoordinateBoxState& state, int keyCode,
                       char32_t character) {
    // Positions can be negative or far past the text. The sum of start and length is made in 64
    // bits because it can exceed an int: 2147483647 + 1 is clamped to the text's size instead of
    // overflowing.
    const auto clamp = [&](std::int64_t at) {
        return static_cast<std::size_t>(std::clamp<std::int64_t>(at, 0, std::ssize(text)));
    };
    // A length of zero or less counts as no selection. A start of -1 with length 3 on five units
    // gives 0 to 2, so the first two units are removed.
    if (state.selectionLength > 0) {
        const std::size_t begin = clamp(state.selectionStart);
        const std::size_t end = clamp(std::int64_t{state.selectionStart} + state.selectionLength);
        return text.substr(begin, std::max(begin, end) - begin);
    }
    const std::size_t caret = clamp(state.caret);
    // Backspace may arrive as a key code or as the character 8. With the caret at 0 there is
    // nothing before it to remove.
    if (keyCode == kKeyBackspace || character == 8) {
        return caret > 0 ? text.substr(caret - 1, 1) : u"";
    }
    // The clamped caret is at most the text's size, where substr gives an empty string rather than
    // throwing.
    if (keyCode == kKeyDelete) {
        return text.substr(caret, 1);
    }
    return u"";
}

void CheckKey(FuzzedDataProvider& input) {
    const auto box = input.ConsumeBool() ? CoordinateBox::Latitude : CoordinateBox::Longitude;
    // About half of the positions fall in or near a short text, where the edge cases are; the
    // others are any int.
    const auto position = [&] {
        return input.ConsumeBool() ? input.ConsumeIntegralInRange(-2, 16)
                                   : input.ConsumeIntegral<int>();
    };
    CoordinateBoxState state;
    state.selectionStart = position();
    state.selectionLength = position();
    state.caret = position();
    const int keyCode = input.PickValueInArray(
        {0, kKeyBackspace, kKeyLeft, kKeyRight, kKeyDelete, input.ConsumeIntegral<int>()});
    const char32_t character =
        input.PickValueInArray({U'\0', U'\b', U' ', U'7', U'В', U'з', U'С', U'ю', U'x', U'°', U'\'',
                                input.ConsumeIntegral<char32_t>()});
    // Takes all that is left of the input, so every other value must be drawn before it.
    const std::string text = input.ConsumeRemainingBytesAsString();
    state.text = text;

    const KeyVerdict verdict = FilterCoordinateKey(box, state, keyCode, character);
    // Arrows must pass whatever the character and the positions are, so they are settled before
    // the rules for characters.
    if (keyCode == kKeyLeft || keyCode == kKeyRight) {
        Require(verdict == KeyVerdict::Pass, "arrows always go through");
        return;
    }
    if (verdict != KeyVerdict::Pass) {
        return;
    }
    const bool deletes = keyCode == kKeyBackspace || keyCode == kKeyDelete || character == 8;
    // A letter typed over a selection is not counted here; it only has to be one the box takes.
    const bool typesOverSelection = !deletes && state.selectionLength > 0 &&
                                    (character == U' ' || (character >= U'0' && character <= U'9'));
    if (deletes || typesOverSelection) {
        // The positions are applied as UTF-16 units, so the text is converted before it is cut.
        const std::u16string removed = Removed(Utf8ToUtf16(text), state, keyCode, character);
        Require(std::none_of(removed.begin(), removed.end(), IsMark),
                "no key that goes through removes a mark");
    }
    // Character 0 stands for a key that types nothing.
    if (!deletes && character != 0) {
        Require(Takes(box, character), "only characters the box takes are typed");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same bytes serve twice: whole as the box's text, and through the provider as the opening
    // value and the key press.
    FuzzedDataProvider input(data, size);
    const int openingValue = input.ConsumeIntegral<int>();

    ScanCoordinate(text);
    for (CoordinateBox box : {CoordinateBox::Longitude, CoordinateBox::Latitude}) {
        CheckBox(box, text, openingValue);
        CheckShown(box, openingValue);
        // CheckBox returns early for a text with a fault, so the value read from such a text is
        // shown and read back here.
        CheckShown(box, ReadCoordinate(text, openingValue));
    }
    CheckKey(input);
    return 0;
}
