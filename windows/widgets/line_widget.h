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
    QColor FColour;
    double FThickness;
    Qt::PenCapStyle FCap;
};

} // namespace tesmira
