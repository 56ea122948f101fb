#include "windows/about/about_dialog.h"

#include "core/services.h"
#include "windows/widgets/line_widget.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace tesmira {
namespace {

constexpr int kLabelGap = 6;

QLabel* fitLabel(QWidget* parent, int x, int y, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QPixmap emblem() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpr = screen ? screen->devicePixelRatio() : 1.0;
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
    p.setColor(QPalette::WindowText, QColor::fromRgba(0xFF0000FF));
    setPalette(p);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

TfrmAbout::TfrmAbout(const AboutSettings& settings, UrlOpener* opener, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      FSettings(settings), FOpener(opener) {
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowTitle(QStringLiteral("О Программе \"Тесмира\""));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    setFont(f);

    Image1 = new QLabel(this);
    Image1->setGeometry(12, 9, 50, 50);
    Image1->setPixmap(emblem());
    Image1->setScaledContents(true);

    Label1 = fitLabel(this, 80, 16, QStringLiteral("Тесмира"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->adjustSize();
    lbVet = fitLabel(this, 171, 16, QStringLiteral("Версия 1.0"));
    // Fonts wider than the design's would run the version into the build: keep a gap.
    const int versionEnd = lbVet->x() + lbVet->width();
    lbBuild =
        fitLabel(this, std::max(232, versionEnd + kLabelGap), 16, QStringLiteral("Сборка 210  "));
    lbCopy = fitLabel(this, 80, 40, QString::fromStdString(FSettings.Credits));

    GroupBox1 = new QGroupBox(QStringLiteral("Поддержка"), this);
    GroupBox1->setGeometry(80, 64, 233, 81);
    InetAddres = new LinkLabel(GroupBox1);
    InetAddres->setText(QString::fromStdString(FSettings.SupportWeb));
    InetAddres->move(24, 24);
    InetAddres->adjustSize();
    InetAddres->setToolTip(InetAddres->text());
    InetAddres->setVisible(!FSettings.SupportWeb.empty());
    Mail = new LinkLabel(GroupBox1);
    Mail->setText(QString::fromStdString(FSettings.SupportMail));
    Mail->move(24, 48);
    Mail->adjustSize();
    Mail->setToolTip(Mail->text());
    Mail->setVisible(!FSettings.SupportMail.empty());
    GroupBox1->setVisible(InetAddres->isVisibleTo(GroupBox1) || Mail->isVisibleTo(GroupBox1));
    connect(InetAddres, &LinkLabel::clicked, this, &TfrmAbout::InetAddresClick);
    connect(Mail, &LinkLabel::clicked, this, &TfrmAbout::MailClick);

    Line1 = new LineWidget(QColor::fromRgba(0xFF696969), 2, Qt::FlatCap, this);
    Line1->setGeometry(80, 223, 244, 5);

    CornerButton1 = new QPushButton(QStringLiteral("OK"), this);
    CornerButton1->setGeometry(233, 232, 80, 22);
    CornerButton1->setDefault(true);
    CornerButton1->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid palette(dark); border-radius: 3px;"
                       " background: palette(button); }"
                       "QPushButton:hover { background: palette(light); }"
                       "QPushButton:pressed { background: palette(mid); }"
                       "QPushButton:focus { border-color: palette(highlight); }"));
    connect(CornerButton1, &QPushButton::clicked, this, &QDialog::accept);

    const struct {
        QWidget* w;
        const char* name;
    } names[] = {{Image1, "Image1"},         {Label1, "Label1"},
                 {lbVet, "lbVet"},           {lbBuild, "lbBuild"},
                 {lbCopy, "lbCopy"},         {GroupBox1, "GroupBox1"},
                 {InetAddres, "InetAddres"}, {Mail, "Mail"},
                 {Line1, "Line1"},           {CornerButton1, "CornerButton1"}};
    for (const auto& n : names) {
        n.w->setObjectName(QLatin1String(n.name));
    }
    setFixedSize(320, 260);
}

void TfrmAbout::showAbout() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        const QRect outer = frameGeometry();
        move(s.x() + (s.width() - outer.width()) / 2, s.y() + (s.height() - outer.height()) / 2);
    }
    exec();
}

void TfrmAbout::InetAddresClick() {
    if (FOpener) {
        FOpener->Open(FSettings.SupportWeb);
    }
}

void TfrmAbout::MailClick() {
    if (FOpener) {
        FOpener->Open("mailto:" + FSettings.SupportMail);
    }
}

} // namespace tesmira
