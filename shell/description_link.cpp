#include "shell/description_link.h"

#include "core/clock.h"
#include "engine/day_serial.h"
#include "face/day_summary.h"
#include "shell/clock_window.h"
#include "windows/description/description_window.h"
#include "windows/face/face_scene.h"

namespace tesmira {
namespace {

int today(const Clock& time) {
    const LocalDateTime now = time.Local();
    return DayNumber({now.year, now.month, now.day});
}

} // namespace

void SectorClick(TWndMain& clock, TfrmDesc& desc, const Clock& time, int i) {
    if (i < 0 || i >= kSectorCount) {
        return;
    }
    desc.FillDescription(
        SectorRequestOf(i, clock.face().viewValue(), today(time), clock.sectorTimes()));
    desc.ShowBeside(clock.frameGeometry());
}

void CentreClick(TWndMain& clock, TfrmDesc& desc, const Clock& time) {
    desc.FillDescription(SummariseDay(today(time), clock.solarDay()));
    desc.ShowBeside(clock.frameGeometry());
}

void LinkDescription(TWndMain& clock, TfrmDesc& desc, const Clock& time) {
    TWndMain* c = &clock;
    TfrmDesc* d = &desc;
    const Clock* t = &time;
    QObject::connect(c, &TWndMain::sectorClicked, d,
                     [c, d, t](int i) { SectorClick(*c, *d, *t, i); });
    QObject::connect(c, &TWndMain::centreClicked, d, [c, d, t] { CentreClick(*c, *d, *t); });
    QObject::connect(c, &TWndMain::closeClicked, d, &QWidget::close);
}

} // namespace tesmira
