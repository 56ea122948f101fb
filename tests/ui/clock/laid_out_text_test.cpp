// A kept layout measures and draws its text as QPainter's own one-call text drawing does: the
// same box, the same pixels, for the face's alignments and for texts that fall back to it.
#include "windows/face/laid_out_text.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

QFont Font(int pixels, bool bold = true) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

const int kCentred = Qt::AlignCenter | Qt::TextWordWrap;
const int kTopCentred = Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap;

struct Case {
    const char* text;
    QRectF rect;
    QFont font;
    int flags;
};

const Case kCases[] = {
    {"12:00:38", {121, 175, 139, 29}, Font(28), kCentred},
    {"11:11:11", {121.5, 175.25, 139, 29}, Font(28), kCentred},
    {"23:59", {121, 170, 139, 42}, Font(40), kCentred},
    {"Ср", {170, 147, 41, 23}, Font(18), kCentred},
    {"21.06.2024", {132, 210, 120, 27}, Font(18), kCentred},
    {"Время наибольшей активности меридиана сердца: ясность, радость и тепло",
     {10, 20, 180, 90},
     Font(12, false),
     kTopCentred},
    {"Первая строка\nвторая строка\r\tс табуляцией ",
     {10.3, 20.6, 180, 60},
     Font(12, false),
     kTopCentred},
    {"Слишком длинный текст для такого низкого окна выходит за его край",
     {10, 20, 120, 20},
     Font(12, false),
     kCentred},
    {"Жук", {10.5, 20.5, 25, 9}, Font(18), kCentred},
    {"Слово", {10, 20, 120, 40}, Font(12, false), Qt::AlignLeft | Qt::AlignBottom},
    {"Справа", {10, 20, 120, 40}, Font(12, false), Qt::AlignRight | Qt::AlignVCenter},
    {"", {10, 20, 120, 40}, Font(12), kCentred},
};

// The text drawn at a painter offset of (dx, dy) on an image of `ratio` device pixels a pixel.
template <typename Draw> QImage Drawn(double ratio, QPointF offset, Draw draw) {
    QImage image(QSize(300, 160) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.translate(offset);
    p.setPen(QColor(0xFF202020));
    draw(p);
    return image;
}

TEST(LaidOutText, MeasuresAndDrawsAsQPaintersTextDrawing) {
    for (const Case& c : kCases) {
        const QString text = QString::fromUtf8(c.text);
        LaidOutText laidOut;
        laidOut.layOut(c.rect, c.font, c.flags, text);
        EXPECT_EQ(laidOut.box(), QFontMetricsF(c.font).boundingRect(c.rect, c.flags, text))
            << c.text;
        for (const double ratio : {1.0, 2.0}) {
            for (const QPointF offset : {QPointF(0, 0), QPointF(-100.5, -140.25)}) {
                const QImage expected = Drawn(ratio, offset, [&](QPainter& p) {
                    p.setFont(c.font);
                    p.drawText(c.rect, c.flags, text);
                });
                const QImage drawn = Drawn(ratio, offset, [&](QPainter& p) { laidOut.draw(p); });
                EXPECT_EQ(drawn, expected)
                    << c.text << " at " << ratio << "x, offset " << offset.x() << "," << offset.y();
            }
        }
    }
}

// A word a fraction of a pixel wider than its box, each way: clipped to the box or not, as
// drawText does.
TEST(LaidOutText, DrawsAWordJustWiderThanItsBoxAsQPainterDoes) {
    const QString word = QStringLiteral("Меридиан");
    const double width = QFontMetricsF(Font(18)).horizontalAdvance(word);
    for (const double over : {-0.6, -0.3, -0.1, 0.1, 0.3, 0.6}) {
        const QRectF rect(40.2, 20, width - over, 30);
        LaidOutText laidOut;
        laidOut.layOut(rect, Font(18), kCentred, word);
        const QImage expected = Drawn(1, {}, [&](QPainter& p) {
            p.setFont(Font(18));
            p.drawText(rect, kCentred, word);
        });
        EXPECT_EQ(Drawn(1, {}, [&](QPainter& p) { laidOut.draw(p); }), expected) << over;
    }
}

// Laid out again, the same layout follows its new text, box and font.
TEST(LaidOutText, KeepsOnlyTheLastLayout) {
    LaidOutText laidOut;
    laidOut.layOut({0, 0, 200, 100}, Font(40), kCentred, QStringLiteral("Длинный текст"));
    const QRectF rect(20, 10, 139, 29);
    const QString text = QStringLiteral("12:00:39");
    laidOut.layOut(rect, Font(28), kCentred, text);
    EXPECT_EQ(laidOut.box(), QFontMetricsF(Font(28)).boundingRect(rect, kCentred, text));
    const QImage expected = Drawn(1, {}, [&](QPainter& p) {
        p.setFont(Font(28));
        p.drawText(rect, kCentred, text);
    });
    EXPECT_EQ(Drawn(1, {}, [&](QPainter& p) { laidOut.draw(p); }), expected);
}

} // namespace
} // namespace tesmira
