// tesmira-art-sheet: one PNG that shows every picture at its own size on the panel colour and on
// a light background, every frame of the three strips at 36 px over its sector colour, at full
// size and as the period picture (289 x 162 at half opacity on the panel), and the face assembled.
//   tesmira-art-sheet OUT.png
#include "resources/art_catalog.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using tesmira::ArtStrip;

const QColor kPanel(0x4C, 0x54, 0x65);
const QColor kLight(0xF4, 0xF1, 0xEA);
const QColor kSheet(0x2B, 0x2F, 0x38);
const QColor kInk(0xE8, 0xE4, 0xDA);

QImage load(const QString& path) {
    QImage image(path);
    // A missing picture ends the tool at once with status 1. main saves the sheet as its last
    // step, so no half-drawn PNG is written.
    if (image.isNull()) {
        std::fprintf(stderr, "tesmira-art-sheet: missing resource %s\n", qPrintable(path));
        std::exit(1);
    }
    return image;
}

QImage frameOf(const QImage& strip, const ArtStrip& s, int k) {
    // Frames are squares in one row: with a frameSize of 100, frame 2 covers x 200 to 299.
    return strip.copy(k * s.frameSize, 0, s.frameSize, s.frameSize);
}

void label(QPainter& p, QPointF at, const QString& text, int size = 11) {
    // The point is the left end of the baseline, not a top corner. The new size and pen stay set
    // on p, so later drawing must choose its own.
    QFont f = p.font();
    f.setPixelSize(size);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(at, text);
}

// A tile: the image at its own size centred on a swatch of bg, with room around it.
void tile(QPainter& p, QRect box, const QColor& bg, const QImage& image) {
    p.fillRect(box, bg);
    // Halves are whole pixels: a 106 px box at x 0 has its centre at 52, so a 90 px image starts
    // at 7 and leaves 9 px on its right.
    const QPoint at = box.center() - QPoint(image.width() / 2, image.height() / 2);
    p.drawImage(at, image);
}

// Pictures: each on the panel colour and on light, in rows that wrap at the sheet width.
int drawPictures(QPainter& p, int top, int width) {
    label(p, QPointF(20, top + 24), QStringLiteral("Pictures at their own size (1x), then 2x"), 20);
    int x = 20, y = top + 44, rowHeight = 0;
    auto place = [&](const QString& caption, const QImage& a, const QImage& b) {
        const int w = std::max(a.width(), 90) + 16, h = a.height() + 16;
        // Two swatches, plus the 2x one with its 16 px border and 8 px gap when there is one. The
        // total is needed before drawing, to decide on the wrap.
        const int tw = 2 * w + (b.isNull() ? 0 : b.width() + 24) + 8;
        if (x + tw > width - 20) {
            x = 20;
            y += rowHeight + 34;
            rowHeight = 0;
        }
        label(p, QPointF(x, y + 12), caption);
        tile(p, QRect(x, y + 18, w, h), kPanel, a);
        tile(p, QRect(x + w, y + 18, w, h), kLight, a);
        if (!b.isNull()) {
            tile(p, QRect(x + 2 * w + 8, y + 18, b.width() + 16, b.height() + 16), kPanel, b);
        }
        rowHeight = std::max(rowHeight, std::max(h, b.height() + 16) + 18);
        x += tw + 24;
    };
    for (const auto& pic : tesmira::ArtPictures()) {
        const QString name = QString::fromLatin1(pic.name);
        const QImage one = load(QStringLiteral(":/art/%1.png").arg(name));
        // Loaded for each picture, even where the 2x tile is not shown, so a missing @2x file
        // stops the tool as well.
        const QImage two = load(QStringLiteral(":/art/%1@2x.png").arg(name));
        place(QStringLiteral("%1  %2x%3").arg(name).arg(pic.width).arg(pic.height), one,
              pic.width <= 60 ? two : QImage());
    }
    for (int s : tesmira::IconSizes()) {
        place(QStringLiteral("icon %1").arg(s), load(QStringLiteral(":/art/tesmira-%1.png").arg(s)),
              QImage());
    }
    return y + rowHeight + 20;
}

// One strip: frames at 36 px over their sector colours, at full size, and as the period picture.
int drawStrip(QPainter& p, int top, const QString& title, const ArtStrip& s, int mode) {
    const QImage strip = load(QString::fromLatin1(s.path));
    const int frames = static_cast<int>(s.frameNames.size());
    label(p, QPointF(20, top + 24),
          QStringLiteral("%1  (%2 frames of %3 px, strip %4x%5)")
              .arg(title)
              .arg(frames)
              .arg(s.frameSize)
              .arg(strip.width())
              .arg(strip.height()),
          20);
    const int cell = 300;
    int y = top + 40;
    for (int k = 0; k < frames; ++k) {
        const int x = 20 + k * cell;
        const QImage frame = frameOf(strip, s, k);
        label(p, QPointF(x, y + 14), QStringLiteral("%1  %2").arg(k).arg(s.frameNames[k]), 13);
        // The pictogram over its sector colour (in mode 2 the merged sector 2k).
        const QColor fill =
            QColor::fromRgba(tesmira::ModeOf(mode).colours[tesmira::FirstSectorOfPeriod(mode, k)]);
        p.fillRect(QRect(x, y + 22, 60, 60), fill);
        p.drawImage(QRect(x + 12, y + 34, 36, 36), frame);
        p.fillRect(QRect(x + 68, y + 22, 60, 60), kPanel);
        p.drawImage(QRect(x + 80, y + 34, 36, 36), frame);
        p.fillRect(QRect(x + 136, y + 22, 60, 60), kLight);
        p.drawImage(QRect(x + 148, y + 34, 36, 36), frame);
        // Full size on the panel colour.
        p.fillRect(QRect(x, y + 90, 289, s.frameSize + 16), kPanel);
        p.drawImage(QPoint(x + (289 - s.frameSize) / 2, y + 98), frame);
        // The period picture: the frame stretched to 289 x 162, half opacity, on the panel.
        const int py = y + 90 + s.frameSize + 24;
        p.fillRect(QRect(x, py, 289, 162), kPanel);
        // Only the frame is half transparent: the panel is filled before this, and the opacity
        // goes back to 1 for the next frame's swatches.
        p.setOpacity(0.5);
        p.drawImage(QRect(x, py, 289, 162), frame);
        p.setOpacity(1);
    }
    // Repeats the loop's offsets (90, frameSize + 24, the 162 px picture) and adds a 30 px gap, so
    // it has to change along with them.
    return y + 90 + s.frameSize + 24 + 162 + 30;
}

// Clockwise screen angle in degrees to a point at radius r around c.
QPointF polar(QPointF c, double r, double degrees) {
    // Screen y grows downwards, so angles run clockwise from the right: 90 degrees is straight
    // below c and 270 straight above.
    const double a = degrees * std::numbers::pi / 180;
    return c + QPointF(r * std::cos(a), r * std::sin(a));
}

// The face assembled at its design places, mode 0, at 14:50 with sunrise 06:29 and sunset 18:58.
void drawFace(QPainter& p, QPoint origin, int mode, int frame) {
    p.save();
    // From here on coordinates are relative to the face's top left corner. The save above and the
    // restore at the end keep this shift, the pens and the fonts from reaching the next face.
    p.translate(origin);
    p.fillRect(QRect(0, 0, 379, 658), QColor(0x8E, 0x9C, 0xA8));
    p.drawImage(30, 293, load(QStringLiteral(":/art/panel.png")));
    const QPointF c(190, 191.5);
    const tesmira::ModeRow& row = tesmira::ModeOf(mode);
    const ArtStrip& s = tesmira::StripOf(row.strip);
    const QImage strip = load(QString::fromLatin1(s.path));
    const int sectors = row.periods;
    const double span = 360.0 / sectors;
    for (int i = 0; i < sectors; ++i) {
        // Period 0 is centred on 90 degrees, the bottom of the dial. With 12 periods the span is
        // 30, so it runs from 75 to 105 and the next one starts at 105.
        const double start = 90 - span / 2 + span * i;
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor::fromRgba(row.colours[tesmira::FirstSectorOfPeriod(mode, i)]));
        // drawPie takes sixteenths of a degree and counts counter-clockwise, hence the sign: a
        // start of 75 becomes -1200, a span of 30 becomes -480.
        p.drawPie(QRectF(60, 61, 260, 260), static_cast<int>(-start * 16),
                  static_cast<int>(-span * 16));
        const QPointF at = polar(c, 130 * 0.75, start + span / 2);
        p.drawImage(QRectF(at.x() - 18, at.y() - 18, 36, 36), frameOf(strip, s, i));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xA4, 0x9C, 0x9C), 2));
    p.drawEllipse(QRectF(60, 61, 260, 260));
    p.drawImage(24, 25, load(QStringLiteral(":/art/dial.png")));
    // Time 14:50: hour hand t * 360 + 180 about its pivot, minute hand about its foot.
    const double t = (14 + 50 / 60.0) / 24;
    p.save();
    p.translate(c);
    // 50 minutes times 6 degrees. The image lies above the origin, so 0 degrees points straight
    // up.
    p.rotate(300);
    p.drawImage(QRectF(-6, -150, 12, 150), load(QStringLiteral(":/art/minute-hand.png")));
    p.restore();
    p.setPen(QPen(QColor(0xC5, 0xDD, 0x2A), 9));
    // The 9 px pen straddles the outline, so the inset of 4.5 puts the left side of the band
    // between x 19 and 28, where the two thin circles begin.
    p.drawEllipse(QRectF(19 + 4.5, 20 + 4.5, 333, 333));
    p.setPen(QPen(QColor(0x99, 0x96, 0x8D), 2));
    p.drawEllipse(QRectF(19, 20, 344, 344));
    p.drawEllipse(QRectF(28, 29, 324, 324));
    const double ring = 171 - 4.5;
    // f is a fraction of the day: 0 (midnight) is at the bottom, 0.25 on the left, 0.5 at the top.
    // Values above 1 wrap round, as noon + 0.5 = 1.03 does.
    auto at = [&](double f) { return polar(c, ring, 90 + f * 360); };
    // 0.27 of a day is about 06:29 and 0.79 about 18:58, the times printed further down; noon is
    // halfway, at 0.53.
    const double rise = 0.27, set = 0.79, noon = (rise + set) / 2;
    const QImage sunV = load(QStringLiteral(":/art/sunrise-mark.png"));
    const QImage sunZ = load(QStringLiteral(":/art/sunset-mark.png"));
    const QImage sunP = load(QStringLiteral(":/art/noon-sun.png"));
    const QImage moon = load(QStringLiteral(":/art/midnight-moon.png"));
    // The sunrise and sunset marks stand with the middle of their lower edge on the ring, while
    // the sun and moon are centred on it.
    p.drawImage(at(rise) - QPointF(sunV.width() / 2.0, sunV.height()), sunV);
    p.drawImage(at(set) - QPointF(sunZ.width() / 2.0, sunZ.height()), sunZ);
    p.drawImage(at(noon) - QPointF(sunP.width() / 2.0, sunP.height() / 2.0), sunP);
    p.drawImage(at(noon + 0.5) - QPointF(moon.width() / 2.0, moon.height() / 2.0), moon);
    const QPointF dot = polar(c, 171 - 13.5 + 0.5, 90 + t * 360);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE5, 0x12, 0x12));
    p.drawEllipse(dot, 5, 5);
    p.save();
    p.translate(c);
    // The hand points up when unrotated but midnight is at the bottom, so half a turn is added:
    // 14:50 gives 222.5 + 180 = 402.5, that is 42.5 degrees clockwise from the top, the direction
    // of the red dot.
    p.rotate(t * 360 + 180);
    p.drawImage(QRectF(-9, -0.95 * 139, 18, 139), load(QStringLiteral(":/art/hour-hand.png")));
    p.restore();
    QImage picture(289, 162, QImage::Format_ARGB32_Premultiplied);
    picture.fill(kPanel);
    {
        // The inner scope ends this painter before picture is drawn. It does not take over the
        // hints of p, so smoothing is set again.
        QPainter pp(&picture);
        pp.setRenderHint(QPainter::SmoothPixmapTransform);
        pp.drawImage(QRect(0, 0, 289, 162), frameOf(strip, s, frame));
    }
    p.setOpacity(0.5);
    p.drawImage(45, 380, picture);
    p.setOpacity(1);
    p.setPen(QPen(QColor(0x69, 0x69, 0x69), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(37.5, 381.5), QPointF(340.5, 381.5));
    p.drawImage(47, 334, load(QStringLiteral(":/art/sunrise-icon.png")));
    p.drawImage(299, 334, load(QStringLiteral(":/art/sunset-icon.png")));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    auto text = [&](QRectF box, int size, QColor colour, const QString& s, int flags) {
        f.setPixelSize(size);
        p.setFont(f);
        p.setPen(colour);
        p.drawText(box, flags, s);
    };
    const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
    text(QRectF(35, 358, 60, 19), 18, QColor(0xD3, 0xD3, 0xD3), QStringLiteral("06:29"), centred);
    text(QRectF(284, 358, 63, 19), 18, QColor(0xD3, 0xD3, 0xD3), QStringLiteral("18:58"), centred);
    text(QRectF(37, 389, 304, 15), 14, Qt::white, QStringLiteral("Меридиан Сердца"), centred);
    text(QRectF(38, 406, 303, 15), 14, Qt::white, QStringLiteral("(11:00–13:00)"), centred);
    text(QRectF(35, 421, 309, 110), 12, QColor(0xFF, 0xE4, 0xB5),
         QStringLiteral("Время активности сердца. Хорошо для общения, встреч и совместной работы; "
                        "избегайте перегрева и резких усилий."),
         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
    text(QRectF(35, 545, 310, 31), 14, Qt::white,
         QStringLiteral("Лучшее время для начала рабочего дня."), centred | Qt::TextWordWrap);
    p.drawImage(31, 295, load(QStringLiteral(":/art/gear.png")));
    p.drawImage(325, 294, load(QStringLiteral(":/art/close.png")));
    p.drawImage(123, 123, load(QStringLiteral(":/art/center.png")));
    p.setOpacity(0.8);
    text(QRectF(170, 147, 41, 23), 18, Qt::black, QStringLiteral("ЧТ"), centred);
    text(QRectF(121, 170, 139, 42), 40, Qt::black, QStringLiteral("14:50"), centred);
    text(QRectF(132, 210, 120, 27), 18, Qt::black, QStringLiteral("24.12.2013"), centred);
    p.setOpacity(1);
    p.restore();
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before QGuiApplication, which picks the platform plugin as it is built;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application exists because Qt removes its own options from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tesmira-art-sheet OUT.png\n");
        return 2;
    }
    const int width = 20 + 12 * 300 + 20;
    // The height is working space, cut to the used y before saving; what is painted below 4200 is
    // lost.
    QImage sheet(width, 4200, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(kSheet);
    int y = 0;
    {
        // The painter has to end before the sheet is copied, so it gets its own scope.
        // drawPictures and drawStrip return the top for the section after them.
        QPainter p(&sheet);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
        label(p, QPointF(20, 30), QStringLiteral("The face assembled: modes 0, 1, 2"), 20);
        for (int mode = 0; mode < 3; ++mode) {
            drawFace(p, QPoint(20 + mode * 400, 44), mode, mode == 2 ? 3 : 6);
        }
        y = drawPictures(p, 44 + 658 + 10, width);
        // The last argument picks the mode whose sector colours go behind the frames, so it has to
        // belong with the strip.
        y = drawStrip(p, y, QStringLiteral("meridians by double-hour"),
                      tesmira::StripOf(tesmira::PictureStrip::Meridians), 0);
        y = drawStrip(p, y, QStringLiteral("animals Rat..Pig"),
                      tesmira::StripOf(tesmira::PictureStrip::Animals), 1);
        y = drawStrip(p, y, QStringLiteral("dosha periods"),
                      tesmira::StripOf(tesmira::PictureStrip::Doshas), 2);
    }
    // The format is named, so the file is a PNG whatever its suffix.
    if (!sheet.copy(0, 0, width, y).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "tesmira-art-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
