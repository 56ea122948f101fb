// The about window: its controls, the support settings and the links through the opener.
#include "core/about_settings.h"
#include "tests/support/fake_services.h"
#include "windows/about/about_dialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

TEST(AboutSettings, DefaultsNeedNoWebSiteOfOurOwn) {
    const AboutSettings none = LoadAboutSettings(nullptr);
    EXPECT_EQ(none.SupportWeb, "Help.htm");
    EXPECT_EQ(none.SupportMail, "");
    EXPECT_FALSE(none.Credits.empty());

    MemorySettingsStore store;
    store.exists = true;
    store.SetText("SupportWeb", "https://example.org/tesmira");
    store.SetText("SupportMail", "help@example.org");
    store.SetNumber("Credits", 7); // not a text: the default stays
    const AboutSettings set = LoadAboutSettings(&store);
    EXPECT_EQ(set.SupportWeb, "https://example.org/tesmira");
    EXPECT_EQ(set.SupportMail, "help@example.org");
    EXPECT_EQ(set.Credits, none.Credits);
}

TEST(AboutWindow, ShowsTheProgramAndOpensTheHelpPage) {
    FakeServices fakes;
    TfrmAbout about(LoadAboutSettings(&fakes.settings), &fakes.opener);
    EXPECT_EQ(about.windowTitle(), "О Программе \"Тесмира\"");
    EXPECT_EQ(about.size(), QSize(320, 260));
    EXPECT_FALSE(about.Image1->pixmap().isNull());
    EXPECT_EQ(about.Image1->geometry(), QRect(12, 9, 50, 50));
    EXPECT_EQ(about.Label1->text(), "Тесмира");
    EXPECT_EQ(about.lbVet->text(), "Версия 1.0");
    EXPECT_EQ(about.lbBuild->text(), "Сборка 210  ");
    EXPECT_EQ(about.lbCopy->text(), QString::fromStdString(AboutSettings{}.Credits));
    EXPECT_EQ(about.GroupBox1->title(), "Поддержка");
    EXPECT_EQ(about.InetAddres->text(), "Help.htm");
    EXPECT_FALSE(about.InetAddres->isHidden());
    EXPECT_TRUE(about.Mail->isHidden());

    about.show();
    QTest::mouseClick(about.InetAddres, Qt::LeftButton);
    EXPECT_EQ(fakes.opener.opened, std::vector<std::string>{"Help.htm"});
    // Labels that are not links do nothing.
    QTest::mouseClick(about.lbCopy, Qt::LeftButton);
    EXPECT_EQ(fakes.opener.opened.size(), 1u);
}

TEST(AboutWindow, LabelsNeitherOverlapNorLeaveTheWindow) {
    AboutSettings settings;
    settings.SupportMail = "help@example.org";
    TfrmAbout about(settings, nullptr);
    EXPECT_LE(about.Label1->x() + about.Label1->width() + 6, about.lbVet->x());
    EXPECT_LE(about.lbVet->x() + about.lbVet->width() + 6, about.lbBuild->x());
    for (const QLabel* l : {about.Label1, about.lbVet, about.lbBuild, about.lbCopy}) {
        EXPECT_LE(l->geometry().right(), 320) << l->objectName().toStdString();
    }
    for (const QLabel* l :
         {static_cast<QLabel*>(about.InetAddres), static_cast<QLabel*>(about.Mail)}) {
        EXPECT_LE(l->geometry().right(), about.GroupBox1->width()) << l->objectName().toStdString();
    }
}

TEST(AboutWindow, MailLinkOpensANewMessageWhenAnAddressIsSet) {
    FakeServices fakes;
    fakes.opener.result = false; // a failing shell changes nothing
    AboutSettings settings;
    settings.SupportMail = "help@example.org";
    TfrmAbout about(settings, &fakes.opener);
    about.show();
    ASSERT_TRUE(about.Mail->isVisible());
    EXPECT_EQ(about.Mail->text(), "help@example.org");
    EXPECT_EQ(about.Mail->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(about.Mail, Qt::LeftButton);
    EXPECT_EQ(fakes.opener.opened, std::vector<std::string>{"mailto:help@example.org"});
    EXPECT_TRUE(about.isVisible());
}

TEST(AboutWindow, OpensModallyInTheMiddleOfTheScreenAndClosesWithOk) {
    FakeServices fakes;
    TfrmAbout about(AboutSettings{}, &fakes.opener);
    bool wasModal = false;
    QPoint place;
    QTimer::singleShot(0, &about, [&] {
        wasModal = about.isVisible() && QApplication::activeModalWidget() == &about;
        place = about.frameGeometry().topLeft();
        QTest::mouseClick(about.CornerButton1, Qt::LeftButton);
    });
    about.showAbout();
    EXPECT_TRUE(wasModal);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(place, QPoint((screen.width() - 320) / 2, (screen.height() - 260) / 2));
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

} // namespace
} // namespace tesmira
