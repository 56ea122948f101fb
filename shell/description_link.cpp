/*
 * Answers clicks on the clock by filling the description window from the clock's last computed
 * data and then showing it beside the clock's frame.
 */
#include "shell/description_link.h"

#include "core/clock.h"
#include "face/day_summary.h"
#include "shell/clock_window.h"
#include "windows/description/description_window.h"
#include "windows/face/face_scene.h"

namespace tesmira {

void DescribeSector(ClockWindow& clock, DescriptionWindow& description, const Clock& time, int i) {
    // An index such as -1 leaves the window's content and visibility untouched.
    if (i < 0 || i >= kSectorCount) {
        return;
    }
    description.fill(
        SectorRequestOf(i, clock.face().viewValue(), Today(time), clock.sectorTimes()));
    description.showBeside(clock.frameGeometry());
}

void DescribeDay(ClockWindow& clock, DescriptionWindow& description, const Clock& time) {
    description.fill(SummariseDay(Today(time), clock.solarDay()));
    description.showBeside(clock.frameGeometry());
}

void LinkDescription(ClockWindow& clock, OnFirstUse<DescriptionWindow>& description,
                     const Clock& time) {
    // The lambdas copy these pointers and run long after this call, so all three objects must
    // outlive the connections.
    ClockWindow* c = &clock;
    OnFirstUse<DescriptionWindow>* d = &description;
    const Clock* t = &time;
    QObject::connect(c, &ClockWindow::sectorClicked, c,
                     [c, d, t](int i) { DescribeSector(*c, **d, *t, i); });
    QObject::connect(c, &ClockWindow::centreClicked, c, [c, d, t] { DescribeDay(*c, **d, *t); });
    QObject::connect(c, &ClockWindow::closeClicked, c, [d] {
        // Only looks: *d would build the window just to close it.
        if (DescriptionWindow* w = d->built()) {
            w->close();
        }
    });
}

} // namespace tesmira
