// The face's pictures are read by the PNG reader alone: no image plugin of Qt is loaded for them.
#include "windows/face/picture_item.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

TEST(ReadPng, ReadsThePictureWithoutLoadingAnImagePlugin) {
    if (!QFile::exists(QStringLiteral("/proc/self/maps")) || imagePluginLoaded()) {
        GTEST_SKIP() << "needs a process that has loaded no image plugin yet";
    }
    const QImage dial = ReadPng(QStringLiteral(":/art/dial.png"));
    EXPECT_TRUE(ReadPng(QStringLiteral(":/art/no-such-picture.png")).isNull());
    EXPECT_FALSE(imagePluginLoaded());
    // The same pixels as Qt's reader left to itself.
    ASSERT_FALSE(dial.isNull());
    EXPECT_EQ(dial, QImage(QStringLiteral(":/art/dial.png")).convertToFormat(dial.format()));
}

} // namespace
} // namespace tesmira
