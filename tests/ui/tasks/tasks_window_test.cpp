// The tasks window with its real widgets: opening state, adding, ordering, changing, deleting,
// enabling, stepping, markers and saving on closing.
#include "tasks/occurs_on.h"
#include "tasks/task_editing.h"
#include "tests/ui/tasks/tasks_window_fixture.h"
#include "windows/tasks/number_box.h"
#include "windows/tasks/task_calendar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <iterator>

namespace tesmira::test {
namespace {

// Exercises the tasks window through its widgets. A test writes a task file or starts without one,
// calls Open() to load the store and build the window, then sets controls and clicks. Selecting a
// list row loads its task into the controls, adding and changing write the controls to the store,
// and closing writes a changed store to disk. The add, change, delete and picker buttons take a
// click only while enabled, so Press() or applyEnablingRules() comes first. A reference returned
// by Open() is valid only until the next Open().
std::vector<char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A stream that failed to open yields no characters, so a missing file reads as an empty
    // vector and not as an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Focus(QWidget* widget) {
    // The event is sent straight to the widget because setFocus() delivers one only in an active
    // window, which a test cannot count on.
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(widget, &focus);
}

// Fills what a message task needs before it can be added, but leaves the period and the calendar
// day as they stand. The caller presses the button.
void FillMessageTask(TasksDialog& w, const QString& desc, const QString& hour,
                     const QString& minute) {
    w.descriptionBox->setText(desc);
    w.hourBox->setText(hour);
    w.minuteBox->setText(minute);
    w.actionChecks[kMessageRow]->setChecked(true);
    w.actionTexts[kMessageRow]->setText(QStringLiteral("Пора"));
}

TEST_F(TasksWindowTest, FirstOpeningShowsTodayAndItsTasksWithEmptyControls) {
    // Dates are day numbers with the time as a fraction, so + 1 is tomorrow and - 400 is 400 days
    // back. The daily task is still listed today, while the single one of tomorrow is not.
    WriteTasks({MakeTask(Once, Today(8, 0), "сегодня"), MakeTask(Once, Today() + 1, "завтра"),
                MakeTask(Daily, Today(14, 0) - 400, "каждый день")});
    TasksDialog& w = Open();
    w.show();

    EXPECT_EQ(w.windowTitle(), "Задания");
    EXPECT_EQ(w.size(), QSize(383, 476));
    EXPECT_EQ(w.calendar->selectedDate(), QDate(Year, Month, Day));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"08:00 — сегодня", "14:00 — каждый день"}));
    EXPECT_EQ(SelectedRow(), -1);
    EXPECT_EQ(w.hourBox->text(), "0");
    EXPECT_EQ(w.minuteBox->text(), "0");
    EXPECT_EQ(w.periodBox->currentText(), "Однократно");
    EXPECT_EQ(w.periodBox->count(), 5);
    EXPECT_EQ(w.periodBox->itemText(0), "В указанные дни");
    EXPECT_EQ(w.actionChecks[kSoundRow]->text(), "Проиграть звук");
    EXPECT_EQ(w.weekdayBoxes[0]->toolTip(), "Понедельник");
    EXPECT_EQ(w.weekdayBoxes[6]->toolTip(), "Воскресенье");
    for (QCheckBox* action : w.actionChecks)
        EXPECT_FALSE(action->isChecked()) << action->text().toStdString();
    for (QCheckBox* day : w.weekdayBoxes)
        EXPECT_FALSE(day->isEnabled());
    // The list type is spelled out because buttons and line edits are different pointer types,
    // from which no common element type can be deduced.
    for (QWidget* off : std::initializer_list<QWidget*>{
             w.addButton, w.changeButton, w.deleteButton, w.actionTexts[kSoundRow],
             w.actionPickers[kSoundRow], w.actionTexts[kMessageRow], w.actionTexts[kFileRow],
             w.actionPickers[kFileRow]})
        EXPECT_FALSE(off->isEnabled());
    // Both arrays are indexed by action row and hold null where a row has no such widget, so code
    // that walks them must check before use.
    EXPECT_EQ(w.actionTexts[kPowerOffRow], nullptr);
    EXPECT_EQ(w.actionPickers[kMessageRow], nullptr);
    EXPECT_TRUE(w.enablingTimerActive());
    EXPECT_FALSE(w.minuteFocus());
    for (QLineEdit* text : {w.descriptionBox, w.actionTexts[kSoundRow], w.actionTexts[kMessageRow],
                            w.actionTexts[kFileRow]})
        EXPECT_EQ(text->maxLength(), 299);
}

TEST_F(TasksWindowTest, AddingAt0930StoresTodayAt0930Exactly) {
    TasksDialog& w = Open();
    FillMessageTask(w, "Обед", "9", "30");
    Press(w.addButton);

    ASSERT_EQ(store->tasks().size(), 1u);
    const Task& task = store->tasks()[0];
    EXPECT_EQ(task.when, Today(9, 30)); // no trace of the 17:45:10.250 the clock stands at
    EXPECT_EQ(task.period, Once);
    EXPECT_EQ(task.actions, MessageAction);
    EXPECT_EQ(TaskTextToUtf8(task.description), "Обед");
    EXPECT_EQ(TaskTextToUtf8(task.message), "Пора");
    EXPECT_EQ(Listed(), std::vector<std::string>{"09:30 — Обед"});
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_EQ(w.hourBox->text(), "09"); // the selected task loaded back
    EXPECT_TRUE(store->unsaved());
}

TEST_F(TasksWindowTest, TasksAtOneTimeAreListedByDescriptionIgnoringCase) {
    TasksDialog& w = Open();
    // Added out of order on purpose. Comparing character codes would give Альфа, Гамма, бета,
    // since capitals come before small letters; ignoring case puts бета before Гамма.
    for (const char* desc : {"бета", "Гамма", "Альфа"}) {
        FillMessageTask(w, QString::fromUtf8(desc), "9", "30");
        Press(w.addButton);
    }
    // Я is the last letter of the alphabet, so this item can come first only if the time is
    // compared before the description.
    FillMessageTask(w, "Я раньше", "8", "0");
    Press(w.addButton);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"08:00 — Я раньше", "09:30 — Альфа",
                                                  "09:30 — бета", "09:30 — Гамма"}));
    EXPECT_EQ(SelectedRow(), 0); // the new item
}

TEST_F(TasksWindowTest, ChangingRewritesTheSelectedTaskAndKeepsItSelected) {
    WriteTasks({MakeTask(Once, Today(7, 0), "ранний"), MakeTask(Once, Today(9, 0), "поздний")});
    TasksDialog& w = Open();
    w.dayList->setCurrentRow(0);
    EXPECT_EQ(w.descriptionBox->text(), "ранний");
    w.descriptionBox->setText("самый поздний");
    w.hourBox->setText("10");
    w.actionChecks[kMessageRow]->setChecked(false);
    w.actionChecks[kPowerOffRow]->setChecked(true);
    Press(w.changeButton);

    // The task moves from 07:00 to 10:00 and so from row 0 to row 1, and the selection follows the
    // task, not the row.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"09:00 — поздний", "10:00 — самый поздний"}));
    EXPECT_EQ(SelectedRow(), 1);
    // The list is reordered but the store is not: the changed task keeps index 0 there while it
    // stands at row 1 in the window.
    const Task& task = store->tasks()[0];
    EXPECT_EQ(task.actions, PowerOffAction);
    EXPECT_EQ(task.when, Today(10, 0));
    // The message of an unchecked action stays in its field.
    EXPECT_EQ(TaskTextToUtf8(task.message), "ранний");
}

// A click on the highlighted item shows its task again, also right after it was added: "Изменить"
// then writes only what the user means to change.
TEST_F(TasksWindowTest, AClickOnTheSelectedItemShowsItsTaskAgain) {
    WriteTasks({MakeTask(Once, Today(7, 0), "ранний")});
    TasksDialog& w = Open();
    w.show();
    FillMessageTask(w, "новый", "9", "30");
    Press(w.addButton);
    ASSERT_EQ(SelectedRow(), 1);
    EXPECT_EQ(w.descriptionBox->text(), "новый");
    EXPECT_EQ(w.hourBox->text(), "09");

    // Row 1 is already current after the adding, so setCurrentRow(1) changes nothing and only the
    // click can reload the task. Row 0 then covers an item selected by an ordinary change of row.
    for (int row : {1, 0}) {
        w.dayList->setCurrentRow(row);
        const QString shown = w.descriptionBox->text();
        w.descriptionBox->setText("другой");
        w.hourBox->setText("11");
        QListWidgetItem* item = w.dayList->item(row);
        // An item view takes mouse events on its viewport, and the item's rectangle is in viewport
        // coordinates. The window was shown above so that the list has its layout.
        QTest::mouseClick(w.dayList->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w.dayList->visualItemRect(item).center());
        EXPECT_EQ(SelectedRow(), row);
        EXPECT_EQ(w.descriptionBox->text(), shown) << row;
        EXPECT_NE(w.hourBox->text(), "11") << row;
    }
    // Row 0 is selected here and its own values are loaded back, so the change must leave the list
    // as it was. Had the edits stayed, it would read 11:00 — другой.
    Press(w.changeButton);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"07:00 — ранний", "09:30 — новый"}));
}

// The pickers open Qt's file dialog with their own titles.
TEST_F(TasksWindowTest, FilePickersSayWhatToChoose) {
    TasksDialog& w = Open();
    w.show();
    for (auto [row, title] : {std::pair{kSoundRow, "Выберите звук"}, {kFileRow, "Выберите файл"}}) {
        w.actionChecks[row]->setChecked(true);
        // The picker is enabled by the check box only once the rules have run, and click() on a
        // disabled button does nothing.
        w.applyEnablingRules();
        QString shown;
        // Queued before the click because the modal dialog keeps click() from returning. The
        // dialog's own event loop runs this lambda, which reads the title and rejects the dialog
        // to let the test go on.
        QTimer::singleShot(0, &w, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->windowTitle();
            dialog->reject();
        });
        w.actionPickers[row]->click();
        EXPECT_EQ(shown, QString::fromUtf8(title));
        // Cancelling the dialog must leave the field untouched.
        EXPECT_EQ(w.actionTexts[row]->text(), QString());
    }
}

TEST_F(TasksWindowTest, DeletingKeepsEveryItemOnItsOwnTaskAndSelectsItsNeighbour) {
    // Stored as A, B, C, D but listed by time as D, B, C, A, so a row number is not a store index:
    // row 0 is D, index 3, and row 3 is A, index 0. The fifth task belongs to another day and must
    // survive all the deletions.
    WriteTasks({MakeTask(Once, Today(10, 0), "A"), MakeTask(Once, Today(8, 0), "B"),
                MakeTask(Once, Today(9, 0), "C"), MakeTask(Once, Today(7, 0), "D"),
                MakeTask(Once, Today(6, 0) + 1, "tomorrow")});
    TasksDialog& w = Open();
    // Removing a task can shift the indices of those behind it. Comparing each row's text with the
    // task its index points to reveals an index that was not adjusted.
    const auto expectItemsOnTheirTasks = [&] {
        const std::vector<int> tasks = w.dayItemTasks();
        // Stops the lambda before the loop if the two lengths differ, since the rows are indexed
        // together.
        ASSERT_EQ(tasks.size(), static_cast<std::size_t>(w.dayList->count()));
        for (std::size_t row = 0; row < tasks.size(); ++row)
            EXPECT_EQ(w.dayList->item(static_cast<int>(row))->text().toStdString(),
                      TaskItemText(store->tasks()[tasks[row]]));
    };
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"07:00 — D", "08:00 — B", "09:00 — C", "10:00 — A"}));

    w.dayList->setCurrentRow(1); // B, the second task of the list
    Press(w.deleteButton);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"07:00 — D", "09:00 — C", "10:00 — A"}));
    expectItemsOnTheirTasks();
    // The item after the deleted one moves up into row 1, is selected there, and has its task
    // loaded.
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_EQ(w.descriptionBox->text(), "C");

    w.dayList->setCurrentRow(2); // the last of three
    Press(w.deleteButton);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"07:00 — D", "09:00 — C"}));
    expectItemsOnTheirTasks();
    // No item follows the last one, so the selection goes to the new last row instead.
    EXPECT_EQ(SelectedRow(), 1);

    // No row is chosen between these two presses: the first deletes C and must leave D selected,
    // or the second would find the button disabled.
    Press(w.deleteButton);
    Press(w.deleteButton);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(SelectedRow(), -1);
    ASSERT_EQ(store->tasks().size(), 1u);
    EXPECT_EQ(TaskTextToUtf8(store->tasks()[0].description), "tomorrow");
    EXPECT_TRUE(store->unsaved());
}

TEST_F(TasksWindowTest, EnablingRulesFollowTheControls) {
    WriteTasks({MakeTask(Daily, Today(7, 0), "есть")});
    TasksDialog& w = Open();
    w.show();
    // One call refreshes all the controls, so the checks that read isEnabled() directly depend on
    // the nearest enabled() call before them.
    const auto enabled = [&](QWidget* widget) {
        w.applyEnablingRules();
        return widget->isEnabled();
    };
    w.descriptionBox->setText("Звонок");
    w.actionChecks[kSoundRow]->setChecked(true);
    EXPECT_TRUE(enabled(w.actionTexts[kSoundRow]));
    EXPECT_TRUE(w.actionPickers[kSoundRow]->isEnabled());
    EXPECT_FALSE(w.addButton->isEnabled()); // no file yet
    w.actionTexts[kSoundRow]->setText("bell.wav");
    EXPECT_TRUE(enabled(w.addButton));
    EXPECT_FALSE(w.changeButton->isEnabled()); // nothing selected
    EXPECT_FALSE(w.deleteButton->isEnabled());

    w.periodBox->setCurrentIndex(SpecifiedDays);
    EXPECT_TRUE(enabled(w.weekdayBoxes[2]));
    EXPECT_FALSE(w.addButton->isEnabled()); // chosen days, none checked
    w.weekdayBoxes[2]->setChecked(true);
    EXPECT_TRUE(enabled(w.addButton));

    // Loading replaces the unsaved entries: the period becomes daily, which turns the weekday
    // boxes off, and the sound action is unchecked, which turns its field off.
    w.dayList->setCurrentRow(0); // loads a daily task with a message
    EXPECT_TRUE(enabled(w.changeButton));
    EXPECT_TRUE(w.deleteButton->isEnabled());
    EXPECT_FALSE(w.weekdayBoxes[2]->isEnabled());
    EXPECT_FALSE(w.actionTexts[kSoundRow]->isEnabled());
    // Adding and changing need a description, while deleting needs only a selected item.
    w.descriptionBox->clear();
    EXPECT_FALSE(enabled(w.addButton));
    EXPECT_FALSE(w.changeButton->isEnabled());
    EXPECT_TRUE(w.deleteButton->isEnabled());

    // The window's own timer applies the rules while it is open, and stops when it closes.
    w.actionChecks[kFileRow]->setChecked(true);
    // The rules are not applied by hand here, so only the timer can enable the field. The wait
    // ends after two seconds, so a dead timer fails the test and does not hang it.
    QElapsedTimer waited;
    waited.start();
    while (!w.actionTexts[kFileRow]->isEnabled() && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(w.actionTexts[kFileRow]->isEnabled());
    w.reject();
    EXPECT_FALSE(w.enablingTimerActive());
}

TEST_F(TasksWindowTest, StepButtonsWrapOnTheBoxThatHadTheFocus) {
    TasksDialog& w = Open();
    struct Case {
        NumberBox* box;
        const char* text;
        int direction;
        const char* result;
    } cases[] = {
        {w.hourBox, "23", 1, "0"},    {w.hourBox, "0", -1, "23"},   {w.hourBox, "", 1, "1"},
        {w.hourBox, "09", 1, "10"},   {w.minuteBox, "0", -1, "59"}, {w.minuteBox, "59", 1, "0"},
        {w.minuteBox, "x", -1, "59"},
    };
    // The hour box is the target until the minute box first has the focus.
    w.minuteBox->setText("5");
    w.hourBox->setText("3");
    w.stepUp->click();
    EXPECT_EQ(w.hourBox->text(), "4");
    EXPECT_EQ(w.minuteBox->text(), "5");
    // Text that is not a number counts as 0, so an empty box steps up to 1 and "x" steps down to
    // 59. "09" is read as decimal nine, and results carry no leading zero.
    for (const Case& c : cases) {
        Focus(c.box);
        EXPECT_EQ(w.minuteFocus(), c.box == w.minuteBox);
        c.box->setText(c.text);
        (c.direction > 0 ? w.stepUp : w.stepDown)->click();
        EXPECT_EQ(c.box->text(), c.result) << c.text;
        // Clicking a step button must leave the focus with the box, so that repeated clicks go on
        // changing the same number.
        EXPECT_EQ(w.focusWidget(), c.box);
    }
}

TEST_F(TasksWindowTest, NumberBoxesClampTheirOwnStepsAndTypedText) {
    TasksDialog& w = Open();
    w.hourBox->setText("23");
    // Unlike the step buttons, which wrap from 23 to 0, the arrow keys stop at the ends of the
    // range.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(w.hourBox, &up);
    EXPECT_EQ(w.hourBox->text(), "23");
    w.minuteBox->setText("75");
    // The signal is emitted directly, standing for the end of typing without a real loss of focus.
    // Setting text from code does not emit it, so 75 is corrected only now.
    emit w.minuteBox->editingFinished();
    EXPECT_EQ(w.minuteBox->text(), "59");
    w.minuteBox->setText("");
    emit w.minuteBox->editingFinished();
    EXPECT_EQ(w.minuteBox->text(), "0");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(w.minuteBox, &down);
    EXPECT_EQ(w.minuteBox->text(), "0");
}

TEST_F(TasksWindowTest, LoadingATaskSetsTheWeekdayBoxesOnlyForChosenDays) {
    Task mondaysAndSundays = MakeTask(SpecifiedDays, Today(6, 0), "пн и вс");
    // One bit for each day from Monday at bit 0: 65 = 1 + 64 sets bits 0 and 6, Monday and Sunday.
    mondaysAndSundays.weekdays = 65;
    WriteTasks({mondaysAndSundays, MakeTask(Weekly, Today(6, 30), "по средам")});
    TasksDialog& w = Open();

    // This day lies before the task's own date of 12 March, yet the task is listed: for chosen
    // days the weekday decides. The weekly task falls on Wednesdays and stays out.
    w.calendar->pick(QDate(2025, 3, 10)); // a Monday
    EXPECT_EQ(Listed(), std::vector<std::string>{"06:00 — пн и вс"});
    w.dayList->setCurrentRow(0);
    EXPECT_EQ(w.periodBox->currentIndex(), SpecifiedDays);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(w.weekdayBoxes[i]->isChecked(), i == 0 || i == 6) << i;

    w.calendar->pick(QDate(2025, 3, 19)); // a Wednesday
    EXPECT_EQ(Listed(), std::vector<std::string>{"06:30 — по средам"});
    w.dayList->setCurrentRow(0);
    EXPECT_EQ(w.periodBox->currentText(), "Еженедельно");
    // The boxes for Monday and Sunday were checked by the previous load, so loading a task with
    // another period must clear them.
    for (QCheckBox* day : w.weekdayBoxes)
        EXPECT_FALSE(day->isChecked());
}

TEST_F(TasksWindowTest, MarkersForTwoAndForEightTasks) {
    TaskList tasks;
    for (int i = 0; i < 2; ++i)
        tasks.push_back(MakeTask(Once, Today(8, i), "12-е"));
    // Eight tasks on one day, two more than the six markers expected below, to show that the
    // number drawn is capped.
    for (int i = 0; i < 8; ++i)
        tasks.push_back(MakeTask(Once, TaskSerial(2025, 3, 20, 9, i), "20-е"));
    WriteTasks(tasks);
    TasksDialog& w = Open();
    TaskCalendar& calendar = *w.calendar;
    // The expected rectangles are pixel positions for exactly this size, so the test stops here if
    // the layout differs. Markers run from right to left, 10 pixels apart: 9 of width and 1 of
    // gap, as in 129 and 119. A second row lies 10 pixels higher, at 99 above 109.
    ASSERT_EQ(calendar.size(), QSize(369, 160));

    // The 12th (row 4, Wednesday): two markers 9 wide, centred on the box 81..99.
    EXPECT_EQ(calendar.markerRects(QDate(2025, 3, 12)),
              (std::vector<QRectF>{QRectF(129, 86, 9, 8), QRectF(119, 86, 9, 8)}));
    // The 20th (row 5, Thursday): six markers in two rows from the box's bottom at 118.
    EXPECT_EQ(
        calendar.markerRects(QDate(2025, 3, 20)),
        (std::vector<QRectF>{QRectF(182, 109, 9, 9), QRectF(172, 109, 9, 9), QRectF(162, 109, 9, 9),
                             QRectF(182, 99, 9, 9), QRectF(172, 99, 9, 9), QRectF(162, 99, 9, 9)}));
    EXPECT_TRUE(calendar.markerRects(QDate(2025, 3, 13)).empty());
    EXPECT_TRUE(calendar.markerRects(QDate(2025, 4, 12)).empty()); // not the month shown

    // The marker picture is drawn there: the box holds more than the cell's plain background.
    const QImage shot = calendar.grab().toImage();
    // Two pixels left of the leftmost marker at 162, and level with the lower row, which spans 109
    // to 117.
    const QRgb background = shot.pixel(160, 111); // beside the six markers, same row
    int marked = 0;
    // Covers both marker rows, 29 by 19 pixels or 551 in all. The gaps and any see-through parts
    // of the picture keep the background, so only a clear minimum is asked for, not an exact
    // count.
    for (int y = 99; y < 118; ++y)
        for (int x = 162; x < 191; ++x)
            marked += shot.pixel(x, y) != background;
    EXPECT_GT(marked, 100);
}

TEST_F(TasksWindowTest, ClosingSavesOnlyAfterAChange) {
    {
        TasksDialog& w = Open();
        w.reject();
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    {
        // The data folder is created when it is missing.
        TasksDialog& w = Open();
        FillMessageTask(w, "Обед", "9", "30");
        Press(w.addButton);
        // The store is written during this call, through the window's finished signal, so the file
        // can be checked straight away.
        w.reject();
        EXPECT_FALSE(store->unsaved());
        ASSERT_TRUE(std::filesystem::exists(file));
        // One task makes exactly one record, with nothing before or after it in the file.
        EXPECT_EQ(std::filesystem::file_size(file), kTaskRecordSize);
    }
    const std::vector<char> saved = Bytes(file);
    // The time stamp is kept as well as the bytes, because writing the same content again would
    // leave the bytes equal.
    const auto stamp = std::filesystem::last_write_time(file);
    {
        TasksDialog& w = Open();
        ASSERT_EQ(store->tasks().size(), 1u);
        // Loading a task into the controls must not count as a change to the store.
        w.dayList->setCurrentRow(0);
        // QDialog turns close() into reject() only while it is visible, so without show() the
        // finished signal would not be sent and the save would not be tried.
        w.show();
        w.close();
        EXPECT_EQ(std::filesystem::last_write_time(file), stamp);
        EXPECT_EQ(Bytes(file), saved);
    }
}

TEST_F(TasksWindowTest, ChangingATaskToItsOwnValuesWritesTheSameBytes) {
    // Texts with remnants of longer earlier texts after their terminators.
    Task task = MakeTask(Weekly, Today(9, 30), "длинное старое описание",
                         PlaySoundAction | MessageAction | OpenAction | PowerOffAction);
    SetTaskText(task.description, "Обед");
    SetTaskText(task.soundFile, "a.wav");
    SetTaskText(task.fileToOpen, "/home/user/меню.txt");
    SetTaskText(task.message, "Пора");
    // The second task is at 06:00 and takes row 0, so the task under test, first in the file, is
    // at row 1.
    WriteTasks({task, MakeTask(Daily, Today(6, 0) - 40, "другое")});
    const std::vector<char> before = Bytes(file);

    TasksDialog& w = Open();
    w.dayList->setCurrentRow(1);
    Press(w.changeButton);
    // A change counts as unsaved even when the values are equal, so closing really does write the
    // file and the comparison below is not between untouched bytes.
    EXPECT_TRUE(store->unsaved());
    w.reject();
    // Whole files are compared, so the bytes behind the terminators count too: setting an
    // unchanged text must not clear what lies after it.
    EXPECT_EQ(Bytes(file), before);
}

} // namespace
} // namespace tesmira::test
