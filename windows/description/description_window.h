// The description window: the long description of a clicked period with the day's description
// and the period's action line, or the summary of the day. A fixed-width window beside the clock,
// created once and only shown and hidden; close() (or hide()) takes it away.
#pragma once

#include "face/day_summary.h"
#include "face/description_texts.h"
#include "windows/widgets/line_widget.h"

#include <QLabel>
#include <QRect>
#include <QWidget>

namespace tesmira {

class DescriptionWindow : public QWidget {
    Q_OBJECT
public:
    explicit DescriptionWindow(QWidget* parent = nullptr);

    // Sets the texts, the rows shown, their vertical places and the window's height; neither shows
    // nor moves the window.
    void fill(const SectorRequest& request); // modes 0, 1, 2
    void fill(const DaySummary& summary);    // the summary layout

    // Shows the window; a hidden one first opens beside the clock whose frame is `clock`.
    void showBeside(const QRect& clock);

    // The mode of the last fill: 0, 1, 2, or -1 for the summary.
    int mode() const { return mode_; }

    // The rows, top to bottom, for reading.
    const QLabel& periodTitle() const { return *periodTitle_; }
    const QLabel& timeSpan() const { return *timeSpan_; }
    const QLabel& periodText() const { return *periodText_; }
    const QLabel& dayTitle() const { return *dayTitle_; }
    const QLabel& dayText() const { return *dayText_; }
    const LineWidget& line() const { return *line_; }
    const QLabel& action() const { return *action_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut();

    QLabel* periodTitle_;
    QLabel* timeSpan_;
    QLabel* periodText_;
    QLabel* dayTitle_;
    QLabel* dayText_;
    LineWidget* line_;
    QLabel* action_;
    int mode_ = 0;
};

} // namespace tesmira
