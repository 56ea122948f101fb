#include "windows/tasks/tasks_dialog.h"

#include "core/clock.h"
#include "platform/paths.h"
#include "tasks/occurs_on.h"
#include "tasks/task_date.h"
#include "tasks/task_editing.h"
#include "tasks/task_file.h"
#include "tasks/task_text.h"
#include "windows/tasks/number_box.h"
#include "windows/tasks/task_calendar.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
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

constexpr int TextLimit = static_cast<int>(TaskTextCapacity);

std::filesystem::path LocalPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString Text(const TaskText& field) {
    return QString::fromStdString(TaskTextToUtf8(field));
}

double DaySerialOf(const QDate& date) {
    return TaskSerial(date.year(), date.month(), date.day());
}

QLabel* MakeLabel(const QString& text, int x, int y, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
    label->move(x, y);
    return label;
}

QLineEdit* MakeEdit(int x, int y, int width, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(TextLimit);
    edit->setGeometry(x, y, width, 22);
    return edit;
}

QPushButton* MakeButton(const QString& text, int x, int y, int width, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // Enter in a text box must not add or change a task by itself.
    button->setAutoDefault(false);
    button->setGeometry(x, y, width, 22);
    return button;
}

QCheckBox* MakeCheck(const QString& text, int x, int y, QWidget* parent) {
    auto* check = new QCheckBox(text, parent);
    check->adjustSize();
    check->move(x, y);
    return check;
}

} // namespace

TfrmUserEvents::TfrmUserEvents(const Clock& clock, QWidget* parent)
    : QDialog(parent), FClock(clock), FTaskFile(TaskFilePath(LocalPath(DataFolder()))) {
    buildControls();

    const LocalDateTime now = FClock.Local();
    const QDate today(now.year, now.month, now.day);
    LoadTasks(FTasks, FTaskFile, DaySerialOf(today));
    Calendar->setToday(today);
    Calendar->setSelectedDate(today);
    Calendar->setTaskCounter([this](const QDate& day) {
        const double serial = DaySerialOf(day);
        return static_cast<int>(
            std::count_if(FTasks.begin(), FTasks.end(),
                          [serial](const CALENDAR_DATA& task) { return OccursOn(task, serial); }));
    });
    CalendarDayChange();
}

void TfrmUserEvents::buildControls() {
    setWindowTitle(QStringLiteral("Задания"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(383, 476);
    // The controls are placed by the pixel: a compact face keeps every caption clear of its box.
    QFont face(QStringLiteral("Arial"));
    face.setPixelSize(12);
    setFont(face);

    Calendar = new TaskCalendar(this);
    Calendar->setGeometry(8, 5, 369, 160);
    connect(Calendar, &TaskCalendar::dayPicked, this, &TfrmUserEvents::CalendarDayChange);

    // The weekday boxes lie at the right of the calendar's weekday names.
    weekdayBoxes = {cbPn = new QCheckBox(this), cbVt = new QCheckBox(this),
                    cbSr = new QCheckBox(this), cb4t = new QCheckBox(this),
                    cbPt = new QCheckBox(this), cbSb = new QCheckBox(this),
                    cbVs = new QCheckBox(this)};
    const QStringList weekdays = {"понедельник", "вторник", "среда",      "четверг",
                                  "пятница",     "суббота", "воскресенье"};
    for (int column = 0; column < 7; ++column) {
        const QRectF cell = Calendar->weekdayHeaderCell(column).translated(Calendar->pos());
        QCheckBox* box = weekdayBoxes[column];
        box->setGeometry(qRound(cell.right()) - 24, qRound(cell.center().y() - 9.5), 19, 19);
        box->setToolTip(weekdays[column]);
        box->raise();
    }

    Label4 = MakeLabel(QStringLiteral("Описание:"), 7, 174, this);
    edDesc = MakeEdit(66, 171, 311, this);

    Label1 = MakeLabel(QStringLiteral("Время:"), 8, 202, this);
    Panel1 = new QWidget(this);
    Panel1->setGeometry(64, 197, 68, 26);
    nbHour = new NumberBox(23, Panel1);
    nbHour->setGeometry(2, 2, 22, 22);
    nbHour->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nbMin = new NumberBox(59, Panel1);
    nbMin->setGeometry(22, 2, 22, 22);
    nbMin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The two boxes and the colon read as one time field.
    nbHour->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid palette(mid); border-right: none;"
                       " border-top-left-radius: 3px; border-bottom-left-radius: 3px;"
                       " padding: 0 3px 0 0; background: palette(base); }"));
    nbMin->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid palette(mid); border-left: none;"
                       " border-top-right-radius: 3px; border-bottom-right-radius: 3px;"
                       " padding: 0 0 0 3px; background: palette(base); }"));
    Label2 = new QLabel(QStringLiteral(":"), Panel1);
    Label2->setGeometry(21, 2, 4, 22);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label2->raise();
    cbUp = new QToolButton(Panel1);
    cbUp->setArrowType(Qt::UpArrow);
    cbUp->setGeometry(43, 2, 20, 11);
    cbDown = new QToolButton(Panel1);
    cbDown->setArrowType(Qt::DownArrow);
    cbDown->setGeometry(43, 13, 20, 11);
    for (QToolButton* b : {cbUp, cbDown}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(cbUp, &QToolButton::clicked, this, [this] { step(1); });
    connect(cbDown, &QToolButton::clicked, this, [this] { step(-1); });
    connect(nbHour, &NumberBox::entered, this, [this] { FMinuteFocus = false; });
    connect(nbMin, &NumberBox::entered, this, [this] { FMinuteFocus = true; });

    Label3 = MakeLabel(QStringLiteral("Периодичность:"), 141, 203, this);
    cbPeriod = new QComboBox(this);
    cbPeriod->addItems({QStringLiteral("В указанные дни"), QStringLiteral("Ежедневно"),
                        QStringLiteral("Еженедельно"), QStringLiteral("Ежемесячно"),
                        QStringLiteral("Однократно")});
    cbPeriod->setCurrentIndex(Once);
    cbPeriod->setGeometry(233, 200, 144, 22);

    GroupBox1 = new QGroupBox(QStringLiteral("Действия"), this);
    GroupBox1->setGeometry(6, 224, 373, 117);
    cbPlay = MakeCheck(QStringLiteral("Проиграть мелодию"), 7, 20, GroupBox1);
    cbMsg = MakeCheck(QStringLiteral("Выдать сообщение"), 7, 44, GroupBox1);
    cbOpen = MakeCheck(QStringLiteral("Открыть файл"), 7, 68, GroupBox1);
    cbPower = MakeCheck(QStringLiteral("Выключить компьютер"), 7, 92, GroupBox1);
    // The boxes start at 134, or further right when a caption is wider in this font.
    const int x = std::max({134, cbPlay->geometry().right() + 4, cbMsg->geometry().right() + 4,
                            cbOpen->geometry().right() + 4});
    edPlay = MakeEdit(x, 18, 337 - x, GroupBox1);
    btPlay = MakeButton(QStringLiteral("..."), 337, 18, 20, GroupBox1);
    edMsg = MakeEdit(x, 42, 357 - x, GroupBox1);
    edOpen = MakeEdit(x, 66, 337 - x, GroupBox1);
    btOpen = MakeButton(QStringLiteral("..."), 337, 66, 20, GroupBox1);
    connect(btPlay, &QPushButton::clicked, this, [this] {
        pickFile(edPlay, QStringLiteral("Звуковые файлы (*.wav)"), ProgramFolder());
    });
    connect(btOpen, &QPushButton::clicked, this,
            [this] { pickFile(edOpen, QStringLiteral("Все файлы (*)"), QDir::homePath()); });

    lbActions = new QListWidget(this);
    lbActions->setGeometry(8, 345, 369, 97);
    lbActions->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(lbActions, &QListWidget::itemSelectionChanged, this, &TfrmUserEvents::lbActionsChange);

    btAdd = MakeButton(QStringLiteral("Добавить"), 9, 448, 65, this);
    btEdit = MakeButton(QStringLiteral("Изменить"), 75, 448, 65, this);
    btDelete = MakeButton(QStringLiteral("Удалить"), 141, 448, 65, this);
    btClose = MakeButton(QStringLiteral("Закрыть"), 297, 448, 80, this);
    connect(btAdd, &QPushButton::clicked, this, &TfrmUserEvents::btAddClick);
    connect(btEdit, &QPushButton::clicked, this, &TfrmUserEvents::btEditClick);
    connect(btDelete, &QPushButton::clicked, this, &TfrmUserEvents::btDeleteClick);
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);

    QWidget* const order[] = {Calendar,  cbPn,   cbVt,   cbSr,     cb4t,     cbPt,   cbSb,
                              cbVs,      edDesc, nbHour, nbMin,    cbPeriod, cbPlay, edPlay,
                              btPlay,    cbMsg,  edMsg,  cbOpen,   edOpen,   btOpen, cbPower,
                              lbActions, btAdd,  btEdit, btDelete, btClose};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    Timer.setInterval(300);
    connect(&Timer, &QTimer::timeout, this, &TfrmUserEvents::TimerTimer);
}

std::vector<int> TfrmUserEvents::dayItemTasks() const {
    std::vector<int> tasks;
    for (const DayItem& item : FDayItems)
        tasks.push_back(item.task);
    return tasks;
}

void TfrmUserEvents::TimerTimer() {
    EditorInputs in;
    in.play = cbPlay->isChecked();
    in.playText = !edPlay->text().isEmpty();
    in.msg = cbMsg->isChecked();
    in.msgText = !edMsg->text().isEmpty();
    in.open = cbOpen->isChecked();
    in.openText = !edOpen->text().isEmpty();
    in.power = cbPower->isChecked();
    in.descText = !edDesc->text().isEmpty();
    in.period = cbPeriod->currentIndex();
    in.anyWeekday = std::any_of(weekdayBoxes.begin(), weekdayBoxes.end(),
                                [](const QCheckBox* box) { return box->isChecked(); });
    in.itemSelected = selectedPosition() >= 0;
    const EditorEnabling on = EnablingRules(in);
    edPlay->setEnabled(on.playLine);
    btPlay->setEnabled(on.playLine);
    edMsg->setEnabled(on.msgLine);
    edOpen->setEnabled(on.openLine);
    btOpen->setEnabled(on.openLine);
    for (QCheckBox* box : weekdayBoxes)
        box->setEnabled(on.weekdays);
    btAdd->setEnabled(on.add);
    btEdit->setEnabled(on.edit);
    btDelete->setEnabled(on.remove);
}

QString TfrmUserEvents::itemText(int index) const {
    return QString::fromStdString(TaskItemText(FTasks[index]));
}

void TfrmUserEvents::CalendarDayChange() {
    const double day = DaySerialOf(Calendar->selectedDate());
    FDayItems.clear();
    for (std::size_t i = 0; i < FTasks.size(); ++i)
        if (OccursOn(FTasks[i], day))
            FDayItems.push_back({itemText(static_cast<int>(i)), static_cast<int>(i)});
    sortAndShowDayItems();
}

// Time first, so this is time order, then description order, ignoring letter case.
void TfrmUserEvents::sortAndShowDayItems() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(FDayItems.begin(), FDayItems.end(),
                     [&collator](const DayItem& a, const DayItem& b) {
                         return collator.compare(a.text, b.text) < 0;
                     });
    const QSignalBlocker quiet(lbActions);
    lbActions->clear();
    for (const DayItem& item : FDayItems)
        lbActions->addItem(item.text);
    lbActions->setCurrentRow(-1);
}

int TfrmUserEvents::selectedPosition() const {
    const QList<QListWidgetItem*> selected = lbActions->selectedItems();
    return selected.isEmpty() ? -1 : lbActions->row(selected.first());
}

void TfrmUserEvents::selectTask(int index) {
    for (std::size_t k = 0; k < FDayItems.size(); ++k)
        if (FDayItems[k].task == index)
            lbActions->setCurrentRow(static_cast<int>(k));
}

void TfrmUserEvents::FillTask(int index) {
    CALENDAR_DATA& task = FTasks[index];
    task.Actions = 0;
    const auto take = [&task](QCheckBox* check, QLineEdit* box, TaskText& field,
                              TaskAction action) {
        if (check->isChecked()) {
            SetTaskText(field, box->text().toStdString());
            task.Actions |= action;
        }
    };
    take(cbPlay, edPlay, task.PlayFile, ActPlay);
    take(cbMsg, edMsg, task.MsgText, ActMsg);
    take(cbOpen, edOpen, task.OpenFile, ActOpen);
    if (cbPower->isChecked())
        task.Actions |= ActPowerOff;
    SetTaskText(task.Desc, edDesc->text().toStdString());
    const QDate day = Calendar->selectedDate();
    task.When = TaskSerial(day.year(), day.month(), day.day(), nbHour->value(), nbMin->value());
    task.Period = static_cast<std::uint8_t>(cbPeriod->currentIndex());
    if (task.Period == SpecifiedDays) {
        task.Days = 0;
        for (int i = 0; i < 7; ++i)
            if (weekdayBoxes[i]->isChecked())
                task.Days |= static_cast<std::uint8_t>(1 << i);
    }
    FChanged = true;
}

void TfrmUserEvents::lbActionsChange() {
    const int k = selectedPosition();
    if (k < 0)
        return;
    const CALENDAR_DATA& task = FTasks[FDayItems[k].task];
    const auto show = [&task](QCheckBox* check, QLineEdit* box, const TaskText& field,
                              TaskAction action) {
        check->setChecked(task.Actions & action);
        box->setText(task.Actions & action ? Text(field) : QString());
    };
    show(cbPlay, edPlay, task.PlayFile, ActPlay);
    show(cbMsg, edMsg, task.MsgText, ActMsg);
    show(cbOpen, edOpen, task.OpenFile, ActOpen);
    cbPower->setChecked(task.Actions & ActPowerOff);
    edDesc->setText(Text(task.Desc));
    const auto when = StampOfSerial(task.When);
    nbHour->setText(QStringLiteral("%1").arg(when ? when->hour : 0, 2, 10, QLatin1Char('0')));
    nbMin->setText(QStringLiteral("%1").arg(when ? when->minute : 0, 2, 10, QLatin1Char('0')));
    cbPeriod->setCurrentIndex(task.Period);
    for (int i = 0; i < 7; ++i)
        weekdayBoxes[i]->setChecked(task.Period == SpecifiedDays && ((task.Days >> i) & 1));
}

void TfrmUserEvents::btAddClick() {
    const int index = static_cast<int>(AppendTask(FTasks));
    FillTask(index);
    FDayItems.push_back({itemText(index), index});
    sortAndShowDayItems();
    selectTask(index);
    Calendar->update();
}

void TfrmUserEvents::btEditClick() {
    const int k = selectedPosition();
    if (k < 0)
        return;
    const int index = FDayItems[k].task;
    FillTask(index);
    FDayItems[k].text = itemText(index);
    sortAndShowDayItems();
    selectTask(index);
    Calendar->update();
}

// The later tasks move down by one index, so the day list is built again.
void TfrmUserEvents::btDeleteClick() {
    const int k = selectedPosition();
    if (k < 0)
        return;
    DeleteTask(FTasks, FDayItems[k].task);
    FChanged = true;
    CalendarDayChange();
    if (!FDayItems.empty())
        lbActions->setCurrentRow(std::min(k, static_cast<int>(FDayItems.size()) - 1));
    Calendar->update();
}

// The buttons step the box that last had the focus, the hour box until the minute box had it.
void TfrmUserEvents::step(int direction) {
    NumberBox* box = FMinuteFocus ? nbMin : nbHour;
    const int value = LeadingNumber(box->text().toStdString());
    box->setText(QString::number(StepWrapping(value, direction, box->last())));
    box->setFocus();
}

// The dialog opens in the folder of the file already named, else where the bundled sounds lie
// (for a sound) or in the home folder.
void TfrmUserEvents::pickFile(QLineEdit* box, const QString& filter, const QString& startFolder) {
    const QFileInfo current(ResolveProgramFile(box->text(), ProgramFolder()));
    const QString folder =
        !box->text().isEmpty() && current.dir().exists() ? current.absolutePath() : startFolder;
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("Открыть"), folder, filter);
    if (file.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(file);
    if (shown.size() > TextLimit) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Путь к файлу длиннее 299 знаков. Выберите файл "
                                            "с более коротким путём."));
        return;
    }
    box->setText(shown);
}

void TfrmUserEvents::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const LocalDateTime now = FClock.Local();
    Calendar->setToday(QDate(now.year, now.month, now.day));
    TimerTimer();
    if (!Timer.isActive())
        Timer.start();
}

bool TfrmUserEvents::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !Timer.isActive())
        Timer.start();
    return QDialog::event(event);
}

// A failed save is not reported: the list stays in memory for the runner, and the next closing
// after a further change writes it.
void TfrmUserEvents::done(int result) {
    Timer.stop();
    if (FChanged) {
        EnsureDataFolder();
        SaveTasks(FTasks, FTaskFile);
    }
    FChanged = false;
    QDialog::done(result);
}

} // namespace tesmira
