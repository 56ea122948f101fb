// Every picture and strip compiled into the program loads at the size the face expects.
#include "resources/art_catalog.h"

#include <QImage>
#include <QSvgRenderer>
#include <QTest>

namespace {

// True when some pixel of the rectangle is not fully transparent.
bool hasInk(const QImage& image, const QRect& rect) {
    // After the conversion an image without an alpha channel has fully opaque pixels, so it counts
    // as inked whatever its colours.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // bottom() and right() of a QRect are inclusive, hence <=: a 256-pixel frame starting at x 512
    // is read from 512 to 767. The empty rectangle of an image that failed to load gives no pass
    // and so false.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qAlpha(argb.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Qt Test runs a slot ending in _data first, then calls the slot of the same name once for each
// row; QFETCH finds a value by its column name, so the names in both must agree.
class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void pictureLoadsAtItsSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const auto& p : tesmira::ArtPictures()) {
            QTest::newRow(p.name) << QString::fromLatin1(p.name) << QSize(p.width, p.height);
        }
    }

    void pictureLoadsAtItsSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage one(QStringLiteral(":/art/%1.png").arg(name));
        const QImage two(QStringLiteral(":/art/%1@2x.png").arg(name));
        // A missing or unreadable picture loads as a null image of size 0 by 0, so the size checks
        // also prove that the file is there.
        QCOMPARE(one.size(), size);
        QCOMPARE(two.size(), size * 2);
        QVERIFY(hasInk(one, one.rect()));
        QSvgRenderer svg(QStringLiteral(":/art/%1.svg").arg(name));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), size);
    }

    void iconAtEverySize() {
        QSvgRenderer svg(QStringLiteral(":/art/tesmira.svg"));
        QVERIFY(svg.isValid());
        for (int s : tesmira::IconSizes()) {
            const QImage icon(QStringLiteral(":/art/tesmira-%1.png").arg(s));
            QCOMPARE(icon.size(), QSize(s, s));
        }
    }

    void stripHasItsFrames_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("frameSize");
        struct Expected {
            const tesmira::ArtStrip& strip;
            const char* name;
            int frames;
            int frameSize;
        };
        using tesmira::PictureStrip;
        using tesmira::StripOf;
        const Expected expected[] = {{StripOf(PictureStrip::Meridians), "meridians", 12, 256},
                                     {StripOf(PictureStrip::Animals), "animals", 12, 256},
                                     {StripOf(PictureStrip::Doshas), "doshas", 6, 150}};
        for (const auto& e : expected) {
            // The catalogue is compared with numbers written out here before its row is added, so
            // the rows rest on checked values.
            QCOMPARE(static_cast<int>(e.strip.frameNames.size()), e.frames);
            QCOMPARE(e.strip.frameSize, e.frameSize);
            QCOMPARE(QString::fromLatin1(e.strip.path), QStringLiteral(":/art/%1.png").arg(e.name));
            QTest::newRow(e.name) << QString::fromLatin1(e.strip.path) << e.frames << e.frameSize;
        }
        // Each interpretation mode's strip has a frame for each of its periods.
        for (int mode = 0; mode < tesmira::kModeCount; ++mode) {
            const tesmira::ModeRow& row = tesmira::ModeOf(mode);
            QCOMPARE(static_cast<int>(StripOf(row.strip).frameNames.size()), row.periods);
        }
    }

    // Frames lie side by side; each one holds a picture.
    void stripHasItsFrames() {
        QFETCH(QString, path);
        QFETCH(int, frames);
        QFETCH(int, frameSize);
        const QImage strip(path);
        // Twelve frames of 256 make a strip of 3072 by 256, six of 150 one of 900 by 150.
        QCOMPARE(strip.size(), QSize(frames * frameSize, frameSize));
        // Drops the four characters of ".png": ":/art/doshas.png" leads to ":/art/doshas-0.png"
        // for a frame and ":/art/doshas-0-36px.png" for its pictogram.
        const QString prefix = path.chopped(4);
        for (int k = 0; k < frames; ++k) {
            const QRect frame(k * frameSize, 0, frameSize, frameSize);
            QVERIFY2(hasInk(strip, frame), qPrintable(QStringLiteral("frame %1 is empty").arg(k)));
            // The frame alone, as the face reads it, and as the dial's pictograms.
            QCOMPARE(QImage(QStringLiteral("%1-%2.png").arg(prefix).arg(k)), strip.copy(frame));
            for (int side : {36, 72}) {
                const QImage pictogram(
                    QStringLiteral("%1-%2-%3px.png").arg(prefix).arg(k).arg(side));
                QCOMPARE(pictogram.size(), QSize(side, side));
            }
        }
    }
};

// Supplies main() with its application object. The moc output is included below because a class
// with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
