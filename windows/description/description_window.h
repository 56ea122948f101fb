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

class TfrmDesc : public QWidget {
    Q_OBJECT
public:
    explicit TfrmDesc(QWidget* parent = nullptr);

    // Sets the texts, the rows shown, their vertical places and the window's height; neither shows
    // nor moves the window.
    void FillDescription(const SectorRequest& request); // modes 0, 1, 2
    void FillDescription(const DaySummary& summary);    // the summary layout

    // Shows the window; a hidden one first opens beside the clock whose frame is `clock`.
    void ShowBeside(const QRect& clock);

    // The mode of the last fill: 0, 1, 2, or -1 for the summary.
    int mode() const { return FMode; }

    QLabel* lbHourName;
    QLabel* lbTimeSpan;
    QLabel* tInt;
    QLabel* lbDayName;
    QLabel* tIntDay;
    LineWidget* Line2;
    QLabel* lbAction;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut();

    int FMode = 0;
};

} // namespace tesmira
