// An icon made of one square picture file per size that reads a file only when its size is drawn
// and keeps only the last size drawn: Qt's own icon reads every file as it is added and keeps all
// of them, the large ones too, for a notification-area icon drawn at one small size. It picks and
// scales a picture as Qt's own icon does, and draws only the normal look.
#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <functional>

namespace tesmira {

class FileIconEngine : public QIconEngine {
public:
    // The file of each size; sizes in ascending order.
    FileIconEngine(QList<int> sizes, std::function<QString(int)> fileOf);

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;

private:
    // The smallest picture that covers `size`, else the largest.
    int bestSide(const QSize& size) const;

    QList<int> sizes_;
    std::function<QString(int)> fileOf_;
    QSize keptSize_;
    QPixmap kept_;
};

} // namespace tesmira
