// The about window: its controls and its links through the opener.
#include "core/settings.h"
#include "tests/support/fake_services.h"
#include "windows/about/about_dialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

// Builds AboutDialog objects from a SupportLinks value and an opener pointer, then reads the
// dialog's public child widgets directly. Clicks go in through QTest::mouseClick, and what a link
// did is read back from the `opened` list of the fake opener. The tests of colours and of geometry
// click nothing, so they pass nullptr for the opener. The last test runs the dialog modally, so
// its click has to be queued before showAbout() is called.
TEST(AboutWindow, ShowsTheProgramAndOpensTheHelpPage) {
    FakeServices fakes;
    AboutDialog about(SupportLinks{}, &fakes.opener);
    EXPECT_EQ(about.windowTitle(), "О программе «Тесмира»");
    EXPECT_EQ(about.size(), QSize(320, 260));
    EXPECT_FALSE(about.emblem->pixmap().isNull());
    EXPECT_EQ(about.emblem->geometry(), QRect(12, 9, 50, 50));
    EXPECT_EQ(about.name->text(), "Тесмира");
    EXPECT_EQ(about.version->text(), "Версия 1.0");
    // The comparison is exact, so the two spaces at the end belong to the label's text.
    EXPECT_EQ(about.build->text(), "Сборка 210  ");
    EXPECT_EQ(about.credits->text(), QString::fromStdString(SupportLinks{}.credits));
    EXPECT_EQ(about.supportGroup->title(), "Поддержка");
    EXPECT_EQ(about.webLink->text(), "Help.htm");
    // The dialog is not shown yet, so isVisible() would be false for its children; isHidden()
    // tells whether the label itself was hidden.
    EXPECT_FALSE(about.webLink->isHidden());
    EXPECT_TRUE(about.mailLink->isHidden());

    about.show();
    QTest::mouseClick(about.webLink, Qt::LeftButton);
    EXPECT_EQ(fakes.opener.opened, std::vector<std::string>{"Help.htm"});
    // Labels that are not links do nothing.
    QTest::mouseClick(about.credits, Qt::LeftButton);
    // Still one entry, the help page's: a click on the credits that reached the opener would make
    // it two.
    EXPECT_EQ(fakes.opener.opened.size(), 1u);
}

// Dark as the other windows, with light text and links that stand out from it.
TEST(AboutWindow, IsDarkWithReadableText) {
    SupportLinks links;
    links.mail = "help@example.org";
    AboutDialog about(links, nullptr);
    const QColor background = about.palette().color(QPalette::Window);
    EXPECT_LT(background.lightness(), 110);
    EXPECT_TRUE(about.autoFillBackground());
    for (const QLabel* l :
         {about.name, about.version, about.credits, static_cast<QLabel*>(about.webLink),
          static_cast<QLabel*>(about.mailLink)}) {
        // The difference is signed, so the text must be the lighter one: on a background of 50 it
        // needs at least 141.
        EXPECT_GT(l->palette().color(QPalette::WindowText).lightness() - background.lightness(), 90)
            << l->objectName().toStdString();
    }
    // The button is drawn in the dark colours too (a light one is about 240).
    const QImage button = about.okButton->grab().toImage();
    EXPECT_LT(button.pixelColor(8, button.height() / 2).lightness(), 180);
}

TEST(AboutWindow, LabelsNeitherOverlapNorLeaveTheWindow) {
    SupportLinks links;
    links.mail = "help@example.org";
    AboutDialog about(links, nullptr);
    // At least six pixels stay free between neighbours: a name at x 70 and 60 wide needs the
    // version at 136 or further right.
    EXPECT_LE(about.name->x() + about.name->width() + 6, about.version->x());
    EXPECT_LE(about.version->x() + about.version->width() + 6, about.build->x());
    for (const QLabel* l : {about.name, about.version, about.build, about.credits}) {
        EXPECT_LE(l->geometry().right(), 320) << l->objectName().toStdString();
    }
    for (const QLabel* l :
         {static_cast<QLabel*>(about.webLink), static_cast<QLabel*>(about.mailLink)}) {
        EXPECT_LE(l->geometry().right(), about.supportGroup->width())
            << l->objectName().toStdString();
    }
}

TEST(AboutWindow, MailLinkOpensANewMessageWhenAnAddressIsSet) {
    FakeServices fakes;
    fakes.opener.result = false; // a failing shell changes nothing
    SupportLinks links;
    links.mail = "help@example.org";
    AboutDialog about(links, &fakes.opener);
    about.show();
    ASSERT_TRUE(about.mailLink->isVisible());
    EXPECT_EQ(about.mailLink->text(), "help@example.org");
    EXPECT_EQ(about.mailLink->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(about.mailLink, Qt::LeftButton);
    EXPECT_EQ(fakes.opener.opened, std::vector<std::string>{"mailto:help@example.org"});
    EXPECT_TRUE(about.isVisible());
}

TEST(AboutWindow, OpensModallyInTheMiddleOfTheScreenAndClosesWithOk) {
    FakeServices fakes;
    AboutDialog about(SupportLinks{}, &fakes.opener);
    bool wasModal = false;
    QPoint place;
    // showAbout() returns after the dialog is closed, so this zero timer must be set first. It
    // fires inside the dialog's event loop, records the state while the dialog is open and then
    // presses OK.
    QTimer::singleShot(0, &about, [&] {
        wasModal = about.isVisible() && QApplication::activeModalWidget() == &about;
        place = about.frameGeometry().topLeft();
        QTest::mouseClick(about.okButton, Qt::LeftButton);
    });
    about.showAbout();
    EXPECT_TRUE(wasModal);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On an available area of 1024 by 768 at the origin this gives (352, 254).
    EXPECT_EQ(place,
              screen.topLeft() + QPoint((screen.width() - 320) / 2, (screen.height() - 260) / 2));
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

} // namespace
} // namespace tesmira
