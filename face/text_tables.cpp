#include "text_tables.h"

#include "long_texts.h"

namespace tesmira {

const std::array<std::string, 7> WeekdayTitles{
    "ВОСКРЕСЕНЬЕ — ДЕНЬ СОЛНЦА", "ПОНЕДЕЛЬНИК — ДЕНЬ ЛУНЫ", "ВТОРНИК — ДЕНЬ МАРСА",
    "СРЕДА — ДЕНЬ МЕРКУРИЯ",     "ЧЕТВЕРГ — ДЕНЬ ЮПИТЕРА",  "ПЯТНИЦА — ДЕНЬ ВЕНЕРЫ",
    "СУББОТА — ДЕНЬ САТУРНА",
};

const std::array<std::string, 12> DayAnimalTitles{
    "День Крысы",  "День Быка",   "День Тигра",    "День Кролика", "День Дракона", "День Змеи",
    "День Лошади", "День Барана", "День Обезьяны", "День Петуха",  "День Собаки",  "День Свиньи",
};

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

const std::array<std::string, 7> WeekdayNames{
    "Воскресенье", "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота",
};

const std::array<std::string, 12> MonthNamesGenitive{
    "января", "февраля", "марта",    "апреля",  "мая",    "июня",
    "июля",   "августа", "сентября", "октября", "ноября", "декабря",
};
namespace {

const std::string kEmpty;

template <std::size_t N> const std::string& slot(const std::array<std::string, N>& table, int i) {
    return i >= 0 && i < static_cast<int>(N) ? table[static_cast<std::size_t>(i)] : kEmpty;
}

// A long table fills `used` slots of its row; LongText gives empty texts for entries it lacks.
const std::string& longSlot(LongTable table, int used, int i) {
    return i >= 0 && i < used ? LongText(table, i) : kEmpty;
}

const std::string& faceSlot(int row, int i) {
    switch (row) {
    case RowWeekdayTitles:
        return slot(WeekdayTitles, i);
    case RowDayAnimalTitles:
        return slot(DayAnimalTitles, i);
    case RowWeekdayNotes:
        return slot(WeekdayNotes, i);
    case RowDayAnimalNotes:
        return slot(DayAnimalNotes, i);
    case RowMeridianTitles:
        return slot(MeridianTitles, i);
    case RowHourTitles:
        return slot(HourTitles, i);
    case RowDoshaTitles:
        return slot(DoshaTitles, i);
    case RowMeridianNotes:
        return slot(MeridianNotes, i);
    case RowOfficerNotes:
        return slot(OfficerNotes, i);
    case RowDoshaNotes:
        return longSlot(LongTable::DoshaNotes, 6, i);
    case RowActionLines:
        return slot(ActionLines, i);
    case RowDoshaActionLines:
        return slot(DoshaActionLines, i);
    default:
        return kEmpty;
    }
}

const std::string& descriptionSlot(int row, int i) {
    switch (row) {
    case RowWeekdayTexts:
        return longSlot(LongTable::WeekdayTexts, 7, i);
    case RowDayAnimalTexts:
        return longSlot(LongTable::DayAnimalTexts, 12, i);
    case RowMeridianTexts:
        return longSlot(LongTable::MeridianTexts, 12, i);
    case RowOfficerTexts:
        return longSlot(LongTable::OfficerTexts, 12, i);
    case RowDoshaTexts:
        return longSlot(LongTable::DoshaTexts, 6, i);
    default:
        return kEmpty;
    }
}

// Splits an entry counted from a row's first slot into its own row and slot.
template <typename Slot> const std::string& blockEntry(Slot slotOf, int rows, int row, int entry) {
    if (row < 0 || row >= rows || entry < 0) {
        return kEmpty;
    }
    const int flat = row * kBlockRowSlots + entry;
    return slotOf(flat / kBlockRowSlots, flat % kBlockRowSlots);
}

bool inMode(int v) {
    return v >= 0 && v <= 2;
}

bool inRow(int i) {
    return i >= 0 && i < kBlockRowSlots;
}

} // namespace

const std::string& FaceTextBlock(int row, int entry) {
    return blockEntry(faceSlot, kFaceRows, row, entry);
}

const std::string& DescriptionTextBlock(int row, int entry) {
    return blockEntry(descriptionSlot, kDescriptionRows, row, entry);
}

const std::string& DayTitle(int v, int dayIndex) {
    return (v == 0 || v == 1) && inRow(dayIndex)
               ? FaceTextBlock(RowWeekdayTitles, v * 12 + dayIndex)
               : kEmpty;
}

const std::string& PeriodTitle(int v, int s) {
    return inMode(v) && inRow(s) ? FaceTextBlock(RowMeridianTitles, v * 12 + s) : kEmpty;
}

const std::string& ActionLine(int v, int s) {
    return inMode(v) && inRow(s) ? FaceTextBlock(RowActionLines, v / 2 * 12 + s) : kEmpty;
}

const std::string& DayText(int v, int dayIndex) {
    return (v == 0 || v == 1) && inRow(dayIndex)
               ? DescriptionTextBlock(RowWeekdayTexts, v * 12 + dayIndex)
               : kEmpty;
}

const std::string& PeriodText(int v, int t) {
    return inMode(v) && inRow(t) ? DescriptionTextBlock(RowMeridianTexts, v * 12 + t) : kEmpty;
}

const std::string& DayNote(int v, int dayIndex) {
    if (v == 0) {
        return slot(WeekdayNotes, dayIndex);
    }
    return v == 1 ? slot(DayAnimalNotes, dayIndex) : kEmpty;
}

const std::string& PeriodNote(int v, int t) {
    switch (v) {
    case 0:
        return slot(MeridianNotes, t);
    case 1:
        return slot(OfficerNotes, t);
    case 2:
        return faceSlot(RowDoshaNotes, t);
    default:
        return kEmpty;
    }
}

const std::string& MonthNameGenitive(int m) {
    return slot(MonthNamesGenitive, m - 1);
}

} // namespace tesmira
