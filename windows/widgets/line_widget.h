// A horizontal line drawn along the top edge of its box.
#pragma once

#include <QColor>
#include <QWidget>

namespace tesmira {

class LineWidget : public QWidget {
public:
    LineWidget(QColor colour, double thickness, Qt::PenCapStyle cap, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    double thickness_;
    Qt::PenCapStyle cap_;
};

} // namespace tesmira
