/*
 * Drives and inspects the X display through the xdotool command, and runs the real program as a
 * child. The window finders all go through Search, which lists ids and then asks for the geometry
 * of each; they tell icon, clock and menu apart by size and by position relative to the tray area.
 * Each call is a snapshot, so a caller that expects a change has to poll.
 */
#include "tests/system/tray/desktop.h"

#include <QRegularExpression>

namespace tesmira {

// A tool that fails to start or outlasts ten seconds raises no error here; the caller gets
// whatever output arrived, possibly none, and Search then finds no windows.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void Xdotool(const QStringList& arguments) {
    RunTool("xdotool", arguments);
}

void ClickAt(QPoint point, int button) {
    Xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click",
             QString::number(button)});
}

namespace {

std::vector<XWindow> Search(const QStringList& how) {
    std::vector<XWindow> windows;
    const QString ids = RunTool("xdotool", QStringList{"search", "--onlyvisible"} + how);
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) {
        const QString shell = RunTool("xdotool", {"getwindowgeometry", "--shell", id});
        auto value = [&](const char* name) {
            // The optional minus sign admits windows partly off the screen. A name missing from
            // the output, as when the window closed between the two calls, captures nothing and
            // reads as 0.
            const QRegularExpression re(QStringLiteral("%1=(-?\\d+)").arg(QLatin1String(name)));
            return re.match(shell).captured(1).toInt();
        };
        windows.push_back({id, QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"))});
    }
    return windows;
}

} // namespace

std::vector<XWindow> VisibleWindows(const QString& instance) {
    return Search({"--classname", "^" + instance + "$"});
}

std::optional<QRect> TrayArea() {
    std::optional<QRect> area;
    for (const XWindow& w : Search({"--class", "^trayer$"})) {
        // Of several matching windows the tallest wins; on equal heights the first one stays.
        if (!area || w.geometry.height() > area->height())
            area = w.geometry;
    }
    return area;
}

std::optional<XWindow> TrayIconWindow(const QString& instance) {
    const std::optional<QRect> area = TrayArea();
    if (!area)
        return std::nullopt;
    for (const XWindow& w : VisibleWindows(instance)) {
        if (area->contains(w.geometry) && !w.geometry.isEmpty())
            return w;
    }
    return std::nullopt;
}

std::optional<XWindow> FindClockWindow(const QString& instance) {
    for (const XWindow& w : VisibleWindows(instance)) {
        if (w.geometry.size() == QSize(379, 658))
            return w;
    }
    return std::nullopt;
}

std::optional<XWindow> MenuWindow(const QString& instance) {
    const std::optional<QRect> area = TrayArea();
    for (const XWindow& w : VisibleWindows(instance)) {
        // The clock is excluded by its size and the icon by lying in the tray area; without a tray
        // area only the size tests remain.
        if (w.geometry.size() != QSize(379, 658) && !(area && area->contains(w.geometry)) &&
            w.geometry.width() > 50 && w.geometry.height() > 50)
            return w;
    }
    return std::nullopt;
}

TesmiraProcess::TesmiraProcess() {
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(QStringLiteral(TESMIRA_PROGRAM), {});
    process_.waitForStarted();
}

TesmiraProcess::~TesmiraProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

bool TesmiraProcess::EndedWithin(int ms) {
    // The exit status is checked as well because an exit code means nothing after a crash.
    return process_.waitForFinished(ms) && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
}

} // namespace tesmira
