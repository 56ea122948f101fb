// The clock face: every element of the main window as a scene item, in window coordinates
// (379 x 658), with the parents, sizes, stacking, effects, colours and fonts of its design.
// It holds the items; the tick places them.
#pragma once

#include <QGraphicsScene>
#include <QPixmap>
#include <array>

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QScrollBar;

namespace tesmira {

class HandItem;
class LabelItem;
class PictureItem;
class RingItem;
class SectorItem;

class FaceScene : public QGraphicsScene {
    Q_OBJECT
public:
    static constexpr int kWidth = 379;
    static constexpr int kHeight = 658;

    explicit FaceScene(QObject* parent = nullptr);

    // Elements, named as in the design.
    PictureItem* iPanel;
    std::array<SectorItem*, 12> pies;
    QGraphicsEllipseItem* circle4;
    PictureItem* iDial;
    HandItem* iMin;
    RingItem* circle3;
    QGraphicsEllipseItem* circle2;
    QGraphicsEllipseItem* circle1;
    PictureItem* iMoon;
    PictureItem* iSunV;
    PictureItem* iSunZ;
    PictureItem* iSunP;
    QGraphicsEllipseItem* circleH;
    HandItem* iHour;
    PictureItem* iPicMer;
    QGraphicsLineItem* line1;
    QGraphicsLineItem* line2;
    PictureItem* iSunV2;
    PictureItem* iSunZ2;
    LabelItem* lbV;
    LabelItem* lbZ;
    LabelItem* lbHourName;
    LabelItem* lbTimeSpan;
    LabelItem* lbAction;
    LabelItem* lbInt;
    LabelItem* lbDayName;
    LabelItem* lbIntDay;
    PictureItem* iSettings;
    PictureItem* iClose;
    PictureItem* iCenter;
    LabelItem* lbDay;
    LabelItem* lbDate;
    LabelItem* lbTime1;
    LabelItem* lbTime0;
    QScrollBar* ssb;

    // Frame k of the mode's picture strip (mode 0 meridians, 1 animals, 2 dosha periods).
    QPixmap stripFrame(int mode, int k) const;
    // Frame k of the mode's strip at the pictograms' size (36 px), scaled once, not per paint.
    const QPixmap& pictogram(int mode, int k) const { return pictograms_[mode][k]; }

    // The view selector's value, 0..2 (the scroll bar counts hundredths).
    double viewValue() const;
    void setViewValue(double value);

    // Label font sizes scaled by 96 / dpi (the designed sizes are for 96 dpi).
    void scaleLabelFonts(double dpi);

    // Top-left of an item in window coordinates of the design.
    static QPointF windowPos(const QGraphicsItem* item);

signals:
    void sectorClicked(int index);
    void centreClicked();
    void settingsClicked();
    void closeClicked();
    void viewValueChanged(double value);

private:
    std::array<std::array<QPixmap, 12>, 3> pictograms_;
    std::array<LabelItem*, 12> labels_;
    std::array<double, 12> designSizes_;
};

} // namespace tesmira
