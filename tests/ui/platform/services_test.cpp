// The Qt services that can be seen without a desktop: the message box, the URLs given to the
// desktop, the sound player's silent failures and the system clock.
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "platform/qt_message_boxes.h"
#include "platform/qt_sound_player.h"
#include "platform/qt_url_opener.h"
#include "platform/system_clock.h"

namespace tesmira {
namespace {

// The text holds a tag and a Windows line break: the tag must stay visible as typed, and "\r\n"
// must arrive as "\n".
TEST(QtMessageBoxes, PlainTextOnTopWithOneOkButtonAndTheApplicationTitle) {
    bool seen = false;
    // showInformation returns only after the box is closed, so the checks are queued beforehand
    // and run from the event loop while the box is open.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // A failed ASSERT inside the lambda leaves only the lambda, and a timer that never fires
        // fails nothing, so the flag proves that the box was really found.
        seen = true;
        EXPECT_EQ(box->windowTitle(), "Тесмира");
        EXPECT_EQ(box->text(), "<b>Обед</b>\nпора");
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->standardButton(box->buttons().first()), QMessageBox::Ok);
        // The click ends the box; without it showInformation would go on waiting.
        box->buttons().first()->click();
    });
    EXPECT_TRUE(QtMessageBoxes().showInformation("<b>Обед</b>\r\nпора"));
    EXPECT_TRUE(seen);
}

// A quitting program closes every window, the box among them: that is no confirmation.
TEST(QtMessageBoxes, ConfirmedOnlyByItsButtonOrAKey) {
    // Each case closes the box in its own way and names the result that showInformation must
    // return for it.
    const struct {
        const char* how;
        std::function<void(QMessageBox*)> close;
        bool confirmed;
    } cases[] = {
        {"button", [](QMessageBox* box) { box->buttons().first()->click(); }, true},
        {"Return", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, true},
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, true},
        {"window closed", [](QMessageBox* box) { box->close(); }, false},
    };
    for (const auto& c : cases) {
        // Capturing c by reference is fine here, because the timer fires while showInformation is
        // still running in the same turn of the loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            c.close(box);
        });
        EXPECT_EQ(QtMessageBoxes().showInformation("Обед"), c.confirmed) << c.how;
    }
}

// Web and mail addresses pass unchanged, absolute paths become file URLs and relative names are
// joined to the folder. "C:notes.txt" looks like an address with the scheme "C" but must be taken
// as a file name, and an empty target gives an empty URL.
TEST(TargetUrl, AddressesAsTheyStandEverythingElseAsAFile) {
    struct Case {
        const char* target;
        const char* url;
    } cases[] = {
        {"https://www.openstreetmap.org/#map=5/55.75/37.58",
         "https://www.openstreetmap.org/#map=5/55.75/37.58"},
        {"mailto:support@example.org", "mailto:support@example.org"},
        {"/home/user/Мои документы/план.txt",
         "file:///home/user/%D0%9C%D0%BE%D0%B8 "
         "%D0%B4%D0%BE%D0%BA%D1%83%D0%BC%D0%B5%D0%BD%D1%82%D1%8B/%D0%BF%D0%BB%D0%B0%D0%BD.txt"},
        {"Help.htm", "file:///opt/tesmira/Help.htm"},
        {"C:notes.txt", "file:///opt/tesmira/C:notes.txt"},
        {"", ""},
    };
    // The URL is compared fully encoded, so Cyrillic letters appear as percent codes. The table
    // writes a space where the URL has "%20", and the comparison puts the code back.
    for (const auto& c : cases)
        EXPECT_EQ(
            TargetUrl(QString::fromUtf8(c.target), "/opt/tesmira").toString(QUrl::FullyEncoded),
            QString::fromUtf8(c.url).replace(' ', "%20"))
            << c.target;
}

// Without a display the desktop opens nothing; the request still reaches a registered handler.
class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this slot by its name through the meta-object, so the class needs
    // Q_OBJECT, and the .moc include at the end of the file supplies the generated code.
    void open(const QUrl& url) { urls.append(url); }
};

TEST(QtUrlOpener, HandsTheResolvedUrlToTheDesktop) {
    UrlSink sink;
    QDesktopServices::setUrlHandler("file", &sink, "open");
    QDesktopServices::setUrlHandler("mailto", &sink, "open");
    QtUrlOpener opener("/opt/tesmira");
    EXPECT_TRUE(opener.open("Help.htm"));
    EXPECT_TRUE(opener.open("mailto:support@example.org"));
    // An empty target is refused, and the comparison below shows that it added no third URL to the
    // sink.
    EXPECT_FALSE(opener.open(""));
    // The handlers are taken off before the sink goes out of scope, or later requests in this
    // process would still be directed at a destroyed object.
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("mailto");
    EXPECT_EQ(sink.urls, (QList<QUrl>{QUrl::fromLocalFile("/opt/tesmira/Help.htm"),
                                      QUrl("mailto:support@example.org")}));
}

// Names that cannot play are never handed on.
TEST(QtSoundPlayer, MissingEmptyAndUnplayableFilesAreNeverLoaded) {
    QtSoundPlayer player("/nonexistent");
    // The three names fail for different reasons: no such file, no name at all, and a file that
    // exists but is the test program itself.
    for (const std::string& name :
         {std::string("missing.wav"), std::string(),
          QApplication::applicationFilePath().toStdString()}) { // not a WAV file
        player.play(name);
        // Lets queued events run first, so a source set with a delay would be noticed too.
        QCoreApplication::processEvents();
        EXPECT_TRUE(player.source().isEmpty()) << name;
    }
}

TEST(SystemClock, AgreesWithItselfAndTheSystem) {
    SystemClock clock;
    // The system time is read before the clock, so it can be equal or earlier but not later; the
    // two seconds leave room for a slow run.
    std::int64_t before = QDateTime::currentSecsSinceEpoch();
    const DateTime local = clock.local();
    std::int64_t seconds = clock.secondsSince1970();
    int offset = clock.utcOffsetSeconds();
    EXPECT_LE(before, seconds);
    EXPECT_LE(seconds - before, 2);
    // Goes back from local time and offset to UTC seconds: 15:00 with an offset of 10800 must give
    // 12:00 UTC. A wrong sign in the offset would be off by hours, far beyond the two seconds
    // allowed.
    SettableClock same(local, offset);
    EXPECT_LE(std::abs(same.secondsSince1970() - seconds), 2);
    // The day is counted from the local date, which near midnight can differ from the UTC date.
    EXPECT_EQ(Today(same), DayNumber(local.date()));
}

} // namespace
} // namespace tesmira

#include "services_test.moc"
