#include "windows/description/description_window.h"

#include "face/description_geometry.h"

#include <QApplication>
#include <QKeyEvent>

namespace tesmira {
namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QFont fontOf(const QString& family, int pixelSize, bool bold) {
    QFont f = family.isEmpty() ? QApplication::font() : QFont(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, QRect place, const QFont& font, QColor colour, Qt::Alignment align,
              bool wrap) {
    auto* l = new QLabel(parent);
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(align);
    l->setWordWrap(wrap);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

// A text block keeps its width and takes the height of its wrapped text.
void fitHeight(QLabel* block) {
    block->resize(block->width(), block->heightForWidth(block->width()));
}

void setTop(QWidget* w, int top) {
    w->move(w->x(), top);
}

constexpr int kTextWidth = 424;

} // namespace

TfrmDesc::TfrmDesc(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TfrmDesc"));
    setWindowTitle(QStringLiteral("Описание"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgba(0xFF4C5465));
    setPalette(p);
    setAutoFillBackground(true);

    const QString arial = QStringLiteral("Arial");
    const QColor white(0xFFFFFFFF), moccasin(0xFFFFE4B5);
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    lbHourName = label(this, {5, 11, 426, 15}, fontOf(arial, 14, true), white, centred, false);
    lbTimeSpan = label(this, {3, 31, 428, 15}, fontOf(arial, 14, true), white, centred, false);
    tInt = label(this, {5, kDescriptionTextTop, kTextWidth, 97}, fontOf({}, 12, false), moccasin,
                 topLeft, true);
    lbDayName = label(this, {3, 155, 429, kDescriptionDayNameHeight}, fontOf(arial, 14, true),
                      white, centred, false);
    tIntDay = label(this, {5, 174, kTextWidth, 71}, fontOf({}, 12, false), moccasin, topLeft, true);
    Line2 = new LineWidget(QColor::fromRgba(0xFF696969), 3, Qt::RoundCap, this);
    Line2->setGeometry(4, 250, 426, kDescriptionLineHeight);
    lbAction = label(this, {4, 265, 425, 31}, fontOf({}, 14, true), white, centred, true);

    const struct {
        QWidget* w;
        const char* name;
    } names[] = {{lbHourName, "lbHourName"}, {lbTimeSpan, "lbTimeSpan"}, {tInt, "tInt"},
                 {lbDayName, "lbDayName"},   {tIntDay, "tIntDay"},       {Line2, "Line2"},
                 {lbAction, "lbAction"}};
    for (const auto& n : names) {
        n.w->setObjectName(QLatin1String(n.name));
    }
    setFixedSize(kDescriptionWidth, 296);
}

void TfrmDesc::FillDescription(const SectorRequest& request) {
    FMode = request.mode;
    const DescriptionTexts t = SectorTexts(request);
    lbDayName->setVisible(t.dayShown);
    tIntDay->setVisible(t.dayShown);
    Line2->show();
    lbAction->show();

    lbHourName->setText(text(t.hourName));
    lbTimeSpan->setText(text(t.timeSpan));
    tInt->setFont(fontOf({}, 12, false));
    tInt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tInt->setText(text(t.intText));
    if (t.dayShown) {
        lbDayName->setText(text(t.dayName));
        tIntDay->setText(text(t.intDay));
    }
    lbAction->setText(text(t.action));
    layOut();
}

void TfrmDesc::FillDescription(const DaySummary& summary) {
    FMode = kSummaryMode;
    for (QWidget* w : {static_cast<QWidget*>(lbDayName), static_cast<QWidget*>(tIntDay),
                       static_cast<QWidget*>(Line2), static_cast<QWidget*>(lbAction)}) {
        w->hide();
    }
    tInt->setFont(fontOf({}, 15, false));
    tInt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tInt->setText(text(summary.body));
    lbHourName->setText(text(summary.heading));
    lbTimeSpan->setText(text(summary.dateLine));
    layOut();
}

void TfrmDesc::layOut() {
    fitHeight(tInt);
    fitHeight(tIntDay);
    const DescriptionLayout l = LayOutDescription(FMode, tInt->height(), tIntDay->height());
    setTop(lbDayName, l.dayNameTop);
    setTop(tIntDay, l.intDayTop);
    setTop(Line2, l.line2Top);
    lbAction->setGeometry(lbAction->x(), l.actionTop, lbAction->width(), l.actionHeight);
    setFixedSize(kDescriptionWidth, l.clientHeight);
}

void TfrmDesc::ShowBeside(const QRect& clock) {
    if (!isVisible()) {
        const ScreenPoint p =
            DescriptionPlace({clock.x(), clock.y()}, clock.width(), frameGeometry().width());
        move(p.x, p.y);
    }
    show();
    raise();
}

// Escape closes it, as it does a dialog.
void TfrmDesc::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tesmira
