// Every long interpretation entry against its opening, its length as the face counts it
// (UTF-16 units, each CR LF two), its paragraph form and its typography.
#include "face/long_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tesmira {
namespace {

struct LongEntry {
    LongTable table;
    int index;
    // The opening words; for DoshaNotes the whole first line, for OfficerTexts the whole
    // first paragraph.
    const char* opening;
    // The length the entry was planned at; editing may move it by a fifth either way.
    int length;
    // As paragraphs() counts: pieces between CR LF pairs, so a trailing break or a blank line
    // would raise the number.
    int paragraphs;
};

// Each row becomes one instance of both LongTextEntry tests. An entry with no row here gets no
// check of its opening, length or typography, so a new text needs a row as well as a higher count
// in TablesHaveTheirSizesAndNothingBeyond.
const LongEntry kEntries[] = {
    {LongTable::DoshaNotes, 0, "Это наиболее благоприятное для творчества время.", 164, 3},
    {LongTable::DoshaNotes, 1,
     "На физиологическом уровне — самое тяжёлое, истощающее организм время.", 209, 3},
    {LongTable::DoshaNotes, 2, "Характеризуется покоем и тяжестью.", 145, 3},
    {LongTable::DoshaNotes, 3, "Самое энергичное время суток.", 150, 3},
    {LongTable::DoshaNotes, 4,
     "Характеризуется наивысшей работоспособностью и двигательной активностью.", 197, 3},
    {LongTable::DoshaNotes, 5, "Возникает торможение, состояние удовлетворения и покоя.", 168, 3},
    {LongTable::WeekdayTexts, 0, "В воскресенье людская энергия «бьёт ключом».", 386, 3},
    {LongTable::WeekdayTexts, 1, "Понедельник — день конфликтов, инфарктов и", 480, 4},
    {LongTable::WeekdayTexts, 2, "День активных и решительных действий. Начинать", 416, 3},
    {LongTable::WeekdayTexts, 3, "Среда знаменует собой середину недели —", 545, 4},
    {LongTable::WeekdayTexts, 4, "В этот день удачно обращаться в", 634, 6},
    {LongTable::WeekdayTexts, 5, "В этот день чувства могут захлёстывать", 771, 4},
    {LongTable::WeekdayTexts, 6, "Этот день лучше всего посвятить делам,", 448, 3},
    {LongTable::DayAnimalTexts, 0, "Дни Крысы обычно бывают приятными для", 329, 1},
    {LongTable::DayAnimalTexts, 1, "Дни Быка обычно — дни тяжёлой", 386, 1},
    {LongTable::DayAnimalTexts, 2, "Дни Тигра — нестабильные и опасные.", 882, 3},
    {LongTable::DayAnimalTexts, 3, "После бурных дней Тигра дни Кролика", 1008, 3},
    {LongTable::DayAnimalTexts, 4, "Дни Дракона часто описываются как «великолепные", 681, 2},
    {LongTable::DayAnimalTexts, 5, "Змея — грациозное животное, отмеченное мудростью", 991, 2},
    {LongTable::DayAnimalTexts, 6, "Энергия дней Лошади отражает свободный дух", 734, 2},
    {LongTable::DayAnimalTexts, 7, "Дни Барана являются, как правило, спокойными", 488, 2},
    {LongTable::DayAnimalTexts, 8, "Дни Обезьяны — счастливые и очень", 627, 2},
    {LongTable::DayAnimalTexts, 9, "Петухи обычно столь же оптимистичны, как", 418, 1},
    {LongTable::DayAnimalTexts, 10,
     "Согласно китайским источникам, Собака символизирует честность,", 351, 1},
    {LongTable::DayAnimalTexts, 11, "Дни Свиньи обычно бывают мирными и", 360, 2},
    {LongTable::MeridianTexts, 0, "Очень полезное время для сна.", 345, 5},
    {LongTable::MeridianTexts, 1, "Необходимо спать.", 396, 5},
    {LongTable::MeridianTexts, 2, "Сон.", 344, 3},
    {LongTable::MeridianTexts, 3, "1-я половина — в это время начинает", 677, 2},
    {LongTable::MeridianTexts, 4, "1-я половина — время наибольшей активности желудка.", 505, 3},
    {LongTable::MeridianTexts, 5, "1-я половина — настроение поднимается, энергия повышается.", 512,
     4},
    {LongTable::MeridianTexts, 6, "1-я половина — гармония тела и психики,", 313, 2},
    {LongTable::MeridianTexts, 7, "1-я половина — снижение работоспособности, появление усталости",
     343, 3},
    {LongTable::MeridianTexts, 8, "1-я половина — организм восстанавливается и входит", 460, 4},
    {LongTable::MeridianTexts, 9, "1-я половина — эффективность работы на высоком", 356, 3},
    {LongTable::MeridianTexts, 10, "1-я половина — повышение артериального давления, психическая",
     490, 3},
    {LongTable::MeridianTexts, 11, "1-я половина — усиливается работа лимфатической системы", 369,
     3},
    {LongTable::OfficerTexts, 0, "Установление.", 331, 4},
    {LongTable::OfficerTexts, 1, "Избавление.", 388, 4},
    {LongTable::OfficerTexts, 2, "Полнота.", 337, 4},
    {LongTable::OfficerTexts, 3, "Баланс.", 345, 4},
    {LongTable::OfficerTexts, 4, "Стабильность.", 268, 4},
    {LongTable::OfficerTexts, 5, "Осуществление.", 237, 4},
    {LongTable::OfficerTexts, 6, "Разрушение.", 313, 4},
    {LongTable::OfficerTexts, 7, "Опасность.", 266, 4},
    {LongTable::OfficerTexts, 8, "Успех.", 322, 4},
    {LongTable::OfficerTexts, 9, "Принятие.", 410, 4},
    {LongTable::OfficerTexts, 10, "Открытие.", 322, 4},
    {LongTable::OfficerTexts, 11, "Закрытие.", 303, 4},
    {LongTable::DoshaTexts, 0, "Период «Питта» со знаком минус. Это наиболее", 491, 3},
    {LongTable::DoshaTexts, 1, "Повторение периода движения «Вата». В это время", 569, 4},
    {LongTable::DoshaTexts, 2, "Период «Капха» начинается утром с восходом Солнца.", 394, 3},
    {LongTable::DoshaTexts, 3, "Период «Питта» — самое энергичное время суток.", 461, 4},
    {LongTable::DoshaTexts, 4,
     "Период «Вата» характеризуется наивысшей работоспособностью и двигательной", 612, 5},
    {LongTable::DoshaTexts, 5, "В период «Капха» на уровне физиологии организма", 720, 6},
};

const char* tableName(LongTable t) {
    switch (t) {
    case LongTable::DoshaNotes:
        return "DoshaNotes";
    case LongTable::WeekdayTexts:
        return "WeekdayTexts";
    case LongTable::DayAnimalTexts:
        return "DayAnimalTexts";
    case LongTable::MeridianTexts:
        return "MeridianTexts";
    case LongTable::OfficerTexts:
        return "OfficerTexts";
    case LongTable::DoshaTexts:
        return "DoshaTexts";
    }
    return "?";
}

// gtest finds this through the argument's namespace and prints DoshaNotes[0] instead of the raw
// bytes of the struct, so it has to stay in the namespace of LongEntry.
void PrintTo(const LongEntry& e, std::ostream* os) {
    *os << tableName(e.table) << '[' << e.index << ']';
}

// One unit per code point, two for a code point beyond the Basic Multilingual Plane.
int utf16Length(std::string_view s) {
    int units = 0;
    // Unsigned matters: where char is signed, bytes from 0x80 up are negative and the comparison
    // with 0xF0 would fail.
    for (const unsigned char c : s) {
        // Continuation bytes (10xxxxxx) add nothing. A two-byte Cyrillic letter counts 1 from its
        // lead byte, and a four-byte character counts 2, its surrogate pair. CR and LF count 1
        // each.
        if ((c & 0xC0) != 0x80) {
            units += c >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

// Splits at CR LF only. With n breaks there are n + 1 pieces, so the result is never empty: an
// empty text gives one empty string. The pieces are copies and stay valid after the text behind
// the view is gone.
std::vector<std::string> paragraphs(std::string_view s) {
    std::vector<std::string> result;
    for (;;) {
        const size_t end = s.find("\r\n");
        result.emplace_back(s.substr(0, end));
        if (end == std::string_view::npos) {
            return result;
        }
        s.remove_prefix(end + 2);
    }
}

// Reports a CR or LF outside a CR LF pair. paragraphs() would leave such a character inside a
// piece, where the paragraph count could not show it.
bool hasBareLineBreak(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        // The test for the edge comes first so that s[i - 1] here, and s[i + 1] below, stay inside
        // the view.
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) {
            return true;
        }
        if (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n')) {
            return true;
        }
    }
    return false;
}

bool hasThreeSpaceIndent(const std::string& paragraph) {
    // Exactly three: a fourth space fails, and so does a paragraph of nothing but the indent. The
    // size check keeps paragraph[3] on a real character.
    return paragraph.starts_with("   ") && paragraph.size() > 3 && paragraph[3] != ' ';
}

class LongTextEntry : public testing::TestWithParam<LongEntry> {};

TEST_P(LongTextEntry, HasItsOpeningLengthAndParagraphs) {
    const LongEntry& e = GetParam();
    const std::string& text = LongText(e.table, e.index);
    // LongText gives an empty string for an index outside the table; stopping here avoids a run of
    // failures with the same cause.
    ASSERT_FALSE(text.empty());
    EXPECT_FALSE(hasBareLineBreak(text)) << text;
    // Whole-number form of "within a fifth", bounds included. For a planned 164 a difference of 32
    // passes (160 <= 164) and 33 fails (165).
    EXPECT_LE(std::abs(utf16Length(text) - e.length) * 5, e.length)
        << utf16Length(text) << " against " << e.length << ": " << text;
    const std::vector<std::string> paras = paragraphs(text);
    EXPECT_EQ(static_cast<int>(paras.size()), e.paragraphs) << text;

    // Notes are flush-left lines, so they are checked here and return before the indent test that
    // the other tables must pass.
    if (e.table == LongTable::DoshaNotes) {
        EXPECT_EQ(paras.front(), e.opening);
        for (const std::string& p : paras) {
            EXPECT_TRUE(!p.empty() && p.front() != ' ') << "line: \"" << p << '"';
        }
        return;
    }
    const std::string opening = std::string("   ") + e.opening;
    if (e.table == LongTable::OfficerTexts) {
        EXPECT_EQ(paras.front(), opening);
    } else {
        EXPECT_TRUE(text.starts_with(opening)) << text;
    }
    for (const std::string& p : paras) {
        EXPECT_TRUE(hasThreeSpaceIndent(p)) << "paragraph: \"" << p << '"';
    }
}

// A dash between words is an em dash, quotes are guillemets, and no space is doubled or left
// at a line's end: slips a reader sees at once.
TEST_P(LongTextEntry, KeepsItsTypography) {
    const LongEntry& e = GetParam();
    for (const std::string& p : paragraphs(LongText(e.table, e.index))) {
        // The indent is cut off first, or its three spaces would match the double-space slip. A
        // paragraph needs a non-space character: without one the position is npos and substr
        // throws.
        const std::string body = p.substr(p.find_first_not_of(' '));
        // The dashes are searched for with a space on each side, so the hyphen of "1-я" and a dash
        // inside a range of numbers pass.
        for (const char* slip : {"  ", " - ", " \u2013 ", "...", "\"", "'"}) {
            EXPECT_EQ(body.find(slip), std::string::npos) << '"' << slip << "\" in: " << p;
        }
        EXPECT_FALSE(body.ends_with(' ')) << p;
    }
}

INSTANTIATE_TEST_SUITE_P(AllTables, LongTextEntry, testing::ValuesIn(kEntries),
                         [](const testing::TestParamInfo<LongEntry>& info) {
                             // Gives names such as OfficerTexts_11. gtest accepts only letters,
                             // digits and underscores here and needs each name to be unique, so
                             // the bracket form of PrintTo cannot serve.
                             return std::string(tableName(info.param.table)) + "_" +
                                    std::to_string(info.param.index);
                         });

TEST(LongTexts, TablesHaveTheirSizesAndNothingBeyond) {
    const struct {
        LongTable table;
        int count;
    } sizes[] = {
        {LongTable::DoshaNotes, 6},      {LongTable::WeekdayTexts, 7},
        {LongTable::DayAnimalTexts, 12}, {LongTable::MeridianTexts, 12},
        {LongTable::OfficerTexts, 12},   {LongTable::DoshaTexts, 6},
    };
    for (const auto& s : sizes) {
        SCOPED_TRACE(tableName(s.table));
        EXPECT_EQ(LongTextCount(s.table), s.count);
        // The count is the first index past the end: it and -1 have to give an empty string, not
        // an out-of-bounds read.
        EXPECT_TRUE(LongText(s.table, s.count).empty());
        EXPECT_TRUE(LongText(s.table, -1).empty());
    }
}

TEST(LongTexts, OfficerTextsListFavourableThenUnfavourable) {
    for (int o = 0; o < 12; ++o) {
        SCOPED_TRACE(o);
        const std::vector<std::string> paras = paragraphs(LongText(LongTable::OfficerTexts, o));
        // ASSERT, because indexes 2 and 3 are read next; a failure leaves the whole test, not just
        // this entry.
        ASSERT_EQ(paras.size(), 4u);
        EXPECT_TRUE(paras[2].starts_with("   Благоприятно: ")) << paras[2];
        EXPECT_TRUE(paras[3].starts_with("   Неблагоприятно: ")) << paras[3];
    }
}

TEST(LongTexts, MeridianTextsDescribeFirstThenSecondHalf) {
    for (int h = 0; h < 12; ++h) {
        SCOPED_TRACE(h);
        const std::vector<std::string> paras = paragraphs(LongText(LongTable::MeridianTexts, h));
        // Gives the index of the first paragraph at or after from that has this opening, or
        // paras.size() for none, so a comparison with the size tells whether it was found.
        const auto find = [&](size_t from, const char* opening) {
            for (size_t i = from; i < paras.size(); ++i) {
                if (paras[i].starts_with(opening)) {
                    return i;
                }
            }
            return paras.size();
        };
        const size_t first = find(0, "   1-я половина — ");
        ASSERT_LT(first, paras.size()) << "no paragraph on the first hour";
        // Starting behind the first match enforces the order. If the first half is paragraph 0,
        // the search begins at 1; a second-half paragraph ahead of the first half would not count.
        EXPECT_LT(find(first + 1, "   2-я половина — "), paras.size())
            << "no paragraph on the second hour after the first";
    }
}

} // namespace
} // namespace tesmira
