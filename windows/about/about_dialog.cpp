/*
 * Builds a fixed-size window once, in the constructor, and shows it modally on request. A click on
 * either link label travels as a signal to a slot of the dialog, which passes the stored address
 * to the opener, or does nothing if that pointer is null. Children sit at fixed pixel positions,
 * so text and font have to be set before a label is measured.
 */
#include "windows/about/about_dialog.h"

#include "core/services.h"
#include "windows/widgets/dark_palette.h"
#include "windows/widgets/line_widget.h"
#include "windows/widgets/screen_place.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace tesmira {
namespace {

constexpr int kLabelGap = 6;

// The parent is given at construction so that the label already has the dialog's font when
// adjustSize() measures it; the parent also owns it. Plain text keeps any markup in the text from
// being interpreted.
QLabel* fitLabel(QWidget* parent, int x, int y, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QPixmap emblemPicture() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpr = screen ? screen->devicePixelRatio() : 1.0;
    // Any ratio above 1 takes the larger picture and marks it as 2.0, so a screen at 1.5 uses it
    // too. Without a screen the ratio counts as 1.
    QPixmap p(dpr > 1 ? QStringLiteral(":/art/emblem@2x.png") : QStringLiteral(":/art/emblem.png"));
    p.setDevicePixelRatio(dpr > 1 ? 2.0 : 1.0);
    return p;
}

} // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    // Plain text is painted in the WindowText colour, so the link colour is copied there. The copy
    // is made once, which is why the dialog sets its palette before creating the links.
    p.setColor(QPalette::WindowText, p.color(QPalette::Link));
    setPalette(p);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget where the button went down, even if the pointer has left
    // it. The rectangle test lets the user cancel by moving away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

AboutDialog::AboutDialog(const SupportLinks& links, UrlOpener* opener, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      links_(links), opener_(opener) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(QStringLiteral("О программе «Тесмира»"));
    setPalette(DarkWindowPalette());
    setAutoFillBackground(true);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    setFont(f);

    emblem = new QLabel(this);
    emblem->setGeometry(12, 9, 50, 50);
    emblem->setPixmap(emblemPicture());
    emblem->setScaledContents(true);

    name = fitLabel(this, 80, 16, QStringLiteral("Тесмира"));
    QFont bold = name->font();
    // fitLabel measured the regular weight, so the label is measured again once it is bold.
    bold.setBold(true);
    name->setFont(bold);
    name->adjustSize();
    version = fitLabel(this, 171, 16, QStringLiteral("Версия 1.0"));
    // Fonts wider than the design's would run the version into the build: keep a gap.
    const int versionEnd = version->x() + version->width();
    // A version label up to 55 pixels wide leaves the build at 232; one of 70 ends at 241 and
    // moves it to 247.
    build =
        fitLabel(this, std::max(232, versionEnd + kLabelGap), 16, QStringLiteral("Сборка 210  "));
    credits = fitLabel(this, 80, 40, QString::fromStdString(links_.credits));

    supportGroup = new QGroupBox(QStringLiteral("Поддержка"), this);
    supportGroup->setGeometry(80, 64, 233, 81);
    webLink = new LinkLabel(supportGroup);
    webLink->setText(QString::fromStdString(links_.web));
    webLink->move(24, 24);
    webLink->adjustSize();
    webLink->setToolTip(webLink->text());
    webLink->setVisible(!links_.web.empty());
    mailLink = new LinkLabel(supportGroup);
    mailLink->setText(QString::fromStdString(links_.mail));
    mailLink->move(24, 48);
    mailLink->adjustSize();
    mailLink->setToolTip(mailLink->text());
    mailLink->setVisible(!links_.mail.empty());
    // The dialog is not shown yet, so isVisible() would be false for both links. isVisibleTo()
    // asks whether they would show along with the group, which is hidden when both addresses are
    // empty.
    supportGroup->setVisible(webLink->isVisibleTo(supportGroup) ||
                             mailLink->isVisibleTo(supportGroup));
    connect(webLink, &LinkLabel::clicked, this, &AboutDialog::openWeb);
    connect(mailLink, &LinkLabel::clicked, this, &AboutDialog::writeMail);

    line = new LineWidget(QColor::fromRgba(0xFF696969), 2, Qt::FlatCap, this);
    line->setGeometry(80, 223, 244, 5);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setGeometry(233, 232, 80, 22);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    // The table copies the pointers, so it has to come after the last widget is created.
    const struct {
        QWidget* w;
        const char* name;
    } names[] = {{emblem, "emblem"},    {name, "name"},         {version, "version"},
                 {build, "build"},      {credits, "credits"},   {supportGroup, "supportGroup"},
                 {webLink, "webLink"},  {mailLink, "mailLink"}, {line, "line"},
                 {okButton, "okButton"}};
    for (const auto& n : names) {
        n.w->setObjectName(QLatin1String(n.name));
    }
    setFixedSize(320, 260);
}

void AboutDialog::showAbout() {
    // exec() runs its own event loop, so this can be called again while the dialog is up. Such a
    // call brings the window forward instead of nesting a second exec().
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    CentreOnScreen(*this);
    exec();
}

void AboutDialog::openWeb() {
    if (opener_) {
        opener_->open(links_.web);
    }
}

// The mail address is stored as the label shows it, so the scheme is added here; the web address
// is passed on unchanged.
void AboutDialog::writeMail() {
    if (opener_) {
        opener_->open("mailto:" + links_.mail);
    }
}

} // namespace tesmira
