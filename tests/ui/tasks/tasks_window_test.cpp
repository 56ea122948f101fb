// The tasks window with its real widgets: opening state, adding, ordering, changing, deleting,
// enabling, stepping, markers and saving on closing.
#include "tasks/occurs_on.h"
#include "tasks/task_editing.h"
#include "tasks/window/number_box.h"
#include "tasks/window/task_calendar.h"
#include "tests/ui/tasks/tasks_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <fstream>
#include <iterator>

namespace tesmira::test {
namespace {

std::vector<char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Focus(QWidget* widget) {
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(widget, &focus);
}

void FillMessageTask(TfrmUserEvents& w, const QString& desc, const QString& hour,
                     const QString& minute) {
    w.edDesc->setText(desc);
    w.nbHour->setText(hour);
    w.nbMin->setText(minute);
    w.cbMsg->setChecked(true);
    w.edMsg->setText(QStringLiteral("Пора"));
}

TEST_F(TasksWindowTest, FirstOpeningShowsTodayAndItsTasksWithEmptyControls) {
    WriteTasks({MakeTask(Once, Today(8, 0), "сегодня"), MakeTask(Once, Today() + 1, "завтра"),
                MakeTask(Daily, Today(14, 0) - 400, "каждый день")});
    TfrmUserEvents& w = Open();
    w.show();

    EXPECT_EQ(w.windowTitle(), "Задания");
    EXPECT_EQ(w.size(), QSize(383, 476));
    EXPECT_EQ(w.Calendar->selectedDate(), QDate(Year, Month, Day));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"08:00 — сегодня", "14:00 — каждый день"}));
    EXPECT_EQ(SelectedRow(), -1);
    EXPECT_EQ(w.nbHour->text(), "0");
    EXPECT_EQ(w.nbMin->text(), "0");
    EXPECT_EQ(w.cbPeriod->currentText(), "Однократно");
    EXPECT_EQ(w.cbPeriod->count(), 5);
    EXPECT_EQ(w.cbPeriod->itemText(0), "В указанные дни");
    for (QCheckBox* action : {w.cbPlay, w.cbMsg, w.cbOpen, w.cbPower})
        EXPECT_FALSE(action->isChecked()) << action->text().toStdString();
    for (QCheckBox* day : w.weekdayBoxes)
        EXPECT_FALSE(day->isEnabled());
    for (QWidget* off : std::initializer_list<QWidget*>{w.btAdd, w.btEdit, w.btDelete, w.edPlay,
                                                        w.btPlay, w.edMsg, w.edOpen, w.btOpen})
        EXPECT_FALSE(off->isEnabled());
    EXPECT_TRUE(w.Timer.isActive());
    EXPECT_FALSE(w.minuteFocus());
    for (QLineEdit* text : {w.edDesc, w.edPlay, w.edMsg, w.edOpen})
        EXPECT_EQ(text->maxLength(), 299);
}

TEST_F(TasksWindowTest, AddingAt0930StoresTodayAt0930Exactly) {
    TfrmUserEvents& w = Open();
    FillMessageTask(w, "Обед", "9", "30");
    Press(w.btAdd);

    ASSERT_EQ(w.tasks().size(), 1u);
    const CALENDAR_DATA& task = w.tasks()[0];
    EXPECT_EQ(task.When, Today(9, 30)); // no trace of the 17:45:10.250 the clock stands at
    EXPECT_EQ(task.Period, Once);
    EXPECT_EQ(task.Actions, ActMsg);
    EXPECT_EQ(TaskTextToUtf8(task.Desc), "Обед");
    EXPECT_EQ(TaskTextToUtf8(task.MsgText), "Пора");
    EXPECT_EQ(Listed(), std::vector<std::string>{"09:30 — Обед"});
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_EQ(w.nbHour->text(), "09"); // the selected task loaded back
    EXPECT_TRUE(w.changed());
}

TEST_F(TasksWindowTest, TasksAtOneTimeAreListedByDescriptionIgnoringCase) {
    TfrmUserEvents& w = Open();
    for (const char* desc : {"бета", "Гамма", "Альфа"}) {
        FillMessageTask(w, QString::fromUtf8(desc), "9", "30");
        Press(w.btAdd);
    }
    FillMessageTask(w, "Я раньше", "8", "0");
    Press(w.btAdd);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"08:00 — Я раньше", "09:30 — Альфа",
                                                  "09:30 — бета", "09:30 — Гамма"}));
    EXPECT_EQ(SelectedRow(), 0); // the new item
}

TEST_F(TasksWindowTest, ChangingRewritesTheSelectedTaskAndKeepsItSelected) {
    WriteTasks({MakeTask(Once, Today(7, 0), "ранний"), MakeTask(Once, Today(9, 0), "поздний")});
    TfrmUserEvents& w = Open();
    w.lbActions->setCurrentRow(0);
    EXPECT_EQ(w.edDesc->text(), "ранний");
    w.edDesc->setText("самый поздний");
    w.nbHour->setText("10");
    w.cbMsg->setChecked(false);
    w.cbPower->setChecked(true);
    Press(w.btEdit);

    EXPECT_EQ(Listed(), (std::vector<std::string>{"09:00 — поздний", "10:00 — самый поздний"}));
    EXPECT_EQ(SelectedRow(), 1);
    const CALENDAR_DATA& task = w.tasks()[0];
    EXPECT_EQ(task.Actions, ActPowerOff);
    EXPECT_EQ(task.When, Today(10, 0));
    // The message of an unchecked action stays in its field.
    EXPECT_EQ(TaskTextToUtf8(task.MsgText), "ранний");
}

TEST_F(TasksWindowTest, DeletingKeepsEveryItemOnItsOwnTaskAndSelectsItsNeighbour) {
    WriteTasks({MakeTask(Once, Today(10, 0), "A"), MakeTask(Once, Today(8, 0), "B"),
                MakeTask(Once, Today(9, 0), "C"), MakeTask(Once, Today(7, 0), "D"),
                MakeTask(Once, Today(6, 0) + 1, "tomorrow")});
    TfrmUserEvents& w = Open();
    const auto expectItemsOnTheirTasks = [&] {
        const std::vector<int> tasks = w.dayItemTasks();
        ASSERT_EQ(tasks.size(), static_cast<std::size_t>(w.lbActions->count()));
        for (std::size_t row = 0; row < tasks.size(); ++row)
            EXPECT_EQ(w.lbActions->item(static_cast<int>(row))->text().toStdString(),
                      TaskItemText(w.tasks()[tasks[row]]));
    };
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"07:00 — D", "08:00 — B", "09:00 — C", "10:00 — A"}));

    w.lbActions->setCurrentRow(1); // B, the second task of the list
    Press(w.btDelete);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"07:00 — D", "09:00 — C", "10:00 — A"}));
    expectItemsOnTheirTasks();
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_EQ(w.edDesc->text(), "C");

    w.lbActions->setCurrentRow(2); // the last of three
    Press(w.btDelete);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"07:00 — D", "09:00 — C"}));
    expectItemsOnTheirTasks();
    EXPECT_EQ(SelectedRow(), 1);

    Press(w.btDelete);
    Press(w.btDelete);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(SelectedRow(), -1);
    ASSERT_EQ(w.tasks().size(), 1u);
    EXPECT_EQ(TaskTextToUtf8(w.tasks()[0].Desc), "tomorrow");
    EXPECT_TRUE(w.changed());
}

TEST_F(TasksWindowTest, EnablingRulesFollowTheControls) {
    WriteTasks({MakeTask(Daily, Today(7, 0), "есть")});
    TfrmUserEvents& w = Open();
    w.show();
    const auto enabled = [&](QWidget* widget) {
        w.TimerTimer();
        return widget->isEnabled();
    };
    w.edDesc->setText("Звонок");
    w.cbPlay->setChecked(true);
    EXPECT_TRUE(enabled(w.edPlay));
    EXPECT_TRUE(w.btPlay->isEnabled());
    EXPECT_FALSE(w.btAdd->isEnabled()); // no file yet
    w.edPlay->setText("bell.wav");
    EXPECT_TRUE(enabled(w.btAdd));
    EXPECT_FALSE(w.btEdit->isEnabled()); // nothing selected
    EXPECT_FALSE(w.btDelete->isEnabled());

    w.cbPeriod->setCurrentIndex(SpecifiedDays);
    EXPECT_TRUE(enabled(w.cbSr));
    EXPECT_FALSE(w.btAdd->isEnabled()); // chosen days, none checked
    w.cbSr->setChecked(true);
    EXPECT_TRUE(enabled(w.btAdd));

    w.lbActions->setCurrentRow(0); // loads a daily task with a message
    EXPECT_TRUE(enabled(w.btEdit));
    EXPECT_TRUE(w.btDelete->isEnabled());
    EXPECT_FALSE(w.cbSr->isEnabled());
    EXPECT_FALSE(w.edPlay->isEnabled());
    w.edDesc->clear();
    EXPECT_FALSE(enabled(w.btAdd));
    EXPECT_FALSE(w.btEdit->isEnabled());
    EXPECT_TRUE(w.btDelete->isEnabled());

    // The window's own timer applies the rules while it is open, and stops when it closes.
    w.cbOpen->setChecked(true);
    QElapsedTimer waited;
    waited.start();
    while (!w.edOpen->isEnabled() && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(w.edOpen->isEnabled());
    w.reject();
    EXPECT_FALSE(w.Timer.isActive());
}

TEST_F(TasksWindowTest, StepButtonsWrapOnTheBoxThatHadTheFocus) {
    TfrmUserEvents& w = Open();
    struct Case {
        NumberBox* box;
        const char* text;
        int direction;
        const char* result;
    } cases[] = {
        {w.nbHour, "23", 1, "0"},  {w.nbHour, "0", -1, "23"}, {w.nbHour, "", 1, "1"},
        {w.nbHour, "09", 1, "10"}, {w.nbMin, "0", -1, "59"},  {w.nbMin, "59", 1, "0"},
        {w.nbMin, "x", -1, "59"},
    };
    // The hour box is the target until the minute box first has the focus.
    w.nbMin->setText("5");
    w.nbHour->setText("3");
    w.cbUp->click();
    EXPECT_EQ(w.nbHour->text(), "4");
    EXPECT_EQ(w.nbMin->text(), "5");
    for (const Case& c : cases) {
        Focus(c.box);
        EXPECT_EQ(w.minuteFocus(), c.box == w.nbMin);
        c.box->setText(c.text);
        (c.direction > 0 ? w.cbUp : w.cbDown)->click();
        EXPECT_EQ(c.box->text(), c.result) << c.text;
        EXPECT_EQ(w.focusWidget(), c.box);
    }
}

TEST_F(TasksWindowTest, NumberBoxesClampTheirOwnStepsAndTypedText) {
    TfrmUserEvents& w = Open();
    w.nbHour->setText("23");
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(w.nbHour, &up);
    EXPECT_EQ(w.nbHour->text(), "23");
    w.nbMin->setText("75");
    emit w.nbMin->editingFinished();
    EXPECT_EQ(w.nbMin->text(), "59");
    w.nbMin->setText("");
    emit w.nbMin->editingFinished();
    EXPECT_EQ(w.nbMin->text(), "0");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(w.nbMin, &down);
    EXPECT_EQ(w.nbMin->text(), "0");
}

TEST_F(TasksWindowTest, LoadingATaskSetsTheWeekdayBoxesOnlyForChosenDays) {
    CALENDAR_DATA mondaysAndSundays = MakeTask(SpecifiedDays, Today(6, 0), "пн и вс");
    mondaysAndSundays.Days = 65;
    WriteTasks({mondaysAndSundays, MakeTask(Weekly, Today(6, 30), "по средам")});
    TfrmUserEvents& w = Open();

    w.Calendar->pick(QDate(2025, 3, 10)); // a Monday
    EXPECT_EQ(Listed(), std::vector<std::string>{"06:00 — пн и вс"});
    w.lbActions->setCurrentRow(0);
    EXPECT_EQ(w.cbPeriod->currentIndex(), SpecifiedDays);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(w.weekdayBoxes[i]->isChecked(), i == 0 || i == 6) << i;

    w.Calendar->pick(QDate(2025, 3, 19)); // a Wednesday
    EXPECT_EQ(Listed(), std::vector<std::string>{"06:30 — по средам"});
    w.lbActions->setCurrentRow(0);
    EXPECT_EQ(w.cbPeriod->currentText(), "Еженедельно");
    for (QCheckBox* day : w.weekdayBoxes)
        EXPECT_FALSE(day->isChecked());
}

TEST_F(TasksWindowTest, MarkersForTwoAndForEightTasks) {
    TaskList tasks;
    for (int i = 0; i < 2; ++i)
        tasks.push_back(MakeTask(Once, Today(8, i), "12-е"));
    for (int i = 0; i < 8; ++i)
        tasks.push_back(MakeTask(Once, TaskSerial(2025, 3, 20, 9, i), "20-е"));
    WriteTasks(tasks);
    TfrmUserEvents& w = Open();
    TaskCalendar& calendar = *w.Calendar;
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
    const QRgb background = shot.pixel(160, 111); // beside the six markers, same row
    int marked = 0;
    for (int y = 99; y < 118; ++y)
        for (int x = 162; x < 191; ++x)
            marked += shot.pixel(x, y) != background;
    EXPECT_GT(marked, 100);
}

TEST_F(TasksWindowTest, ClosingSavesOnlyAfterAChange) {
    {
        TfrmUserEvents& w = Open();
        w.reject();
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    {
        // The data folder is created when it is missing.
        TfrmUserEvents& w = Open();
        FillMessageTask(w, "Обед", "9", "30");
        Press(w.btAdd);
        w.reject();
        EXPECT_FALSE(w.changed());
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(std::filesystem::file_size(file), TaskRecordSize);
    }
    const std::vector<char> saved = Bytes(file);
    const auto stamp = std::filesystem::last_write_time(file);
    {
        TfrmUserEvents& w = Open();
        ASSERT_EQ(w.tasks().size(), 1u);
        w.lbActions->setCurrentRow(0);
        w.show();
        w.close();
        EXPECT_EQ(std::filesystem::last_write_time(file), stamp);
        EXPECT_EQ(Bytes(file), saved);
    }
}

TEST_F(TasksWindowTest, ChangingATaskToItsOwnValuesWritesTheSameBytes) {
    // Texts with remnants of longer earlier texts after their terminators.
    CALENDAR_DATA task = MakeTask(Weekly, Today(9, 30), "длинное старое описание",
                                  ActPlay | ActMsg | ActOpen | ActPowerOff);
    SetTaskText(task.Desc, "Обед");
    SetTaskText(task.PlayFile, "a.wav");
    SetTaskText(task.OpenFile, "/home/user/меню.txt");
    SetTaskText(task.MsgText, "Пора");
    WriteTasks({task, MakeTask(Daily, Today(6, 0) - 40, "другое")});
    const std::vector<char> before = Bytes(file);

    TfrmUserEvents& w = Open();
    w.lbActions->setCurrentRow(1);
    Press(w.btEdit);
    EXPECT_TRUE(w.changed());
    w.reject();
    EXPECT_EQ(Bytes(file), before);
}

} // namespace
} // namespace tesmira::test
