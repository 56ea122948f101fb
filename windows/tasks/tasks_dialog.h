// The tasks window "Задания": a month calendar picks a day, the list shows the tasks that fall on
// it, the controls between edit one task. It owns the task list, which it loads when it is
// created and saves when it closes after a change; the runner reads the same list.
#pragma once

#include "tasks/task_list.h"

#include <QDialog>
#include <QString>
#include <QTimer>
#include <array>
#include <filesystem>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace tesmira {

class Clock;
class NumberBox;
class TaskCalendar;

class TfrmUserEvents : public QDialog {
    Q_OBJECT
public:
    // Loads the task file of the data folder (purging expired one-time tasks) and lists today's
    // tasks; today comes from `clock`.
    explicit TfrmUserEvents(const Clock& clock, QWidget* parent = nullptr);

    const TaskList& tasks() const { return FTasks; }
    bool changed() const { return FChanged; }
    bool minuteFocus() const { return FMinuteFocus; }
    // The task file this window reads and writes.
    const std::filesystem::path& taskFile() const { return FTaskFile; }
    // The task index behind each line of the day list, in the order shown.
    std::vector<int> dayItemTasks() const;

    // Applies the enabling rules; run by Timer every 300 ms while the window is open.
    void TimerTimer();
    // Rebuilds the day list for the calendar's selected day; nothing is selected afterwards.
    void CalendarDayChange();

    TaskCalendar* Calendar;
    QCheckBox* cbPn;
    QCheckBox* cbVt;
    QCheckBox* cbSr;
    QCheckBox* cb4t;
    QCheckBox* cbPt;
    QCheckBox* cbSb;
    QCheckBox* cbVs;
    std::array<QCheckBox*, 7> weekdayBoxes; // Monday ... Sunday
    QLabel* Label4;
    QLineEdit* edDesc;
    QLabel* Label1;
    QWidget* Panel1;
    NumberBox* nbHour;
    QLabel* Label2;
    NumberBox* nbMin;
    QToolButton* cbUp;
    QToolButton* cbDown;
    QLabel* Label3;
    QComboBox* cbPeriod;
    QGroupBox* GroupBox1;
    QCheckBox* cbPlay;
    QLineEdit* edPlay;
    QPushButton* btPlay;
    QCheckBox* cbMsg;
    QLineEdit* edMsg;
    QCheckBox* cbOpen;
    QLineEdit* edOpen;
    QPushButton* btOpen;
    QCheckBox* cbPower;
    QListWidget* lbActions;
    QPushButton* btAdd;
    QPushButton* btEdit;
    QPushButton* btDelete;
    QPushButton* btClose;
    QTimer Timer;

public slots:
    // Stops the timer and, after a change, saves the task list: every way of closing ends here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct DayItem {
        QString text;
        int task;
    };

    void buildControls();
    void FillTask(int index);
    QString itemText(int index) const;
    void sortAndShowDayItems();
    void selectTask(int index);
    int selectedPosition() const;
    void lbActionsChange();
    void btAddClick();
    void btEditClick();
    void btDeleteClick();
    void step(int direction);
    void pickFile(QLineEdit* box, const QString& filter, const QString& startFolder);

    const Clock& FClock;
    TaskList FTasks;
    std::vector<DayItem> FDayItems;
    bool FChanged = false;
    bool FMinuteFocus = false;
    std::filesystem::path FTaskFile;
};

} // namespace tesmira
