// The tasks window "Задания": a month calendar picks a day, the list shows the tasks that fall on
// it, the controls between edit one task. It edits the program's task store at once (the runner
// reads the same list); the caller writes the store when the window has closed.
#pragma once

#include "tasks/task_actions.h"

#include <QDialog>
#include <QString>
#include <QTimer>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace tesmira {

class Clock;
class NumberBox;
class TaskCalendar;
class TaskStore;

class TasksDialog : public QDialog {
    Q_OBJECT
public:
    // Lists today's tasks of `store`; today comes from `clock`. Sounds are picked from
    // `programFolder`. The store and the clock outlive the window.
    TasksDialog(TaskStore& store, const Clock& clock, const QString& programFolder,
                QWidget* parent = nullptr);

    bool minuteFocus() const { return minuteFocus_; }
    // The enabling rules run while the window is open.
    bool enablingTimerActive() const { return enablingTimer_.isActive(); }
    // The task index behind each line of the day list, in the order shown.
    std::vector<int> dayItemTasks() const;

    // Enables and disables the controls by the rules of the tasks window; run every 300 ms
    // while the window is open.
    void applyEnablingRules();
    // Rebuilds the day list for the calendar's selected day; nothing is selected afterwards.
    void showDay();

    TaskCalendar* calendar;
    std::array<QCheckBox*, 7> weekdayBoxes; // Monday ... Sunday
    QLineEdit* descriptionBox;
    NumberBox* hourBox;
    NumberBox* minuteBox;
    QToolButton* stepUp;
    QToolButton* stepDown;
    QComboBox* periodBox;
    // By action, in the order of kTaskActions; a text box and a picker only where it has them.
    std::array<QCheckBox*, kTaskActionCount> actionChecks;
    std::array<QLineEdit*, kTaskActionCount> actionTexts;
    std::array<QPushButton*, kTaskActionCount> actionPickers;
    QListWidget* dayList;
    QPushButton* addButton;
    QPushButton* changeButton;
    QPushButton* deleteButton;
    QPushButton* closeButton;

public slots:
    // Stops the enabling timer: every way of closing ends here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct DayItem {
        QString text;
        int task;
    };

    void makeControls();
    void makeTimeControls();
    void makeActionControls();
    // The task as the controls describe it, written over `task`.
    void fillTask(Task& task) const;
    QString itemText(int index) const;
    void sortAndShowDayItems();
    void selectTask(int index);
    int selectedPosition() const;
    void showSelectedTask();
    void addTask();
    void changeTask();
    void deleteTask();
    void step(int direction);
    void pickFile(QLineEdit* box, FilePick pick);

    TaskStore& store_;
    const Clock& clock_;
    QString programFolder_;
    QTimer enablingTimer_;
    std::vector<DayItem> dayItems_;
    bool minuteFocus_ = false;
};

} // namespace tesmira
