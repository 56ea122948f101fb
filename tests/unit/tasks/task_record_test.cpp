/*
 * Checks two layers of a stored task: the fixed-size byte record that EncodeTask and DecodeTask
 * convert from and to Task, and the 300-unit UTF-16 text fields inside it, which SetTaskText fills
 * from UTF-8 and TaskTextToUtf8 reads back. The record tests pin exact byte offsets and a lossless
 * round trip. The text tests cover the terminator, truncation, and malformed input in both
 * directions.
 */
#include "tasks/task_record.h"
#include "tasks/task_text.h"

#include "task_fixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace tesmira {
namespace {

TEST(TaskRecord, LayoutIsPackedLittleEndian) {
    Task task;
    task.soundFile[0] = u'A';
    task.message[0] = u'\x0411'; // Cyrillic capital Be: both bytes non-zero
    task.fileToOpen[299] = u'\xFFEE';
    task.description[1] = u'z';
    task.actions = PlaySoundAction | PowerOffAction;
    task.period = Monthly;
    task.weekdays = 65;
    task.when = 36526.5; // 2000-01-01 12:00

    // Each text takes 600 bytes, so the four start at 0, 600, 1200 and 1800, which puts
    // description[1] at 1802. The three single bytes follow from 2400, and the double at 2403 has
    // no alignment padding before it.
    const TaskRecordBytes bytes = EncodeTask(task);
    EXPECT_EQ(bytes[0], 'A');
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[600], 0x11);
    EXPECT_EQ(bytes[601], 0x04);
    EXPECT_EQ(bytes[1200 + 598], 0xEE);
    EXPECT_EQ(bytes[1200 + 599], 0xFF);
    EXPECT_EQ(bytes[1802], 'z');
    EXPECT_EQ(bytes[2400], 9);
    EXPECT_EQ(bytes[2401], 3);
    EXPECT_EQ(bytes[2402], 65);
    // 36526.5 = 0x40E1D5D000000000
    const std::uint8_t when[8] = {0, 0, 0, 0, 0xD0, 0xD5, 0xE1, 0x40};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(bytes[2403 + i], when[i]) << i;
    }
}

TEST(TaskRecord, DecodeEncodeKeepsEveryByte) {
    // The fixed seed makes a failing round repeatable. Random bytes also bring in unknown codes,
    // text behind a terminator and odd doubles, which must pass through unchanged.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        test::Bytes raw(kTaskRecordSize);
        for (auto& b : raw) {
            b = static_cast<std::uint8_t>(random());
        }
        const TaskRecordBytes again =
            EncodeTask(DecodeTask(std::span<const std::uint8_t, kTaskRecordSize>(raw)));
        EXPECT_TRUE(std::equal(raw.begin(), raw.end(), again.begin())) << round;
    }
}

TEST(TaskText, ReadsUpToTheTerminator) {
    TaskText field{};
    const std::u16string units = u"Звонок 🔔";
    std::copy(units.begin(), units.end(), field.begin());
    field[units.size() + 1] = u'x'; // remnant after the terminator
    EXPECT_EQ(TaskTextToUtf8(field), "Звонок 🔔");
}

TEST(TaskText, FieldWithoutTerminatorIsAllThreeHundredUnits) {
    TaskText field;
    field.fill(u'я');
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        expected += "я";
    }
    EXPECT_EQ(TaskTextToUtf8(field), expected);
}

TEST(TaskText, UnpairedSurrogatesBecomeReplacementCharacters) {
    TaskText field{};
    field[0] = 0xDC00;
    field[1] = u'a';
    field[2] = 0xD800;
    EXPECT_EQ(TaskTextToUtf8(field), "\xEF\xBF\xBD"
                                     "a\xEF\xBF\xBD");
}

TEST(TaskText, SetKeepsRemnantsAfterTheTerminator) {
    TaskText field{};
    SetTaskText(field, "a much longer earlier text");
    // Writes five letters and a zero at index 5, over the h of "much"; units 6 to 12 still hold
    // the first text.
    SetTaskText(field, "short");
    EXPECT_EQ(TaskTextToUtf8(field), "short");
    EXPECT_EQ(field[5], u'\0');
    EXPECT_EQ(std::u16string(&field[6], 7), u" longer");
}

TEST(TaskText, SetCutsToTheFieldWithoutSplittingPairs) {
    TaskText field{};
    SetTaskText(field, std::string(400, 'b'));
    EXPECT_EQ(TaskTextToUtf8(field), std::string(299, 'b'));
    EXPECT_EQ(field[299], u'\0');

    // 298 units, then a pair that would need units 298 and 299: it is left out.
    std::string text(298, 'c');
    text += "🔔";
    SetTaskText(field, text);
    EXPECT_EQ(TaskTextToUtf8(field), std::string(298, 'c'));
    EXPECT_EQ(field[298], u'\0');
}

// Each rejected byte gives one U+FFFD, so the four sequences yield 1, 2, 3 and 2. The literals are
// split because a, b and c would otherwise be read as hex digits of the escape before them.
TEST(TaskText, InvalidUtf8BecomesReplacementCharacters) {
    TaskText field{};
    // A stray continuation byte, an overlong "/", an encoded surrogate, a cut-off sequence.
    SetTaskText(field, "\x80"
                       "a\xC0\xAF"
                       "b\xED\xA0\x80"
                       "c\xE2\x82");
    const std::string r = "\xEF\xBF\xBD";
    EXPECT_EQ(TaskTextToUtf8(field), r + "a" + r + r + "b" + r + r + r + "c" + r + r);
}

} // namespace
} // namespace tesmira
