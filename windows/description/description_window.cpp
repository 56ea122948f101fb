/*
 * Fills one fixed set of labels for two uses: a clicked period or the summary of a day. Both
 * fill() overloads write the same upper three labels, so each sets again what the other changes:
 * the font and alignment of the middle text and which lower rows show. Each ends in layOut(),
 * which measures the wrapped texts and turns their heights into row places and the window's
 * height. showBeside() works from that size, so a fill comes before it.
 */
#include "windows/description/description_window.h"

#include "face/description_geometry.h"
#include "windows/widgets/screen_place.h"

#include <QApplication>
#include <QKeyEvent>

namespace tesmira {
namespace {

// Windows line ends become single newlines, so a carriage return never reaches a label.
QString text(const std::string& utf8) {
    return QString::fromStdString(utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// An empty family means the application's own font; the size is in pixels, so it does not follow
// the font's point size.
QFont fontOf(const QString& family, int pixelSize, bool bold) {
    QFont f = family.isEmpty() ? QApplication::font() : QFont(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Plain text format shows characters such as < as they are instead of reading them as markup.
// Mouse events pass through the label to the window.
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

// The customize hint drops the default title bar buttons, leaving the title and the close button.
DescriptionWindow::DescriptionWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("descriptionWindow"));
    setWindowTitle(QStringLiteral("Описание"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgba(0xFF4C5465));
    setPalette(p);
    setAutoFillBackground(true);

    const QString arial = QStringLiteral("Arial");
    const QColor white(0xFFFFFFFF), moccasin(0xFFFFE4B5);
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    // The two titles above the text keep these places for good. The rows from periodText_ down get
    // their final heights or tops in layOut(); until then the action line ends at 265 + 31 = 296,
    // the starting height of the window.
    periodTitle_ = label(this, {5, 11, 426, 15}, fontOf(arial, 14, true), white, centred, false);
    timeSpan_ = label(this, {3, 31, 428, 15}, fontOf(arial, 14, true), white, centred, false);
    periodText_ = label(this, {5, kDescriptionTextTop, kTextWidth, 97}, fontOf({}, 12, false),
                        moccasin, topLeft, true);
    dayTitle_ = label(this, {3, 155, 429, kDescriptionDayTitleHeight}, fontOf(arial, 14, true),
                      white, centred, false);
    dayText_ =
        label(this, {5, 174, kTextWidth, 71}, fontOf({}, 12, false), moccasin, topLeft, true);
    line_ = new LineWidget(QColor::fromRgba(0xFF696969), 3, Qt::RoundCap, this);
    line_->setGeometry(4, 250, 426, kDescriptionLineHeight);
    action_ = label(this, {4, 265, 425, 31}, fontOf({}, 14, true), white, centred, true);

    const struct {
        QWidget* w;
        const char* name;
    } names[] = {{periodTitle_, "periodTitle"},
                 {timeSpan_, "timeSpan"},
                 {periodText_, "periodText"},
                 {dayTitle_, "dayTitle"},
                 {dayText_, "dayText"},
                 {line_, "line"},
                 {action_, "action"}};
    for (const auto& n : names) {
        n.w->setObjectName(QLatin1String(n.name));
    }
    setFixedSize(kDescriptionWidth, 296);
}

void DescriptionWindow::fill(const SectorRequest& request) {
    mode_ = request.mode;
    const DescriptionTexts t = SectorTexts(request);
    dayTitle_->setVisible(t.dayShown);
    dayText_->setVisible(t.dayShown);
    line_->show();
    action_->show();

    periodTitle_->setText(text(t.periodTitle));
    timeSpan_->setText(text(t.timeSpan));
    // A summary leaves this label larger and centred, so both are put back before layOut()
    // measures it.
    periodText_->setFont(fontOf({}, 12, false));
    periodText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    periodText_->setText(text(t.periodText));
    // With no day shown the hidden labels keep their former text, and layOut() still measures it.
    if (t.dayShown) {
        dayTitle_->setText(text(t.dayTitle));
        dayText_->setText(text(t.dayText));
    }
    action_->setText(text(t.action));
    layOut();
}

void DescriptionWindow::fill(const DaySummary& summary) {
    mode_ = kSummaryMode;
    for (QWidget* w : {static_cast<QWidget*>(dayTitle_), static_cast<QWidget*>(dayText_),
                       static_cast<QWidget*>(line_), static_cast<QWidget*>(action_)}) {
        w->hide();
    }
    periodText_->setFont(fontOf({}, 15, false));
    periodText_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    periodText_->setText(text(summary.body));
    periodTitle_->setText(text(summary.heading));
    timeSpan_->setText(text(summary.dateLine));
    layOut();
}

void DescriptionWindow::layOut() {
    // Heights come first, since the tops of the rows below follow from them; fonts and texts must
    // already be set.
    fitHeight(periodText_);
    fitHeight(dayText_);
    const DescriptionLayout l = LayOutDescription(mode_, periodText_->height(), dayText_->height());
    setTop(dayTitle_, l.dayTitleTop);
    setTop(dayText_, l.dayTextTop);
    setTop(line_, l.lineTop);
    action_->setGeometry(action_->x(), l.actionTop, action_->width(), l.actionHeight);
    setFixedSize(kDescriptionWidth, l.clientHeight);
}

void DescriptionWindow::showBeside(const QRect& clock) {
    // A window already open stays where the user moved it. The frame's size, not the client
    // area's, is what has to fit beside the clock.
    if (!isVisible()) {
        const QRect outer = frameGeometry();
        const Point p = BesideClock(ToRect(clock), outer.width(), outer.height(),
                                    ToRect(AvailableAreaAt(clock.center())));
        move(p.x, p.y);
    }
    show();
    raise();
}

// Escape closes it, as it does a dialog.
void DescriptionWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tesmira
