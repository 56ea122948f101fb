/*
 * Holds the short texts of the face and picks, for a mode and an index, the right text among these
 * and the long tables. The lookups by mode go through lookUp, which selects the mode's row in
 * kModeTexts and one column of it; the function found there checks the index and returns the
 * string. A mode or index out of range gives an empty string, so callers of these functions need
 * no check of their own. Results are references to strings that live as long as the program.
 */
#include "text_tables.h"

#include "engine/modes.h"
#include "long_texts.h"

namespace tesmira {

// Indexed by WeekdayIndex, Sunday first, like the other weekday tables. std::array accepts too few
// entries without complaint and leaves empty strings at the end, so a lost comma, which joins two
// literals, shows up only as shifted texts.
const std::array<std::string, 7> WeekdayTitles{
    "ВОСКРЕСЕНЬЕ — ДЕНЬ СОЛНЦА", "ПОНЕДЕЛЬНИК — ДЕНЬ ЛУНЫ", "ВТОРНИК — ДЕНЬ МАРСА",
    "СРЕДА — ДЕНЬ МЕРКУРИЯ",     "ЧЕТВЕРГ — ДЕНЬ ЮПИТЕРА",  "ПЯТНИЦА — ДЕНЬ ВЕНЕРЫ",
    "СУББОТА — ДЕНЬ САТУРНА",
};

// The order is that of DayAnimal, the rat at 0 and the pig at 11. DayAnimalNotes and the
// DayAnimalTexts file are read with the same index and must keep to it.
const std::array<std::string, 12> DayAnimalTitles{
    "День Крысы",  "День Быка",   "День Тигра",    "День Кролика", "День Дракона", "День Змеи",
    "День Лошади", "День Барана", "День Обезьяны", "День Петуха",  "День Собаки",  "День Свиньи",
};

// Adjacent literals without a comma form one entry. The three leading spaces are part of the text
// and indent the paragraph.
const std::array<std::string, 7> WeekdayNotes{
    "   Воскресенье — день активной деятельности. День хорош для реализации творческих замыслов, "
    "приёма гостей или посещения друзей.",
    "   Понедельник — день конфликтов, инфарктов и инсультов. Не занимать деньги и не давать "
    "взаймы.",
    "   Вторник — день активных и решительных действий. Самая высокая аварийность. Избегайте "
    "конфликтов и ссор.",
    "   Среда, середина недели, — самый беспокойный день. День размышлений и решения проблем.",
    "   Четверг — день активных действий. Повышается общительность, но усиливается рассеянность.",
    "   Пятница — день спокойной работы, не требующей напряжения. Хороший день для романтических "
    "встреч.",
    "   Суббота — день, который лучше всего посвятить делам, требующим терпения. Займитесь тем, "
    "что долго откладывали. Хорошо закупать продукты на неделю.",
};

const std::array<std::string, 12> DayAnimalNotes{
    "Успешный, с большими возможностями в делах. Неожиданности редки.",
    "Время сознательных усилий в работе. Возможны небольшие конфликты на почве непонимания.",
    "Нестабильный и опасный. Возможны конфликты с партнёрами, лучше переждать.",
    "Обычно мирный и спокойный. Лень преобладает над трудолюбием. Не расслабляйтесь сверх меры.",
    "Время большого энтузиазма и энергии, оптимизма и уверенности. Будьте начеку: возможны "
    "поражения и скандалы.",
    "Время высокой деловой активности. Однако необходимо соблюдать осторожность. Возможно, таятся "
    "непростые глубинные тенденции.",
    "Время повышенной уверенности в себе, возможность молниеносных решений, связанных с риском. "
    "Однако может сильно изнурять.",
    "Обычно спокойный и мирный. Нет ярко выраженных столкновений и конфликтов. Дела отходят на "
    "задний план, повышается интерес к искусству.",
    "Время активной деятельности, творчества и веселья. Но много лишней бравады, что влечёт за "
    "собой период «похмелья».",
    "Время осложнений из-за ненужной суеты. Пустых обещаний больше, чем хороших идей. Мало "
    "реальных достижений.",
    "Время побед людей с сильной волей. Не забывать про честность, верность, справедливость и "
    "порядочность.",
    "Ориентирован на действие. Много возможностей получить доходы. Но расточительность может "
    "привести к финансовым проблемам.",
};

// Indexed by double-hour, as are MeridianNotes and ActionLines, so the entries at 4 belong
// together: the stomach meridian, the stomach digesting breakfast, and breakfast time.
const std::array<std::string, 12> MeridianTitles{
    "Меридиан Желчного пузыря", "Меридиан Печени",
    "Меридиан Лёгких",          "Меридиан Толстого кишечника",
    "Меридиан Желудка",         "Меридиан Поджелудочной железы",
    "Меридиан Сердца",          "Меридиан Тонкого кишечника",
    "Меридиан Мочевого пузыря", "Меридиан Почек",
    "Меридиан Перикарда",       "Меридиан Тройного обогревателя",
};

const std::array<std::string, 12> HourTitles{
    "Час Крысы",  "Час Быка",   "Час Тигра",    "Час Кролика", "Час Дракона", "Час Змеи",
    "Час Лошади", "Час Барана", "Час Обезьяны", "Час Петуха",  "Час Собаки",  "Час Свиньи",
};

// The three names come round twice, so periods 0 and 3 share a title, while DoshaActionLines has a
// different line for each of the six.
const std::array<std::string, 6> DoshaTitles{
    "Период «Питта»", "Период «Вата»", "Период «Капха»",
    "Период «Питта»", "Период «Вата»", "Период «Капха»",
};

const std::array<std::string, 12> MeridianNotes{
    "Идёт восполнение энергии. Отсутствие сна в этот период очень вредно для организма.",
    "Происходит наиболее полноценный отдых и восстановление организма. Самый глубокий сон.",
    "Тело максимально расслаблено. Происходит очищение лёгких.",
    "Начинает работать толстый кишечник. Организм просыпается.",
    "Желудок переваривает завтрак. Улучшается обмен веществ.",
    "Активность возрастает. Благоприятно для интеллектуальной и физической деятельности.",
    "Кровь начинает приливать к пищеварительным органам.",
    "Наступает снижение работоспособности.\r\nМожно немного поспать.",
    "Подъём работоспособности. Идеальное время для спорта.",
    "Эффективность работы на высоком уровне. Это время наиболее благоприятно для физических "
    "нагрузок.",
    "Психическое состояние стабилизируется. Улучшается память. Хорошее время для очищающих "
    "процедур.",
    "Усиливается работа лимфатической системы, повышается иммунитет. Организм готовится ко сну.",
};

// Indexed by the officer, which follows from the double-hour and the day's animal together, not by
// the period alone.
const std::array<std::string, 12> OfficerNotes{
    "Установление: хорошо для основания чего-либо, желаний или планов.",
    "Избавление: хорошо для избавления от чего-то ненужного, старого, отжившего.",
    "Полнота: хорошо для позитивных дел.",
    "Баланс: хорошо для тех, у кого слабая позиция — она усилится. У кого сильная — условия станут "
    "равными.",
    "Стабильность: энергия стабильна. Хорошо для долговременных проектов.",
    "Осуществление: хорошо для начала новых дел.",
    "Разрушение: приносит прерывание, разрушение и истощение.",
    "Опасность: можно использовать, но лучше избегать.",
    "Успех: самый благоприятный час из двенадцати.",
    "Принятие: хорошо принимать что-либо, что хочется получить, и завершать ранее начатое.",
    "Открытие: хорошо для официальных открытий.",
    "Закрытие: энергия неподвижна. Низшая точка развития. Не начинайте важные дела.",
};

// Shared by modes 0 and 1, whose periods are both double-hours.
const std::array<std::string, 12> ActionLines{
    "Время сна",
    "Время сна",
    "Время сна",
    "Благоприятное время для подъёма",
    "Время завтрака",
    "Лучшее время для начала рабочего дня",
    "Время обеденного перерыва",
    "Время дневного отдыха",
    "Продолжение рабочей деятельности",
    "Наступает время ужина",
    "Релаксация, не есть",
    "Время ложиться спать",
};

const std::array<std::string, 6> DoshaActionLines{
    "Глубокий сон, обмен веществ в клетках, цветные сны, активизация подсознания",
    "Поверхностный сон, пробуждение, очищение, медитация, творчество",
    "Зарядка, лёгкий завтрак, подготовка к делам",
    "Планирование, активная деятельность, плотный обед, усиленный обмен веществ",
    "Интеллектуальная деятельность, переговоры, лёгкий ужин, прогулка",
    "Йога, снижение активности, подготовка ко сну",
};

const std::array<std::string, 7> WeekdayAbbrevs{
    "ВС", "ПН", "ВТ", "СР", "ЧТ", "ПТ", "СБ",
};

// SummariseDay reads this table without a bounds check, so it needs an entry for every value of
// WeekdayIndex.
const std::array<std::string, 7> WeekdayNames{
    "Воскресенье", "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота",
};

const std::array<std::string, 12> MonthNamesGenitive{
    "января", "февраля", "марта",    "апреля",  "мая",    "июня",
    "июля",   "августа", "сентября", "октября", "ноября", "декабря",
};
namespace {

// The lookups return references, so a text that does not exist needs a string that outlives the
// call.
const std::string kEmpty;

template <std::size_t N> const std::string& slot(const std::array<std::string, N>& table, int i) {
    // Negative indexes are tested before the cast, which would turn -1 into a huge one.
    return i >= 0 && i < static_cast<int>(N) ? table[static_cast<std::size_t>(i)] : kEmpty;
}

using Lookup = const std::string& (*)(int index);

// The table is a template argument, so each table gets a plain function of its own whose address
// fits Lookup.
template <const auto& table> const std::string& entry(int i) {
    return slot(table, i);
}

// A long table's first `used` entries; LongText gives empty texts for entries it lacks.
template <LongTable table, int used> const std::string& longEntry(int i) {
    // The limit is separate from the file's length: with 7, index 7 gives an empty text even if
    // the file has an eighth entry.
    return i >= 0 && i < used ? LongText(table, i) : kEmpty;
}

// Fills the columns for which a mode has no text; lookUp calls what it finds without a null check.
const std::string& none(int) {
    return kEmpty;
}

// Where each interpretation mode reads its texts.
struct ModeTexts {
    // The columns all have the same type, so the rows of kModeTexts must keep this order; a swap
    // would compile and show the wrong text.
    Lookup periodTitle;
    Lookup actionLine;
    Lookup dayTitle;
    // The short text, for the period panel; dayText is the long one, for the description window.
    // periodNote and periodText are paired in the same way.
    Lookup dayNote;
    Lookup dayText;
    Lookup periodNote;
    Lookup periodText;
};

// The row number is the mode. Raising kModeCount calls for a new row here, because a row left out
// holds null pointers that lookUp would call. Mode 2 has no day texts, and even its period notes
// come from a long table.
constexpr ModeTexts kModeTexts[kModeCount] = {
    {entry<MeridianTitles>, entry<ActionLines>, entry<WeekdayTitles>, entry<WeekdayNotes>,
     longEntry<LongTable::WeekdayTexts, 7>, entry<MeridianNotes>,
     longEntry<LongTable::MeridianTexts, 12>},
    {entry<HourTitles>, entry<ActionLines>, entry<DayAnimalTitles>, entry<DayAnimalNotes>,
     longEntry<LongTable::DayAnimalTexts, 12>, entry<OfficerNotes>,
     longEntry<LongTable::OfficerTexts, 12>},
    {entry<DoshaTitles>, entry<DoshaActionLines>, none, none, none,
     longEntry<LongTable::DoshaNotes, 6>, longEntry<LongTable::DoshaTexts, 6>},
};

// The column is a pointer to member, so one function serves all seven lookups by mode. DayTitle(1,
// 3) takes row 1, finds entry<DayAnimalTitles> in its dayTitle column, and slot returns "День
// Кролика".
const std::string& lookUp(Lookup ModeTexts::*column, int mode, int index) {
    return mode >= 0 && mode < kModeCount ? (kModeTexts[mode].*column)(index) : kEmpty;
}

} // namespace

const std::string& DayTitle(int mode, int dayIndex) {
    return lookUp(&ModeTexts::dayTitle, mode, dayIndex);
}

const std::string& PeriodTitle(int mode, int period) {
    return lookUp(&ModeTexts::periodTitle, mode, period);
}

const std::string& ActionLine(int mode, int period) {
    return lookUp(&ModeTexts::actionLine, mode, period);
}

const std::string& DayText(int mode, int dayIndex) {
    return lookUp(&ModeTexts::dayText, mode, dayIndex);
}

// The index is the period or, in a mode with officer notes, the officer; SectorTexts settles which
// before it calls.
const std::string& PeriodText(int mode, int noteIndex) {
    return lookUp(&ModeTexts::periodText, mode, noteIndex);
}

const std::string& DayNote(int mode, int dayIndex) {
    return lookUp(&ModeTexts::dayNote, mode, dayIndex);
}

const std::string& PeriodNote(int mode, int noteIndex) {
    return lookUp(&ModeTexts::periodNote, mode, noteIndex);
}

// Months count from 1: 12 reads entry 11, "декабря", while 0 and 13 give the empty string.
const std::string& MonthNameGenitive(int m) {
    return slot(MonthNamesGenitive, m - 1);
}

} // namespace tesmira
