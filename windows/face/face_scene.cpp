#include "windows/face/face_scene.h"

#include "windows/face/hand_item.h"
#include "windows/face/label_item.h"
#include "windows/face/picture_item.h"
#include "windows/face/ring_item.h"
#include "windows/face/sector_geometry.h"
#include "windows/face/sector_item.h"
#include "windows/face/shadow_effect.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

namespace tesmira {
namespace {

// Pictures are rendered from their drawings at build time, at 1x and 2x.
QString art(const char* name, qreal dpr) {
    return QStringLiteral(":/art/%1%2.png")
        .arg(QLatin1String(name), dpr > 1 ? QStringLiteral("@2x") : QString());
}

// The picture strips, by mode.
QString stripPath(int mode) {
    static const char* const paths[] = {":/art/bla2.png", ":/art/bla.png", ":/art/bla3.png"};
    return QString::fromLatin1(paths[mode]);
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

} // namespace

FaceScene::FaceScene(QObject* parent) : QGraphicsScene(0, 0, kWidth, kHeight, parent) {
    const qreal dpr = pixelRatio();
    const QPointF panelOrigin(30, 293), dialOrigin(24, 25), centreOrigin(123, 123);
    qreal z = 0;

    auto place = [&](PictureItem* p, const char* name, QRectF windowRect, QPointF parentOrigin) {
        p->setPos(windowRect.topLeft() - parentOrigin);
        p->setPixmap(renderPicture(art(name, dpr), windowRect.size(), dpr));
        p->setZValue(++z);
    };
    auto picture = [&](const char* name, QRectF windowRect, QPointF parentOrigin,
                       QGraphicsItem* parentItem) {
        auto* p = new PictureItem(windowRect.size(), parentItem);
        place(p, name, windowRect, parentOrigin);
        return p;
    };
    // A hand turns about `origin` and casts its own shadow.
    auto hand = [&](const char* name, QRectF windowRect, QPointF origin) {
        auto* h = new HandItem(windowRect.size(), iDial);
        place(h, name, windowRect, dialOrigin);
        h->setTransformOriginPoint(origin);
        h->castShadow(shadowOffset(3), blurRadius(0.1), 0.5);
        return h;
    };
    auto label = [&](QRectF windowRect, QPointF parentOrigin, QGraphicsItem* parentItem, QFont font,
                     QColor colour, int flags) {
        auto* l = new LabelItem(QRectF(QPointF(0, 0), windowRect.size()), font, colour, flags,
                                parentItem);
        l->setPos(windowRect.topLeft() - parentOrigin);
        l->setZValue(++z);
        return l;
    };

    iPanel = picture("panel", {30, 293, 320, 286}, {0, 0}, nullptr);
    addItem(iPanel);
    iPanel->setHit(PictureItem::Hit::Box);

    const QRectF pieRect(60, 61, 260, 260);
    for (int i = 0; i < 12; ++i) {
        pies[i] = new SectorItem(i, QRectF(QPointF(0, 0), pieRect.size()), iPanel);
        pies[i]->setPos(pieRect.topLeft() - panelOrigin);
        connect(pies[i], &SectorItem::clicked, this, &FaceScene::sectorClicked);
    }
    for (int i : {9, 8, 7, 6, 5, 4, 3, 2, 11, 10, 1, 0}) {
        pies[i]->setZValue(++z);
    }

    circle4 = outline(pieRect.translated(-panelOrigin), QColor(0xFFA49C9C), 2, iPanel);
    circle4->setZValue(++z);
    castShadow(circle4, 3, 0.3, 0.6);

    iDial = picture("dial", {24, 25, 332, 333}, panelOrigin, iPanel);

    iMin = hand("minute-hand", {184, 41.5, 12, 150}, {6, 150});
    iMin->setRotation(30);

    circle3 = new RingItem(QRectF(0, 0, 342, 342), 9, iDial);
    circle3->setPos(QPointF(19, 20) - dialOrigin);
    circle3->setZValue(++z);
    circle3->setShadow(1, 0.6);

    circle2 =
        outline(QRectF(18, 19, 344, 344).translated(-dialOrigin), QColor(0xFF99968D), 2, iDial);
    circle2->setZValue(++z);
    circle1 =
        outline(QRectF(27, 28, 326, 326).translated(-dialOrigin), QColor(0xFF99968D), 2, iDial);
    circle1->setZValue(++z);

    iMoon = picture("midnight-moon", {83, 317, 21, 20}, dialOrigin, iDial);
    iSunV = picture("sunrise-mark", {7, 179, 34, 20}, dialOrigin, iDial);
    glow(iSunV, QColor(0xFFFFD700));
    iSunZ = picture("sunset-mark", {312, 265, 35, 20}, dialOrigin, iDial);
    glow(iSunZ, QColor(0xFFFF0000));
    iSunP = picture("noon-sun", {265, 36, 41, 40}, dialOrigin, iDial);
    glow(iSunP, QColor(0xFFFFD700));

    circleH = new QGraphicsEllipseItem(0, 0, 10, 10, iDial);
    circleH->setPos(QPointF(317, 96) - dialOrigin);
    circleH->setPen(Qt::NoPen);
    circleH->setBrush(QColor(0xFFE51212));
    circleH->setZValue(++z);
    castShadow(circleH, 3, 0.05, 0.3);

    iHour = hand("hour-hand", {181, 59.45, 18, 139}, {9, 139 * 0.95});
    iHour->setRotation(90);

    iPicMer = picture("period-start", {45, 380, 289, 162}, panelOrigin, iPanel);
    iPicMer->setOpacity(0.5);
    iPicMer->setKeepAspect(true);
    iPicMer->setPixmap(renderPicture(art("period-start", dpr), QSizeF(256, 256), dpr));

    line1 = topEdgeLine(QRectF(36, 380, 306, 9).translated(-panelOrigin), iPanel);
    line1->setZValue(++z);
    line2 = topEdgeLine(QRectF(36, 538, 305, 9).translated(-panelOrigin), iPanel);
    line2->setZValue(++z);

    iSunV2 = picture("sunrise-icon", {47, 334, 34, 20}, panelOrigin, iPanel);
    iSunZ2 = picture("sunset-icon", {299, 334, 35, 20}, panelOrigin, iPanel);

    const QString arial = QStringLiteral("Arial");
    const QColor lightGrey(0xFFD3D3D3), white(0xFFFFFFFF), moccasin(0xFFFFE4B5);
    const int centred = Qt::AlignCenter | Qt::TextWordWrap;
    const int topCentred = Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap;
    lbV = label({35, 358, 60, 19}, panelOrigin, iPanel, boldFont(arial, 18), lightGrey, centred);
    lbZ = label({284, 358, 63, 19}, panelOrigin, iPanel, boldFont(arial, 18), lightGrey, centred);
    lbHourName =
        label({37, 389, 304, 15}, panelOrigin, iPanel, boldFont(arial, 14), white, centred);
    lbTimeSpan =
        label({38, 406, 303, 15}, panelOrigin, iPanel, boldFont(arial, 14), white, centred);
    lbAction =
        label({35, 545, 310, 31}, panelOrigin, iPanel, boldFont(QString(), 14), white, centred);
    lbInt =
        label({35, 421, 309, 110}, panelOrigin, iPanel, boldFont(arial, 12), moccasin, topCentred);
    lbDayName = label({37, 467, 304, 15}, panelOrigin, iPanel, boldFont(arial, 14), white, centred);
    lbIntDay =
        label({35, 483, 309, 55}, panelOrigin, iPanel, boldFont(arial, 12), moccasin, topCentred);

    iSettings = picture("gear", {31, 295, 25, 25}, panelOrigin, iPanel);
    iSettings->setHit(PictureItem::Hit::Box);
    iSettings->setCursor(Qt::PointingHandCursor);
    iClose = picture("close", {325.5, 294, 24, 25}, panelOrigin, iPanel);
    iClose->setHit(PictureItem::Hit::Box);
    iClose->setCursor(Qt::PointingHandCursor);

    // The disc's shadow is cast by a copy just beneath it: cast by the disc itself it would take
    // in the disc's labels and be blurred anew every time the seconds change.
    castShadow(picture("center", {123, 123, 135, 135}, panelOrigin, iPanel), 3, 0.1, 0.5);
    iCenter = picture("center", {123, 123, 135, 135}, panelOrigin, iPanel);
    iCenter->setHit(PictureItem::Hit::Disc);
    iCenter->setCursor(Qt::PointingHandCursor);

    const QColor ink(0xFF202020);
    lbDay = label({170, 147, 41, 23}, centreOrigin, iCenter, boldFont(arial, 18), ink, centred);
    lbDate = label({132, 210, 120, 27}, centreOrigin, iCenter, boldFont(arial, 18), ink, centred);
    lbTime1 = label({121, 175, 139, 29}, centreOrigin, iCenter, boldFont(arial, 28), ink, centred);
    lbTime0 = label({121, 170, 139, 42}, centreOrigin, iCenter, boldFont(arial, 40), ink, centred);
    for (LabelItem* l : {lbDay, lbDate, lbTime1, lbTime0}) {
        l->setOpacity(0.8);
    }

    labels_ = {lbV,       lbZ,      lbHourName, lbTimeSpan, lbAction, lbInt,
               lbDayName, lbIntDay, lbDay,      lbDate,     lbTime1,  lbTime0};
    for (size_t i = 0; i < labels_.size(); ++i) {
        designSizes_[i] = labels_[i]->font().pixelSize();
    }

    ssb = new QScrollBar(Qt::Horizontal);
    ssb->setRange(0, 200);
    ssb->setSingleStep(100);
    ssb->setPageStep(100);
    ssb->setValue(100);
    ssb->setFixedSize(67, 6);
    ssb->setAttribute(Qt::WA_TranslucentBackground);
    ssb->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal { border: none; border-radius: 3px; height: 6px; margin: 0;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #E1E1E1,"
        " stop:0.086 #EDEDED, stop:0.903 #EDEDED, stop:1 #E1E1E1); }"
        "QScrollBar::handle:horizontal { background: #8C93A3; border-radius: 3px;"
        " min-width: 22px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; border: none; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"));
    QGraphicsProxyWidget* proxy = addWidget(ssb);
    proxy->setPos(155, 371);
    proxy->setZValue(++z);
    connect(ssb, &QScrollBar::valueChanged, this,
            [this](int v) { emit viewValueChanged(v / 100.0); });

    connect(iCenter, &PictureItem::clicked, this, &FaceScene::centreClicked);
    connect(iSettings, &PictureItem::clicked, this, &FaceScene::settingsClicked);
    connect(iClose, &PictureItem::clicked, this, &FaceScene::closeClicked);

    // Items that draw shapes, text or a scaled picture keep their drawing, so that a repaint
    // over them (the minute hand's, every second) only copies it. A picture drawn at its own size
    // is its own copy, a shadow keeps the picture of its item, and the copy of a turned item (a
    // hand) Qt would draw anew on every repaint.
    for (QGraphicsItem* item : items()) {
        const auto* picture = dynamic_cast<PictureItem*>(item);
        if ((!picture || picture == iPicMer) && !item->graphicsEffect()) {
            item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        }
    }

    const int side = qRound(kPictogramSize * dpr);
    for (int mode = 0; mode < 3; ++mode) {
        const QImage strip =
            QImage(stripPath(mode)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int height = std::max(1, strip.height());
        for (int k = 0; k < std::min(strip.width() / height, 12); ++k) {
            QPixmap p = QPixmap::fromImage(
                strip.copy(k * height, 0, height, height)
                    .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            p.setDevicePixelRatio(dpr);
            pictograms_[mode][k] = p;
        }
    }
}

// A strip is some megabytes once decoded and a frame of it is needed only when the period
// changes: it is read then, not kept.
QPixmap FaceScene::stripFrame(int mode, int k) const {
    QImageReader reader(stripPath(mode));
    const int side = reader.size().height();
    reader.setClipRect(QRect(k * side, 0, side, side));
    return QPixmap::fromImage(reader.read());
}

double FaceScene::viewValue() const {
    return ssb->value() / 100.0;
}

void FaceScene::setViewValue(double value) {
    ssb->setValue(qRound(value * 100));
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

QPointF FaceScene::windowPos(const QGraphicsItem* item) {
    return item->scenePos();
}

} // namespace tesmira
