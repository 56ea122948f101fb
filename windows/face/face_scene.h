// The clock face: every element of the clock window as a scene item, in window coordinates
// (379 x 658), with the parents, sizes, stacking, effects, colours and fonts of its design. It
// shows what the tick computed (a minute's pass, a period, the time); its items are its own.
#pragma once

#include "engine/dial_geometry.h"
#include "face/clock_tick.h"
#include "face/show_period.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QPainter;
class QScrollBar;

namespace tesmira {

class HandItem;
class LabelItem;
class PictureItem;
class RingItem;
class SectorItem;

// The texts of the face.
enum class FaceLabel {
    SunriseTime,
    SunsetTime,
    PeriodTitle,
    PeriodSpan,
    Action,
    PeriodNote,
    DayTitle,
    DayNote,
    Weekday,
    Date,
    TimeWithSeconds,
    Time,
};
inline constexpr int kFaceLabelCount = 12;

// The pictures that take the mouse.
enum class FacePicture { Panel, Gear, Close, CentreDisc };

class FaceScene : public QGraphicsScene {
    Q_OBJECT
public:
    static constexpr int kWidth = 379;
    static constexpr int kHeight = 658;
    // How the face is drawn: shapes and texts smoothed. Items that turn or scale pictures ask
    // for filtering themselves: with it on for all, every copy of a kept drawing would take Qt's
    // slower filtered path.
    static constexpr QPainter::RenderHints kRenderHints =
        QPainter::Antialiasing | QPainter::TextAntialiasing;

    explicit FaceScene(QObject* parent = nullptr);

    // The sizes the tick places marks with.
    const TickGeometry& geometry() const { return geometry_; }

    // A minute's pass: weekday and date, the sun's marks and times, the sectors of mode
    // `pass.layout.mode` with their pictograms, the sky band, the hour hand and dot.
    void showPass(const MinutePass& pass);
    // The period panel of mode `mode`: titles, notes and action in their rows, and the picture.
    void showPeriod(int mode, const PeriodView& period);
    // Draws what the passes and periods shown since the last call change beneath the hands and
    // texts (the sectors, the ring, the period picture) as one picture, once for all of them; the
    // first call draws it all. True if it drew.
    bool showChanges();
    // The time in the label of the time view, and the minute hand. The characters that change are
    // painted at once: shown after all else that changes with them.
    void showTime(const std::string& text, double minuteRotation);
    // Which time label is shown: with seconds, or hours and minutes.
    void showSeconds(bool withSeconds);

    // The view selector's value, 0..2 (the scroll bar counts hundredths). Setting it is what the
    // user's move does: viewValueChanged follows.
    double viewValue() const;
    void setViewValue(double value);

    // Label font sizes scaled by 96 / dpi (the designed sizes are for 96 dpi).
    void scaleLabelFonts(double dpi);

    // Paints `area` (window coordinates) with `painter` when the centre disc and its labels alone
    // decide all its pixels (the seconds' repaint): what lies beneath is hidden and is not drawn.
    // False, with nothing painted, when they do not.
    bool paintAlone(QPainter& painter, const QTransform& view, const QRegion& area) const;

    // What the face shows, for reading: the windows place themselves by it, tests check it.
    const LabelItem& label(FaceLabel which) const { return *labels_[static_cast<int>(which)]; }
    const SectorItem& sector(int i) const { return *sectors_[i]; }
    const PictureItem& picture(FacePicture which) const;
    // The line above the action.
    const QGraphicsLineItem& actionLine() const { return *actionLine_; }

signals:
    void sectorClicked(int index);
    void centreClicked();
    void settingsClicked();
    void closeClicked();
    void viewValueChanged(double value);
    // The mouse on the panel, in its coordinates.
    void panelPressed(Qt::MouseButton button, QPointF pos);
    void panelMoved(Qt::MouseButtons buttons, QPointF pos);
    void panelReleased();

private:
    class Maker;
    QList<QGraphicsItem*> backdropItems() const;
    void makeDial(Maker& make);
    void makePanel(Maker& make);
    void makeCentre(Maker& make);
    void makeViewSelector(Maker& make);
    // Whether the centre disc hides everything beneath `area`.
    bool covered(const QRegion& area) const;
    LabelItem& labelItem(FaceLabel which) { return *labels_[static_cast<int>(which)]; }
    // Frame k of the mode's strip at the pictograms' size, read when first shown and kept.
    const QPixmap& pictogram(int mode, int k);
    // Frame k of the mode's picture strip, read when it is needed.
    QPixmap stripFrame(int mode, int k) const;
    QPixmap periodPicture() const;

    PictureItem* panel_;
    std::array<SectorItem*, 12> sectors_;
    PictureItem* backdrop_;
    PictureItem* dial_;
    HandItem* minuteHand_;
    RingItem* ring_;
    PictureItem* midnightMark_;
    PictureItem* sunriseMark_;
    PictureItem* sunsetMark_;
    PictureItem* noonMark_;
    QGraphicsEllipseItem* hourDot_;
    HandItem* hourHand_;
    PictureItem* periodPicture_;
    // The period picture's frame and colour, once a period is shown.
    struct ShownPicture {
        int mode;
        int frame;
        std::uint32_t background;
        bool operator==(const ShownPicture&) const = default;
    };
    std::optional<ShownPicture> periodShown_;
    bool backdropStale_ = true;
    QGraphicsLineItem* actionLine_;
    PictureItem* sunriseIcon_;
    PictureItem* sunsetIcon_;
    PictureItem* gear_;
    PictureItem* close_;
    PictureItem* centreDisc_;
    QScrollBar* viewSelector_;
    std::array<LabelItem*, kFaceLabelCount> labels_;
    std::array<double, kFaceLabelCount> designSizes_;
    qreal pixelRatio_;
    std::array<std::array<QPixmap, 12>, 3> pictograms_;
    TickGeometry geometry_;
    QPointF hourHandHome_;
    bool withSeconds_ = false;
    QRegion centreCover_; // where the centre disc hides all beneath it
    mutable QRect lastCovered_;
};

} // namespace tesmira
