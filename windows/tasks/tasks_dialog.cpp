/*
 * Connects a calendar, a list of one day's tasks and a set of edit controls to the task store.
 * Choosing a day rebuilds the list; selecting a line copies its task into the controls; the add
 * and change buttons read the controls back into a task and write it to the store. The lines are
 * kept in dayItems_, in the same order as the list widget, each with its task's index in the
 * store, so sorting and showing must go together. A timer re-evaluates which controls are enabled,
 * instead of each control reporting its edits.
 */
#include "windows/tasks/tasks_dialog.h"

#include "core/clock.h"
#include "core/task_store.h"
#include "platform/paths.h"
#include "tasks/occurs_on.h"
#include "tasks/task_date.h"
#include "tasks/task_editing.h"
#include "tasks/task_text.h"
#include "windows/tasks/number_box.h"
#include "windows/tasks/task_calendar.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace tesmira {

namespace {

constexpr int kTextLimit = static_cast<int>(kTaskTextCapacity);

QString text(const TaskText& field) {
    return QString::fromStdString(TaskTextToUtf8(field));
}

// Carries no hour or minute, so it stands for the day as a whole when tasks are tested against it.
double daySerialOf(const QDate& date) {
    return TaskSerial(date.year(), date.month(), date.day());
}

QDate today(const Clock& clock) {
    const DateTime now = clock.local();
    return QDate(now.year, now.month, now.day);
}

QLabel* makeLabel(const QString& text, int x, int y, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
    label->move(x, y);
    return label;
}

// The length cap applies to text set by code as well as to typing: a longer text would be cut,
// which is why pickFile checks the length itself.
QLineEdit* makeEdit(int x, int y, int width, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(kTextLimit);
    edit->setGeometry(x, y, width, 22);
    return edit;
}

QPushButton* makeButton(const QString& text, int x, int y, int width, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // Enter in a text box must not add or change a task by itself.
    button->setAutoDefault(false);
    button->setGeometry(x, y, width, 22);
    return button;
}

} // namespace

TasksDialog::TasksDialog(TaskStore& store, const Clock& clock, const QString& programFolder,
                         QWidget* parent)
    : QDialog(parent), store_(store), clock_(clock), programFolder_(programFolder) {
    // Must come first: the lines below use the calendar created here. Setting the date does not
    // signal, so the list is filled by the explicit showDay call at the end.
    makeControls();
    const QDate day = today(clock_);
    calendar->setToday(day);
    calendar->setSelectedDate(day);
    // Uses the same OccursOn test as the day list, so markers and list follow one rule. The whole
    // store is scanned for each day of the month at each paint: 31 scans for January.
    calendar->setTaskCounter([this](const QDate& day) {
        const double serial = daySerialOf(day);
        const TaskList& tasks = store_.tasks();
        return static_cast<int>(std::count_if(
            tasks.begin(), tasks.end(), [serial](const Task& t) { return OccursOn(t, serial); }));
    });
    // A store change repaints the markers only; the day list is brought up to date by the methods
    // that edit the store.
    connect(&store_, &TaskStore::changed, calendar, qOverload<>(&QWidget::update));
    showDay();
}

void TasksDialog::makeControls() {
    setWindowTitle(QStringLiteral("Задания"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(383, 476);
    // The controls are placed by the pixel: a compact face keeps every caption clear of its box.
    QFont face(QStringLiteral("Arial"));
    face.setPixelSize(12);
    setFont(face);

    calendar = new TaskCalendar(this);
    // The size has to be set before the weekday boxes are placed, because the header cells are
    // computed from it.
    calendar->setGeometry(8, 5, 369, 160);
    connect(calendar, &TaskCalendar::dayPicked, this, &TasksDialog::showDay);

    // The weekday boxes lie at the right of the calendar's weekday names.
    const QStringList weekdays = {"Понедельник", "Вторник", "Среда",      "Четверг",
                                  "Пятница",     "Суббота", "Воскресенье"};
    for (int column = 0; column < 7; ++column) {
        // The cell is in the calendar's coordinates, but the boxes are children of the dialog,
        // hence the shift by the calendar's position. A cell ending at x = 60 puts its box at 60 -
        // 24 = 36.
        const QRectF cell = calendar->weekdayHeaderCell(column).translated(calendar->pos());
        auto* box = new QCheckBox(this);
        box->setGeometry(qRound(cell.right()) - 24, qRound(cell.center().y() - 9.5), 19, 19);
        box->setToolTip(weekdays[column]);
        box->raise();
        weekdayBoxes[column] = box;
    }

    makeLabel(QStringLiteral("Описание:"), 7, 174, this);
    descriptionBox = makeEdit(66, 171, 311, this);
    makeTimeControls();

    makeLabel(QStringLiteral("Периодичность:"), 141, 203, this);
    periodBox = new QComboBox(this);
    // The position of an item is the period number stored in a task: fillTask saves the index and
    // showSelectedTask sets it. Reordering the items would change what existing tasks mean.
    periodBox->addItems({QStringLiteral("В указанные дни"), QStringLiteral("Ежедневно"),
                         QStringLiteral("Еженедельно"), QStringLiteral("Ежемесячно"),
                         QStringLiteral("Однократно")});
    periodBox->setCurrentIndex(Once);
    periodBox->setGeometry(233, 200, 144, 22);

    makeActionControls();

    dayList = new QListWidget(this);
    dayList->setGeometry(8, 345, 369, 97);
    dayList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(dayList, &QListWidget::itemSelectionChanged, this, &TasksDialog::showSelectedTask);
    // A click on the item already selected shows its task again, over fields edited since.
    connect(dayList, &QListWidget::itemClicked, this, &TasksDialog::showSelectedTask);

    addButton = makeButton(QStringLiteral("Добавить"), 9, 448, 65, this);
    changeButton = makeButton(QStringLiteral("Изменить"), 75, 448, 65, this);
    deleteButton = makeButton(QStringLiteral("Удалить"), 141, 448, 65, this);
    closeButton = makeButton(QStringLiteral("Закрыть"), 297, 448, 80, this);
    connect(addButton, &QPushButton::clicked, this, &TasksDialog::addTask);
    connect(changeButton, &QPushButton::clicked, this, &TasksDialog::changeTask);
    connect(deleteButton, &QPushButton::clicked, this, &TasksDialog::deleteTask);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // Tab order follows the screen from top to bottom. It can be built only once all controls
    // exist, and actions without a text box or picker have null entries that are skipped.
    std::vector<QWidget*> order = {calendar};
    order.insert(order.end(), weekdayBoxes.begin(), weekdayBoxes.end());
    order.insert(order.end(), {descriptionBox, hourBox, minuteBox, periodBox});
    for (int i = 0; i < kTaskActionCount; ++i) {
        for (QWidget* w :
             {static_cast<QWidget*>(actionChecks[i]), static_cast<QWidget*>(actionTexts[i]),
              static_cast<QWidget*>(actionPickers[i])}) {
            if (w) {
                order.push_back(w);
            }
        }
    }
    order.insert(order.end(), {dayList, addButton, changeButton, deleteButton, closeButton});
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    // Only the interval is set here; the timer starts when the window is shown or activated and
    // stops in done.
    enablingTimer_.setInterval(300);
    connect(&enablingTimer_, &QTimer::timeout, this, &TasksDialog::applyEnablingRules);
}

// Hour and minute boxes with a colon between them, read as one time field, and the step buttons.
void TasksDialog::makeTimeControls() {
    makeLabel(QStringLiteral("Время:"), 8, 202, this);
    auto* field = new QWidget(this);
    // The parts overlap on purpose: the hour box ends at x = 24, the minute box starts at 22, and
    // the colon covers 21 to 25. With the inner borders removed below, they look like one field.
    field->setGeometry(64, 197, 68, 26);
    hourBox = new NumberBox(23, field);
    hourBox->setGeometry(2, 2, 22, 22);
    hourBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    minuteBox = new NumberBox(59, field);
    minuteBox->setGeometry(22, 2, 22, 22);
    minuteBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hourBox->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid palette(mid); border-right: none;"
                       " border-top-left-radius: 3px; border-bottom-left-radius: 3px;"
                       " padding: 0 3px 0 0; background: palette(base); }"));
    minuteBox->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid palette(mid); border-left: none;"
                       " border-top-right-radius: 3px; border-bottom-right-radius: 3px;"
                       " padding: 0 0 0 3px; background: palette(base); }"));
    auto* colon = new QLabel(QStringLiteral(":"), field);
    colon->setGeometry(21, 2, 4, 22);
    colon->setAlignment(Qt::AlignCenter);
    // Clicks on the colon fall through to the number boxes under it, which it would otherwise
    // block.
    colon->setAttribute(Qt::WA_TransparentForMouseEvents);
    colon->raise();
    stepUp = new QToolButton(field);
    stepUp->setArrowType(Qt::UpArrow);
    stepUp->setGeometry(43, 2, 20, 11);
    stepDown = new QToolButton(field);
    stepDown->setArrowType(Qt::DownArrow);
    stepDown->setGeometry(43, 13, 20, 11);
    for (QToolButton* b : {stepUp, stepDown}) {
        b->setAutoRepeat(true);
        // The step buttons must not take the focus from the number boxes.
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(stepUp, &QToolButton::clicked, this, [this] { step(1); });
    connect(stepDown, &QToolButton::clicked, this, [this] { step(-1); });
    // These two flags remember the last focused box even after the focus has moved elsewhere in
    // the window; step relies on that.
    connect(hourBox, &NumberBox::entered, this, [this] { minuteFocus_ = false; });
    connect(minuteBox, &NumberBox::entered, this, [this] { minuteFocus_ = true; });
}

// One row an action: its check box, its text box where it needs a text, its "..." where it picks
// a file.
void TasksDialog::makeActionControls() {
    auto* group = new QGroupBox(QStringLiteral("Действия"), this);
    group->setGeometry(6, 224, 373, 117);
    int boxesLeft = 134; // further right when a caption is wider in this font
    // The first pass creates the check boxes and finds the widest caption among the rows with a
    // text box, so that the second can line up all text boxes at one left edge. A caption ending
    // at 140 moves that edge to 144.
    for (int i = 0; i < kTaskActionCount; ++i) {
        auto* check = new QCheckBox(QString::fromUtf8(kTaskActions[i].caption), group);
        check->adjustSize();
        check->move(7, 20 + 24 * i);
        actionChecks[i] = check;
        if (kTaskActions[i].text) {
            boxesLeft = std::max(boxesLeft, check->geometry().right() + 4);
        }
    }
    for (int i = 0; i < kTaskActionCount; ++i) {
        const TaskActionRow& row = kTaskActions[i];
        const int top = 18 + 24 * i;
        const bool picks = row.pick != FilePick::None;
        // With the edge at 144, a text box beside a picker is 337 - 144 = 193 wide, and one
        // without a picker 357 - 144 = 213. Rows without a text or picker store null, which later
        // loops test for.
        actionTexts[i] =
            row.text ? makeEdit(boxesLeft, top, (picks ? 337 : 357) - boxesLeft, group) : nullptr;
        actionPickers[i] = picks ? makeButton(QStringLiteral("..."), 337, top, 20, group) : nullptr;
        if (picks) {
            connect(actionPickers[i], &QPushButton::clicked, this,
                    [this, i] { pickFile(actionTexts[i], kTaskActions[i].pick); });
        }
    }
}

std::vector<int> TasksDialog::dayItemTasks() const {
    std::vector<int> tasks;
    for (const DayItem& item : dayItems_) {
        tasks.push_back(item.task);
    }
    return tasks;
}

// Takes a snapshot of the controls, lets EnablingRules decide and applies the answer. It changes
// no values and no selection, so running it repeatedly is harmless to what the user has entered.
void TasksDialog::applyEnablingRules() {
    EditorInputs in;
    for (int i = 0; i < kTaskActionCount; ++i) {
        in.actions[i] = {actionChecks[i]->isChecked(),
                         actionTexts[i] && !actionTexts[i]->text().isEmpty()};
    }
    in.descriptionText = !descriptionBox->text().isEmpty();
    in.period = periodBox->currentIndex();
    in.anyWeekday = std::any_of(weekdayBoxes.begin(), weekdayBoxes.end(),
                                [](const QCheckBox* box) { return box->isChecked(); });
    in.itemSelected = selectedPosition() >= 0;
    const EditorEnabling on = EnablingRules(in);
    for (int i = 0; i < kTaskActionCount; ++i) {
        for (QWidget* w :
             {static_cast<QWidget*>(actionTexts[i]), static_cast<QWidget*>(actionPickers[i])}) {
            if (w) {
                w->setEnabled(on.actionLines[i]);
            }
        }
    }
    for (QCheckBox* box : weekdayBoxes) {
        box->setEnabled(on.weekdays);
    }
    addButton->setEnabled(on.add);
    changeButton->setEnabled(on.edit);
    deleteButton->setEnabled(on.remove);
}

QString TasksDialog::itemText(int index) const {
    return QString::fromStdString(TaskItemText(store_.tasks()[index]));
}

// Indices are collected anew from the store, so this is the call to make whenever existing indices
// may have shifted.
void TasksDialog::showDay() {
    const double day = daySerialOf(calendar->selectedDate());
    const TaskList& tasks = store_.tasks();
    dayItems_.clear();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (OccursOn(tasks[i], day)) {
            dayItems_.push_back({itemText(static_cast<int>(i)), static_cast<int>(i)});
        }
    }
    sortAndShowDayItems();
}

// Time first, so this is time order, then description order, ignoring letter case.
void TasksDialog::sortAndShowDayItems() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(dayItems_.begin(), dayItems_.end(),
                     [&collator](const DayItem& a, const DayItem& b) {
                         return collator.compare(a.text, b.text) < 0;
                     });
    // Without the blocker, clearing and refilling the list could trigger showSelectedTask and
    // overwrite the edit controls while the list is half built. It lasts to the end of the method,
    // so selecting a line afterwards signals normally.
    const QSignalBlocker quiet(dayList);
    dayList->clear();
    for (const DayItem& item : dayItems_) {
        dayList->addItem(item.text);
    }
    dayList->setCurrentRow(-1);
}

// The row doubles as an index into dayItems_; -1 means that no line is selected, and callers must
// test for it first.
int TasksDialog::selectedPosition() const {
    const QList<QListWidgetItem*> selected = dayList->selectedItems();
    return selected.isEmpty() ? -1 : dayList->row(selected.first());
}

// Selecting the line also fills the controls from the stored task, through the selection signal.
// If the task is not listed, nothing is selected.
void TasksDialog::selectTask(int index) {
    for (std::size_t k = 0; k < dayItems_.size(); ++k) {
        if (dayItems_[k].task == index) {
            dayList->setCurrentRow(static_cast<int>(k));
        }
    }
}

// Texts of unchecked actions are left as they were, so that a task changed to its own values
// keeps every byte.
void TasksDialog::fillTask(Task& task) const {
    // Cleared first, then rebuilt from the checked boxes, so that an action unchecked by the user
    // disappears from a task being changed.
    task.actions = 0;
    for (int i = 0; i < kTaskActionCount; ++i) {
        const TaskActionRow& row = kTaskActions[i];
        if (!actionChecks[i]->isChecked()) {
            continue;
        }
        if (row.text) {
            SetTaskText(task.*row.text, actionTexts[i]->text().toStdString());
        }
        task.actions |= row.bit;
    }
    SetTaskText(task.description, descriptionBox->text().toStdString());
    const QDate day = calendar->selectedDate();
    // The calendar gives the date and the number boxes the time; value() clamps the typed text, so
    // 75 minutes is stored as 59.
    task.when =
        TaskSerial(day.year(), day.month(), day.day(), hourBox->value(), minuteBox->value());
    task.period = static_cast<std::uint8_t>(periodBox->currentIndex());
    // For the other periods the weekday bits stay as they were in the task passed in. Monday is
    // bit 0: Monday and Wednesday checked give 1 + 4 = 5.
    if (task.period == SpecifiedDays) {
        task.weekdays = 0;
        for (int i = 0; i < 7; ++i) {
            if (weekdayBoxes[i]->isChecked()) {
                task.weekdays |= static_cast<std::uint8_t>(1 << i);
            }
        }
    }
}

void TasksDialog::showSelectedTask() {
    const int k = selectedPosition();
    if (k < 0) {
        return;
    }
    const Task& task = store_.tasks()[dayItems_[k].task];
    for (int i = 0; i < kTaskActionCount; ++i) {
        const TaskActionRow& row = kTaskActions[i];
        const bool on = task.actions & row.bit;
        actionChecks[i]->setChecked(on);
        if (row.text) {
            // An action that is off shows an empty box, even if the task still holds a text for
            // it; fillTask leaves that stored text alone.
            actionTexts[i]->setText(on ? text(task.*row.text) : QString());
        }
    }
    descriptionBox->setText(text(task.description));
    const auto when = TaskDateTime(task.when);
    // Padded to two digits, so 9 shows as 09. A time that cannot be converted shows as 00:00.
    hourBox->setText(QStringLiteral("%1").arg(when ? when->hour : 0, 2, 10, QLatin1Char('0')));
    minuteBox->setText(QStringLiteral("%1").arg(when ? when->minute : 0, 2, 10, QLatin1Char('0')));
    periodBox->setCurrentIndex(task.period);
    for (int i = 0; i < 7; ++i) {
        // Weekday bits kept under another period are not shown, so the boxes are all cleared for
        // such a task.
        weekdayBoxes[i]->setChecked(task.period == SpecifiedDays && ((task.weekdays >> i) & 1));
    }
}

void TasksDialog::addTask() {
    Task task;
    fillTask(task);
    const int index = static_cast<int>(store_.add(task));
    // The new task is appended without asking whether it falls on the shown day, so it stays
    // visible and selected after adding. The next showDay lists it only where it occurs.
    dayItems_.push_back({itemText(index), index});
    sortAndShowDayItems();
    selectTask(index);
}

void TasksDialog::changeTask() {
    const int k = selectedPosition();
    if (k < 0) {
        return;
    }
    const int index = dayItems_[k].task;
    // Starts from a copy of the stored task, because fillTask leaves some fields untouched and
    // those must survive the change.
    Task task = store_.tasks()[index];
    fillTask(task);
    store_.replace(index, task);
    dayItems_[k].text = itemText(index);
    sortAndShowDayItems();
    // Sorting may have moved the line and has cleared the selection, so the task is found again by
    // its index, not by its old row.
    selectTask(index);
}

// The later tasks move down by one index, so the day list is built again.
void TasksDialog::deleteTask() {
    const int k = selectedPosition();
    if (k < 0) {
        return;
    }
    store_.remove(dayItems_[k].task);
    showDay();
    if (!dayItems_.empty()) {
        // The selection stays at the same row, or moves to the new last line: deleting row 2 of
        // three leaves two lines, and min(2, 1) selects row 1. The controls then show that task.
        dayList->setCurrentRow(std::min(k, static_cast<int>(dayItems_.size()) - 1));
    }
}

// The buttons step the box that last had the focus, the hour box until the minute box had it.
void TasksDialog::step(int direction) {
    NumberBox* box = minuteFocus_ ? minuteBox : hourBox;
    const int value = LeadingNumber(box->text().toStdString());
    // The range comes from the box itself, 23 for hours or 59 for minutes. The number is written
    // without padding, so stepping up from 08 shows 9.
    box->setText(QString::number(StepWrapping(value, direction, box->last())));
    box->setFocus();
}

// The dialog opens in the folder of the file already named, else where the bundled sounds lie
// (for a sound) or in the home folder.
void TasksDialog::pickFile(QLineEdit* box, FilePick pick) {
    const bool sound = pick == FilePick::Sound;
    const QString filter =
        sound ? QStringLiteral("Звуковые файлы (*.wav)") : QStringLiteral("Все файлы (*)");
    const QFileInfo current(ResolveProgramFile(box->text(), programFolder_));
    // The folder is tested, not the file, so a name whose file has been removed still opens the
    // dialog where it used to lie.
    const QString folder = !box->text().isEmpty() && current.dir().exists()
                               ? current.absolutePath()
                               : (sound ? programFolder_ : QDir::homePath());
    const QString file = QFileDialog::getOpenFileName(
        this, sound ? QStringLiteral("Выберите звук") : QStringLiteral("Выберите файл"), folder,
        filter);
    if (file.isEmpty()) {
        return;
    }
    const QString shown = QDir::toNativeSeparators(file);
    // Checked before the path reaches the box, whose length cap would cut it and leave the name of
    // a different file. On refusal the old text stays.
    if (shown.size() > kTextLimit) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Путь к файлу длиннее 299 знаков. Выберите файл "
                                            "с более коротким путём."));
        return;
    }
    box->setText(shown);
}

void TasksDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The date is read again at each showing, since the window may have been created on an earlier
    // day. The selected day is not moved.
    calendar->setToday(today(clock_));
    // Run at once, so the controls do not wait 300 ms for the first timer tick to get their proper
    // state.
    applyEnablingRules();
    if (!enablingTimer_.isActive()) {
        enablingTimer_.start();
    }
}

bool TasksDialog::event(QEvent* event) {
    // The activity test matters because start on a running timer would begin its interval again.
    // The event itself is still passed on to the dialog.
    if (event->type() == QEvent::WindowActivate && !enablingTimer_.isActive()) {
        enablingTimer_.start();
    }
    return QDialog::event(event);
}

void TasksDialog::done(int result) {
    enablingTimer_.stop();
    QDialog::done(result);
}

} // namespace tesmira
