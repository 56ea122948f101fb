#include "base/utf8.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

TEST(Utf16, CountsUnitsAndNeverSplitsACharacter) {
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length("«Вата»"), 6u);
    EXPECT_EQ(Utf16Length("\xF0\x9F\x94\x94"), 2u); // a bell, beyond the basic plane
    EXPECT_EQ(CutToUtf16Units("Час", 2), "Ча");
    EXPECT_EQ(CutToUtf16Units("a\xF0\x9F\x94\x94", 2), "a"); // the pair would not fit
    EXPECT_EQ(CutToUtf16Units("a\xF0\x9F\x94\x94", 3), "a\xF0\x9F\x94\x94");
}

TEST(Utf8, MalformedBytesDecodeAsOneReplacementEach) {
    // An overlong NUL, a lone continuation byte, a surrogate, a sequence cut short.
    EXPECT_EQ(Utf8ToUtf16("\xC0\x80"), u"\uFFFD\uFFFD");
    EXPECT_EQ(Utf8ToUtf16("a\x80"
                          "b"),
              u"a\uFFFDb");
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(Utf8ToUtf16("\xE2\x82"), u"\uFFFD\uFFFD");
    EXPECT_EQ(Utf16ToUtf8(u"\xD83D!"), "\xEF\xBF\xBD!"); // an unpaired high surrogate
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("Ж\xF0\x9F\x94\x94")), "Ж\xF0\x9F\x94\x94");
}

} // namespace
} // namespace tesmira
