#include "shell/file_icon_engine.h"

#include "windows/face/picture_item.h"

#include <QPainter>
#include <utility>

namespace tesmira {

FileIconEngine::FileIconEngine(QList<int> sizes, std::function<QString(int)> fileOf)
    : sizes_(std::move(sizes)), fileOf_(std::move(fileOf)) {}

// By area, as Qt's icon compares them.
int FileIconEngine::bestSide(const QSize& size) const {
    const qint64 area = qint64(size.width()) * size.height();
    for (int side : sizes_) {
        if (qint64(side) * side >= area) {
            return side;
        }
    }
    return sizes_.isEmpty() ? 0 : sizes_.last();
}

// A picture larger than asked for is scaled down into it, a smaller one is not scaled up.
QSize FileIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    QSize actual(bestSide(size), bestSide(size));
    if (actual.width() > size.width() || actual.height() > size.height()) {
        actual.scale(size, Qt::KeepAspectRatio);
    }
    return actual;
}

// Read as an image: a pixmap read from a file would stay in Qt's pixmap cache as well.
QPixmap FileIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    if (size != keptSize_ || kept_.isNull()) {
        const int side = bestSide(size);
        QPixmap picture = side > 0 ? QPixmap::fromImage(ReadPng(fileOf_(side))) : QPixmap();
        const QSize actual = actualSize(size, mode, state);
        if (!picture.isNull() && picture.size() != actual) {
            picture = picture.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        kept_ = picture;
        keptSize_ = size;
    }
    return kept_;
}

void FileIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state) {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * dpr, mode, state));
}

QList<QSize> FileIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (int side : sizes_) {
        sizes.append(QSize(side, side));
    }
    return sizes;
}

QString FileIconEngine::key() const {
    return QStringLiteral("FileIconEngine");
}

QIconEngine* FileIconEngine::clone() const {
    return new FileIconEngine(sizes_, fileOf_);
}

} // namespace tesmira
