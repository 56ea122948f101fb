// The program's application object: an exception thrown by an event handler is reported on
// stderr and the events after it are still delivered.
#include "platform/guarded_application.h"

#include <QTest>
#include <QTimer>
#include <stdexcept>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

// The message handler gathers critical texts in one shared list while two timer callbacks that
// throw run ahead of a third that only counts. The handler is installed just for that wait and the
// earlier one is put back before the checks. The application object under test is the one main
// builds, before the tests run.
QStringList reports;

void Record(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg) {
        reports << text;
    }
}

TEST(GuardedApplication, AnExceptionInAnEventHandlerIsReportedAndTheLoopGoesOn) {
    reports.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Record);
    int later = 0;
    QTimer::singleShot(0, [] { throw std::runtime_error("the settings vanished"); });
    // A thrown int is no std::exception and has no text, so its report is recognised by "unknown
    // exception" instead.
    QTimer::singleShot(0, [] { throw 7; });
    QTimer::singleShot(10, [&] { ++later; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return later == 1; }, 5000));
    qInstallMessageHandler(previous);
    ASSERT_EQ(reports.size(), 2) << reports.join('\n').toStdString();
    EXPECT_TRUE(reports[0].startsWith("tesmira: ")) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains("the settings vanished")) << reports[0].toStdString();
    EXPECT_TRUE(reports[1].contains("unknown exception")) << reports[1].toStdString();
}

} // namespace
} // namespace tesmira

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    tesmira::GuardedApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
