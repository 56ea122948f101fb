// The program's icon read one size at a time draws as Qt's own icon of the same files does.
#include "shell/file_icon_engine.h"

#include "resources/art_catalog.h"

#include <QIcon>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

QString fileOf(int size) {
    return QStringLiteral(":/art/tesmira-%1.png").arg(size);
}

QList<int> programSizes() {
    const std::span<const int> sizes = IconSizes();
    return QList<int>(sizes.begin(), sizes.end());
}

QIcon qtIcon() {
    QIcon icon;
    for (int size : programSizes()) {
        icon.addFile(fileOf(size), QSize(size, size));
    }
    return icon;
}

// A QImage starts with undefined pixels, so it is cleared first; what an icon leaves unpainted
// then stays transparent and two results can be compared whole.
QImage painted(const QIcon& icon, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

TEST(FileIconEngine, PicksAndScalesAsQtsOwnIcon) {
    // QIcon takes ownership of the engine, so nothing here deletes it.
    const QIcon ours(new FileIconEngine(programSizes(), fileOf));
    const QIcon theirs = qtIcon();
    EXPECT_EQ(ours.availableSizes(), theirs.availableSizes());
    // Smaller than the smallest, each size, between sizes, larger than the largest, not square.
    for (const QSize size :
         {QSize(12, 12), QSize(16, 16), QSize(20, 20), QSize(22, 22), QSize(24, 24), QSize(30, 30),
          QSize(48, 48), QSize(100, 100), QSize(256, 256), QSize(300, 300), QSize(40, 24)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        EXPECT_EQ(ours.actualSize(size), theirs.actualSize(size));
        // pixmap() and paint() are separate ways into an icon engine, so each size is checked
        // through both.
        EXPECT_EQ(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage());
        EXPECT_EQ(painted(ours, size), painted(theirs, size));
    }
}

TEST(FileIconEngine, ReadsOnlyTheSizeDrawnAndOnlyOnce) {
    QList<int> read;
    // The callback logs each size whose file it is asked for. It holds the list by reference, so
    // the list is declared before the icon and outlives it.
    const QIcon icon(new FileIconEngine(programSizes(), [&read](int size) {
        read.append(size);
        return fileOf(size);
    }));
    EXPECT_FALSE(icon.isNull());
    EXPECT_TRUE(read.isEmpty());
    icon.pixmap(QSize(22, 22));
    icon.pixmap(QSize(22, 22));
    // One entry after two equal requests: the second is served without asking for the file.
    EXPECT_EQ(read, QList<int>{22});
    // A request for 20 draws on the file of 22 and asks for it anew, so what was kept for 22 does
    // not serve it.
    icon.pixmap(QSize(20, 20));
    EXPECT_EQ(read, (QList<int>{22, 22}));
}

TEST(FileIconEngine, WithoutItsFilesDrawsNothing) {
    const QIcon icon(
        new FileIconEngine({16, 22}, [](int) { return QStringLiteral(":/none.png"); }));
    EXPECT_TRUE(icon.pixmap(QSize(16, 16)).isNull());
    // A null icon paints nothing, so the right-hand image is the untouched transparent one.
    EXPECT_EQ(painted(icon, QSize(16, 16)), painted(QIcon(), QSize(16, 16)));
}

} // namespace
} // namespace tesmira
