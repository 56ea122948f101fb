#include "windows/face/face_scene.h"

#include "face/pictogram_place.h"
#include "resources/art_catalog.h"
#include "windows/face/circles_item.h"
#include "windows/face/flat_picture.h"
#include "windows/face/hand_item.h"
#include "windows/face/inner_glow.h"
#include "windows/face/label_item.h"
#include "windows/face/opaque_region.h"
#include "windows/face/picture_item.h"
#include "windows/face/ring_item.h"
#include "windows/face/sector_item.h"
#include "windows/face/shadow_effect.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

namespace tesmira {
namespace {

// Where the parents' own coordinates start, in window coordinates.
const QRectF kPanelRect(30, 293, 320, 286);
const QPointF kPanelOrigin = kPanelRect.topLeft();
const QRectF kPieRect(60, 61, 260, 260);
const QPointF kDialOrigin(24, 25);
const QPointF kCentreOrigin(123, 123);

// The panel's rim: texts keep off it.
constexpr double kPanelMargin = 3;
constexpr double kButtonGlowOpacity = 0.9;

// Pictures are rendered from their drawings at build time, at 1x and 2x.
QString art(const char* name, qreal dpr) {
    return QStringLiteral(":/art/%1%2.png")
        .arg(QLatin1String(name), dpr > 1 ? QStringLiteral("@2x") : QString());
}

// Frame k of the mode's strip, alone beside the strip; with a side, scaled to it at build time.
QString framePath(int mode, int k, int side = 0) {
    QString path = QString::fromLatin1(StripOf(ModeOf(mode).strip).path);
    path.chop(4); // ".png"
    path += QStringLiteral("-%1").arg(k);
    if (side > 0) {
        path += QStringLiteral("-%1px").arg(side);
    }
    return path + QStringLiteral(".png");
}

qreal pixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// Shadows are black and cast at 45 degrees; softness 0..1 maps to a blur radius.
QPointF shadowOffset(double distance) {
    const double d = distance / std::sqrt(2.0);
    return {d, d};
}

double blurRadius(double softness) {
    return softness * 20;
}

void castShadow(QGraphicsItem* item, double distance, double softness, double opacity) {
    auto* effect = new ShadowEffect;
    effect->setOffset(shadowOffset(distance));
    effect->setBlurRadius(blurRadius(softness));
    effect->setColor(QColor(0, 0, 0, qRound(opacity * 255)));
    item->setGraphicsEffect(effect);
}

// A glow is a coloured shadow without offset.
void glow(QGraphicsItem* item, QColor colour) {
    auto* effect = new ShadowEffect;
    effect->setOffset(0, 0);
    effect->setBlurRadius(blurRadius(0.4));
    colour.setAlphaF(0.9);
    effect->setColor(colour);
    item->setGraphicsEffect(effect);
}

QFont boldFont(const QString& family, double pixelSize) {
    QFont f(family);
    f.setPixelSize(qRound(pixelSize));
    f.setBold(true);
    return f;
}

// A circle outline whose stroke lies inside its square, as the design draws it.
QGraphicsEllipseItem* outline(const QRectF& rect, QColor colour, double stroke,
                              QGraphicsItem* parent) {
    const double m = stroke / 2;
    auto* c = new QGraphicsEllipseItem(
        QRectF(0, 0, rect.width(), rect.height()).adjusted(m, m, -m, -m), parent);
    c->setPos(rect.topLeft());
    c->setPen(QPen(colour, stroke));
    c->setBrush(Qt::NoBrush);
    c->setAcceptedMouseButtons(Qt::NoButton);
    return c;
}

QGraphicsLineItem* topEdgeLine(const QRectF& rect, QGraphicsItem* parent) {
    auto* line = new QGraphicsLineItem(0, 1.5, rect.width(), 1.5, parent);
    line->setPos(rect.topLeft());
    QPen pen(QColor(0xFF696969), 3);
    pen.setCapStyle(Qt::RoundCap);
    line->setPen(pen);
    return line;
}

SizeF sizeOf(const PictureItem* p) {
    return {p->size().width(), p->size().height()};
}

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

void placeAt(QGraphicsItem* item, PointF p) {
    item->setPos(p.x, p.y);
}

} // namespace

// What `items`, placed in window coordinates with their effects, draw, in one picture.
FlatPicture flat(const QList<QGraphicsItem*>& items, qreal dpr) {
    return Flatten(items, dpr, FaceScene::kRenderHints);
}

// Makes the items in stacking order: each gets the next z value.
class FaceScene::Maker {
public:
    explicit Maker(qreal dpr) : dpr_(dpr) {}

    qreal next() { return ++z_; }
    qreal dpr() const { return dpr_; }

    PictureItem* picture(const char* name, QRectF windowRect, QPointF parentOrigin,
                         QGraphicsItem* parent) {
        auto* p = new PictureItem(windowRect.size(), parent);
        place(p, name, windowRect, parentOrigin);
        return p;
    }
    // A hand turns about `origin` and casts its own shadow.
    HandItem* hand(const char* name, QRectF windowRect, QPointF origin, QGraphicsItem* dial) {
        auto* h = new HandItem(windowRect.size(), dial);
        place(h, name, windowRect, kDialOrigin);
        h->setTransformOriginPoint(origin);
        h->castShadow(shadowOffset(3), blurRadius(0.1), 0.5);
        return h;
    }
    // Another item with the same picture in the same place of the window, above it and on its own.
    PictureItem* twin(const PictureItem* original) {
        auto* p = new PictureItem(original->size());
        p->setPos(original->scenePos());
        p->setPixmap(original->pixmap());
        p->setZValue(next());
        return p;
    }
    // A picture's place, whose picture the backdrop draws (backdropItems): it holds items and
    // may take the mouse. It draws nothing itself, and says so: Qt's scene ignores updates until
    // its first turn of the event loop but keeps the mark of a place set before it, and a holder
    // that counted as drawn would be repainted whole, once, with the first change of its items.
    PictureItem* holder(QRectF windowRect, QPointF parentOrigin, QGraphicsItem* parent) {
        auto* p = new PictureItem(windowRect.size(), parent);
        p->setFlag(QGraphicsItem::ItemHasNoContents);
        p->setPos(windowRect.topLeft() - parentOrigin);
        p->setZValue(next());
        return p;
    }
    // What `items`, placed in window coordinates with their effects, draw, as the parent's next
    // item.
    PictureItem* flattened(const QList<QGraphicsItem*>& items, QPointF parentOrigin,
                           QGraphicsItem* parent) {
        const FlatPicture f = flat(items, dpr_);
        auto* p = new PictureItem(f.place.size(), parent);
        p->setPos(f.place.topLeft() - parentOrigin);
        p->setPixmap(f.pixmap);
        p->setZValue(next());
        return p;
    }
    LabelItem* label(QRectF windowRect, QPointF parentOrigin, QGraphicsItem* parent,
                     const QFont& font, QColor colour, int flags) {
        auto* l =
            new LabelItem(QRectF(QPointF(0, 0), windowRect.size()), font, colour, flags, parent);
        l->setPos(windowRect.topLeft() - parentOrigin);
        l->setZValue(next());
        return l;
    }

private:
    void place(PictureItem* p, const char* name, QRectF windowRect, QPointF parentOrigin) {
        p->setPos(windowRect.topLeft() - parentOrigin);
        p->setPixmap(renderPicture(art(name, dpr_), windowRect.size(), dpr_));
        p->setZValue(next());
    }

    qreal dpr_;
    qreal z_ = 0;
};

FaceScene::FaceScene(QObject* parent)
    : QGraphicsScene(0, 0, kWidth, kHeight, parent), pixelRatio_(pixelRatio()) {
    Maker make(pixelRatio_);
    panel_ = make.holder(kPanelRect, {0, 0}, nullptr);
    addItem(panel_);
    panel_->setHit(PictureItem::Hit::Box);
    connect(panel_, &PictureItem::pressed, this, &FaceScene::panelPressed);
    connect(panel_, &PictureItem::moved, this, &FaceScene::panelMoved);
    connect(panel_, &PictureItem::released, this, [this] { emit panelReleased(); });

    makeDial(make);
    makePanel(make);
    makeCentre(make);
    makeViewSelector(make);

    for (size_t i = 0; i < labels_.size(); ++i) {
        designSizes_[i] = labels_[i]->font().pixelSize();
    }
    // Items that draw shapes keep their drawing, so that a repaint over them only copies it. A
    // picture drawn at its own size is its own copy, a shadow keeps the picture of its item, and a
    // hand (whose copy Qt would draw anew, turned, on every repaint) and a text keep their own. The
    // period picture, scaled, lies where only a new period repaints, and that draws it anew
    // anyway: a copy would only hold memory.
    for (QGraphicsItem* item : items()) {
        const bool text = dynamic_cast<LabelItem*>(item) != nullptr;
        if (!dynamic_cast<PictureItem*>(item) && !text && !item->graphicsEffect() &&
            !(item->flags() & QGraphicsItem::ItemHasNoContents)) {
            item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        }
    }

    geometry_.frame = {sizeOf(dial_), ring_->rect().width(), ring_->strokeWidth()};
    geometry_.marks = {sizeOf(sunriseMark_), sizeOf(sunsetMark_), sizeOf(noonMark_),
                       sizeOf(midnightMark_)};
    geometry_.hourDot = {hourDot_->rect().width(), hourDot_->rect().height()};
    hourHandHome_ = hourHand_->pos();
    showSeconds(false);
}

// What lies beneath the hands, the marks and the panel's texts, drawn as one picture: the panel's
// picture, the sectors, their rim with its shadow, the dial's picture, the ring with its sky band
// and edges, and the period picture. They change a few times a day (a new period, a new day), and
// a repaint over them then copies one picture instead of drawing up to eighteen items.
QList<QGraphicsItem*> FaceScene::backdropItems() const {
    const auto picture = [this](const char* name, const PictureItem* holder) {
        auto* p = new PictureItem(holder->size());
        p->setPos(holder->scenePos());
        p->setZValue(holder->zValue());
        p->setPixmap(renderPicture(art(name, pixelRatio_), holder->size(), pixelRatio_));
        return p;
    };
    QList<QGraphicsItem*> items{picture("panel", panel_)};
    qreal top = panel_->zValue();
    for (const SectorItem* sector : sectors_) {
        // Each drawn into a picture of its own, then copied, as Qt drew them on screen: drawn
        // straight in, some of their edges' pixels round differently.
        SectorItem* copy = sector->drawingCopy();
        copy->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        items.append(copy);
        top = std::max(top, sector->zValue());
    }
    auto* rim = outline(kPieRect, QColor(0xFFA49C9C), 2, nullptr);
    rim->setZValue(top + 1);
    castShadow(rim, 3, 0.3, 0.6);
    items.append(rim);
    items.append(picture("dial", dial_));
    RingItem* ring = ring_->drawingCopy();
    ring->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    items.append(ring);
    // Above the ring, added after it.
    auto* edges = new CirclesItem({QRectF(18, 19, 344, 344), QRectF(27, 28, 326, 326)},
                                  QPen(QColor(0xFF99968D), 2));
    edges->setZValue(ring->zValue());
    edges->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    items.append(edges);
    // Nothing between the dial and the period picture covers it.
    auto* period = new PictureItem(periodPicture_->size());
    period->setPos(periodPicture_->scenePos());
    period->setZValue(periodPicture_->zValue());
    period->setOpacity(0.5);
    period->setKeepAspect(true);
    period->setPixmap(periodPicture());
    items.append(period);
    return items;
}

// The sectors, the dial with its ring, marks and hands.
void FaceScene::makeDial(Maker& make) {
    // The sectors take the mouse; the backdrop draws them.
    for (int i = 0; i < 12; ++i) {
        sectors_[i] = new SectorItem(i, QRectF(QPointF(0, 0), kPieRect.size()), panel_);
        sectors_[i]->setPos(kPieRect.topLeft() - kPanelOrigin);
        sectors_[i]->setFlag(QGraphicsItem::ItemHasNoContents);
        connect(sectors_[i], &SectorItem::clicked, this, &FaceScene::sectorClicked);
    }
    for (int i : {9, 8, 7, 6, 5, 4, 3, 2, 11, 10, 1, 0}) {
        sectors_[i]->setZValue(make.next());
    }
    // Drawn once the first pass and period are shown (showChanges).
    backdrop_ = new PictureItem(QSizeF(), panel_);
    backdrop_->setZValue(make.next());
    dial_ = make.holder({24, 25, 332, 333}, kPanelOrigin, panel_);
    minuteHand_ = make.hand("minute-hand", {184, 41.5, 12, 150}, {6, 150}, dial_);
    minuteHand_->setRotation(30);

    // The ring and the circles at its edges lie above the minute hand but never meet it (its tip
    // and shadow end short of the ring's shadow): the backdrop draws them.
    ring_ = new RingItem(QRectF(0, 0, 342, 342), 9, dial_);
    ring_->setFlag(QGraphicsItem::ItemHasNoContents);
    ring_->setPos(QPointF(19, 20) - kDialOrigin);
    ring_->setZValue(make.next());
    ring_->setShadow(1, 0.6);

    midnightMark_ = make.picture("midnight-moon", {83, 317, 21, 20}, kDialOrigin, dial_);
    sunriseMark_ = make.picture("sunrise-mark", {7, 179, 34, 20}, kDialOrigin, dial_);
    glow(sunriseMark_, QColor(0xFFFFD700));
    sunsetMark_ = make.picture("sunset-mark", {312, 265, 35, 20}, kDialOrigin, dial_);
    glow(sunsetMark_, QColor(0xFFFF0000));
    noonMark_ = make.picture("noon-sun", {265, 36, 41, 40}, kDialOrigin, dial_);
    glow(noonMark_, QColor(0xFFFFD700));

    hourDot_ = new QGraphicsEllipseItem(0, 0, 10, 10, dial_);
    hourDot_->setPos(QPointF(317, 96) - kDialOrigin);
    hourDot_->setPen(Qt::NoPen);
    hourDot_->setBrush(QColor(0xFFE51212));
    hourDot_->setZValue(make.next());
    castShadow(hourDot_, 3, 0.05, 0.3);

    hourHand_ = make.hand("hour-hand", {181, 59.45, 18, 139}, {9, 139 * 0.95}, dial_);
    hourHand_->setRotation(90);
}

// The period picture, the lines, the sun's icons and times, the period texts, gear and cross.
void FaceScene::makePanel(Maker& make) {
    periodPicture_ = make.holder({45, 380, 289, 162}, kPanelOrigin, panel_);

    topEdgeLine(QRectF(36, 380, 306, 9).translated(-kPanelOrigin), panel_)->setZValue(make.next());
    actionLine_ = topEdgeLine(QRectF(36, 538, 305, 9).translated(-kPanelOrigin), panel_);
    actionLine_->setZValue(make.next());

    sunriseIcon_ = make.picture("sunrise-icon", {47, 334, 34, 20}, kPanelOrigin, panel_);
    sunsetIcon_ = make.picture("sunset-icon", {299, 334, 35, 20}, kPanelOrigin, panel_);

    const QString arial = QStringLiteral("Arial");
    const QColor lightGrey(0xFFD3D3D3), white(0xFFFFFFFF), moccasin(0xFFFFE4B5);
    const int centred = Qt::AlignCenter | Qt::TextWordWrap;
    const int topCentred = Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap;
    const struct {
        FaceLabel which;
        QRectF place;
        QFont font;
        QColor colour;
        int flags;
    } texts[] = {
        {FaceLabel::SunriseTime, {35, 358, 60, 19}, boldFont(arial, 18), lightGrey, centred},
        {FaceLabel::SunsetTime, {284, 358, 63, 19}, boldFont(arial, 18), lightGrey, centred},
        {FaceLabel::PeriodTitle, {37, 389, 304, 15}, boldFont(arial, 14), white, centred},
        {FaceLabel::PeriodSpan, {38, 406, 303, 15}, boldFont(arial, 14), white, centred},
        {FaceLabel::Action, {35, 545, 310, 31}, boldFont(QString(), 14), white, centred},
        {FaceLabel::PeriodNote, {35, 421, 309, 110}, boldFont(arial, 12), moccasin, topCentred},
        {FaceLabel::DayTitle, {37, 467, 304, 15}, boldFont(arial, 14), white, centred},
        {FaceLabel::DayNote, {35, 483, 309, 55}, boldFont(arial, 12), moccasin, topCentred},
    };
    for (const auto& t : texts) {
        labels_[static_cast<int>(t.which)] =
            make.label(t.place, kPanelOrigin, panel_, t.font, t.colour, t.flags);
    }

    gear_ = make.picture("gear", {31, 295, 25, 25}, kPanelOrigin, panel_);
    close_ = make.picture("close", {325.5, 294, 24, 25}, kPanelOrigin, panel_);
    // A soft floral-white glow from their edges shows they are buttons; it lights up under the
    // pointer.
    const QColor floralWhite(0xFF, 0xFA, 0xF0);
    for (PictureItem* button : {gear_, close_}) {
        button->setHit(PictureItem::Hit::Box);
        button->setCursor(Qt::PointingHandCursor);
        const QImage plain = button->pixmap().toImage();
        const double pixels = make.dpr();
        button->setPixmap(
            QPixmap::fromImage(InnerGlow(plain, floralWhite, 3 * pixels, kButtonGlowOpacity)));
        button->setHoverPixmap(QPixmap::fromImage(InnerGlow(plain, floralWhite, 7 * pixels, 1)));
    }
    connect(gear_, &PictureItem::clicked, this, &FaceScene::settingsClicked);
    connect(close_, &PictureItem::clicked, this, &FaceScene::closeClicked);
}

// The centre disc with the weekday, the date and the time.
void FaceScene::makeCentre(Maker& make) {
    // The disc's shadow is cast by a copy just beneath it, drawn once with its shadow: cast by the
    // disc itself it would take in the disc's labels and be blurred anew every time the seconds
    // change.
    PictureItem* discShadow = make.picture("center", {123, 123, 135, 135}, {0, 0}, nullptr);
    castShadow(discShadow, 3, 0.1, 0.5);
    // On its own, not in the panel: a repaint that only the disc and its labels decide (the
    // seconds) draws this item alone.
    centreDisc_ = make.twin(discShadow);
    make.flattened({discShadow}, kPanelOrigin, panel_);
    addItem(centreDisc_);
    centreCover_ = OpaqueRegion(centreDisc_->pixmap()).translated(kCentreOrigin.toPoint());
    centreDisc_->setHit(PictureItem::Hit::Disc);
    centreDisc_->setCursor(Qt::PointingHandCursor);
    connect(centreDisc_, &PictureItem::clicked, this, &FaceScene::centreClicked);

    const QString arial = QStringLiteral("Arial");
    const QColor ink(0xFF202020);
    const int centred = Qt::AlignCenter | Qt::TextWordWrap;
    const struct {
        FaceLabel which;
        QRectF place;
        double size;
    } texts[] = {
        {FaceLabel::Weekday, {170, 147, 41, 23}, 18},
        {FaceLabel::Date, {132, 210, 120, 27}, 18},
        {FaceLabel::TimeWithSeconds, {121, 175, 139, 29}, 28},
        {FaceLabel::Time, {121, 170, 139, 42}, 40},
    };
    for (const auto& t : texts) {
        LabelItem* l =
            make.label(t.place, kCentreOrigin, centreDisc_, boldFont(arial, t.size), ink, centred);
        l->setOpacity(0.8);
        labels_[static_cast<int>(t.which)] = l;
    }
    // The time changes every second or minute and is shown after all else a tick changes: its
    // next second may be painted at once.
    for (FaceLabel time : {FaceLabel::TimeWithSeconds, FaceLabel::Time}) {
        labelItem(time).setPaintsAtOnce(true);
    }
}

void FaceScene::makeViewSelector(Maker& make) {
    viewSelector_ = new QScrollBar(Qt::Horizontal);
    viewSelector_->setRange(0, 200);
    viewSelector_->setSingleStep(100);
    viewSelector_->setPageStep(100);
    viewSelector_->setValue(100);
    viewSelector_->setFixedSize(67, 6);
    viewSelector_->setAttribute(Qt::WA_TranslucentBackground);
    viewSelector_->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal { border: none; border-radius: 3px; height: 6px; margin: 0;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #E1E1E1,"
        " stop:0.086 #EDEDED, stop:0.903 #EDEDED, stop:1 #E1E1E1); }"
        "QScrollBar::handle:horizontal { background: #8C93A3; border-radius: 3px;"
        " min-width: 22px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; border: none; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"));
    QGraphicsProxyWidget* proxy = addWidget(viewSelector_);
    proxy->setPos(155, 371);
    proxy->setZValue(make.next());
    connect(viewSelector_, &QScrollBar::valueChanged, this,
            [this](int v) { emit viewValueChanged(v / 100.0); });
}

// Made at build time for 1x and 2x; at another ratio the frame is scaled as the build scales it.
const QPixmap& FaceScene::pictogram(int mode, int k) {
    QPixmap& p = pictograms_[mode][k];
    if (p.isNull()) {
        const int side = qRound(kPictogramSize * pixelRatio_);
        p = QPixmap::fromImage(ReadPng(framePath(mode, k, side)));
        if (p.isNull()) {
            p = QPixmap::fromImage(
                ReadPng(framePath(mode, k))
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        p.setDevicePixelRatio(pixelRatio_);
    }
    return p;
}

void FaceScene::showPass(const MinutePass& p) {
    labelItem(FaceLabel::Weekday).setText(text(p.weekdayAbbrev));
    labelItem(FaceLabel::Date).setText(text(p.dateText));
    for (QGraphicsItem* item :
         {static_cast<QGraphicsItem*>(sunriseMark_), static_cast<QGraphicsItem*>(sunsetMark_),
          static_cast<QGraphicsItem*>(sunriseIcon_), static_cast<QGraphicsItem*>(sunsetIcon_),
          static_cast<QGraphicsItem*>(&labelItem(FaceLabel::SunriseTime)),
          static_cast<QGraphicsItem*>(&labelItem(FaceLabel::SunsetTime))}) {
        item->setVisible(p.visible.riseAndSet);
    }
    noonMark_->setVisible(p.visible.noon);
    midnightMark_->setVisible(p.visible.midnight);
    placeAt(sunriseMark_, p.marks.sunrise);
    placeAt(sunsetMark_, p.marks.sunset);
    placeAt(noonMark_, p.marks.noon);
    placeAt(midnightMark_, p.marks.midnight);
    labelItem(FaceLabel::SunriseTime).setText(text(p.sunriseText));
    labelItem(FaceLabel::SunsetTime).setText(text(p.sunsetText));

    const int mode = p.layout.mode;
    bool sectorsChanged = false;
    for (int i = 0; i < kSectorCount; ++i) {
        const Sector& s = p.layout.sectors[i];
        SectorItem* sector = sectors_[i];
        sectorsChanged |= sector->isVisible() != s.visible;
        sector->setVisible(s.visible);
        sectorsChanged |= sector->setWedge(s.startAngle, s.endAngle, QColor::fromRgba(s.colour));
        const std::optional<int> frame = PictogramFrame(i, mode);
        sectorsChanged |= sector->setPictogram(frame ? pictogram(mode, *frame) : QPixmap());
    }
    backdropStale_ |= sectorsChanged;

    backdropStale_ |= ring_->setSky(p.sky);
    backdropStale_ |= ring_->setSkyRotation(p.layout.dialOffset);

    hourHand_->setPos(hourHandHome_);
    hourHand_->setRotation(p.hourRotation);
    placeAt(hourDot_, p.hourDot);
}

void FaceScene::showPeriod(int mode, const PeriodView& v) {
    LabelItem& note = labelItem(FaceLabel::PeriodNote);
    LabelItem& dayTitle = labelItem(FaceLabel::DayTitle);
    LabelItem& dayNote = labelItem(FaceLabel::DayNote);
    LabelItem& action = labelItem(FaceLabel::Action);
    labelItem(FaceLabel::PeriodSpan).setText(text(v.timeSpan));
    labelItem(FaceLabel::PeriodTitle).setText(text(v.periodTitle));
    dayTitle.setVisible(v.dayShown);
    dayNote.setVisible(v.dayShown);
    if (v.dayTitle) {
        dayTitle.setText(text(*v.dayTitle));
    }
    if (v.dayNote) {
        dayNote.setText(text(*v.dayNote));
    }
    note.setText(text(v.periodNote));
    QRectF noteRect = note.rect();
    noteRect.setHeight(v.noteHeight);
    note.setRect(noteRect);
    actionLine_->setY(v.lineTop);
    action.setY(v.actionTop);
    QRectF actionRect = action.rect();
    actionRect.setHeight(v.actionHeight);
    action.setRect(actionRect);
    action.setText(text(v.action));
    // A note too long for its place takes a slightly smaller font rather than run into the
    // labels below it or off the panel.
    const double noteEnd = v.dayShown ? dayTitle.y() : actionLine_->y();
    note.setRoom(noteEnd - note.y());
    dayNote.setRoom(actionLine_->y() - dayNote.y());
    action.setRoom(panel_->size().height() - kPanelMargin - action.y());

    const ShownPicture picture{mode, v.picture.frame, v.picture.background};
    if (picture != periodShown_) {
        periodShown_ = picture;
        backdropStale_ = true;
    }
}

// The period picture: the frame drawn over the panel colour; before a period is shown, the
// picture of a period's start.
QPixmap FaceScene::periodPicture() const {
    if (!periodShown_) {
        return renderPicture(art("period-start", pixelRatio_), QSizeF(256, 256), pixelRatio_);
    }
    const QPixmap frame = stripFrame(periodShown_->mode, periodShown_->frame);
    QPixmap picture(256, 256);
    picture.fill(QColor::fromRgba(periodShown_->background));
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(picture.rect(), frame);
    }
    return picture;
}

bool FaceScene::showChanges() {
    if (!backdropStale_) {
        return false;
    }
    backdropStale_ = false;
    const FlatPicture f = flat(backdropItems(), pixelRatio_);
    backdrop_->setSize(f.place.size());
    backdrop_->setPos(f.place.topLeft() - kPanelOrigin);
    backdrop_->setPixmap(f.pixmap);
    return true;
}

// Qt repaints a turned item even when the turn is the same.
void FaceScene::showTime(const std::string& time, double minuteRotation) {
    if (minuteRotation != minuteHand_->rotation()) {
        minuteHand_->setRotation(minuteRotation);
    }
    labelItem(withSeconds_ ? FaceLabel::TimeWithSeconds : FaceLabel::Time).setText(text(time));
}

void FaceScene::showSeconds(bool withSeconds) {
    withSeconds_ = withSeconds;
    labelItem(FaceLabel::Time).setVisible(!withSeconds);
    labelItem(FaceLabel::TimeWithSeconds).setVisible(withSeconds);
}

// A frame is needed only when the period changes: it is read then, not kept (QPixmap's own
// loading would keep it in the pixmap cache).
QPixmap FaceScene::stripFrame(int mode, int k) const {
    return QPixmap::fromImage(ReadPng(framePath(mode, k)));
}

// Most seconds repaint the same few characters: the last box found covered is kept, as the test
// against the disc's outline costs more than the rest of deciding.
bool FaceScene::covered(const QRegion& area) const {
    if (area.rectCount() == 1 && area.boundingRect() == lastCovered_) {
        return true;
    }
    if (!area.subtracted(centreCover_).isEmpty()) {
        return false;
    }
    if (area.rectCount() == 1) {
        lastCovered_ = area.boundingRect();
    }
    return true;
}

// As the view draws them: each item in the stacking order, turned and faded as in the scene.
bool FaceScene::paintAlone(QPainter& painter, const QTransform& view, const QRegion& area) const {
    if (!covered(area)) {
        return false;
    }
    painter.setClipRegion(area);
    const auto draw = [&painter, &view](QGraphicsItem* item) {
        painter.setWorldTransform(item->sceneTransform() * view);
        painter.setOpacity(item->effectiveOpacity());
        item->paint(&painter, nullptr, nullptr);
    };
    draw(centreDisc_);
    for (QGraphicsItem* label : centreDisc_->childItems()) {
        if (label->isVisible() &&
            area.intersects(label->sceneBoundingRect().toAlignedRect().adjusted(-1, -1, 1, 1))) {
            draw(label);
        }
    }
    return true;
}

const PictureItem& FaceScene::picture(FacePicture which) const {
    switch (which) {
    case FacePicture::Gear:
        return *gear_;
    case FacePicture::Close:
        return *close_;
    case FacePicture::CentreDisc:
        return *centreDisc_;
    case FacePicture::Panel:
        break;
    }
    return *panel_;
}

double FaceScene::viewValue() const {
    return viewSelector_->value() / 100.0;
}

void FaceScene::setViewValue(double value) {
    viewSelector_->setValue(qRound(value * 100));
}

void FaceScene::scaleLabelFonts(double dpi) {
    if (dpi <= 0) {
        return;
    }
    for (size_t i = 0; i < labels_.size(); ++i) {
        QFont f = labels_[i]->font();
        f.setPixelSize(std::max(1, qRound(designSizes_[i] * 96.0 / dpi)));
        labels_[i]->setFont(f);
    }
}

} // namespace tesmira
