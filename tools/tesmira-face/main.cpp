// tesmira-face: renders the clock window, through the program's own classes, at a given moment,
// place, UTC offset and settings to a PNG with alpha. Needs no display: without
// QT_QPA_PLATFORM it draws offscreen. Reads and writes no settings file.
#include "face_options.h"

#include "core/clock.h"
#include "core/settings_model.h"
#include "shell/clock_window.h"
#include "tools/cli/programs.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
    const tesmira::CommandLine line = tesmira::ParseCommandLine(tesmira::FaceProgram, argc, argv);
    if (const auto status = tesmira::AnswerCommandLine(tesmira::FaceProgram, line)) {
        return *status;
    }
    const auto parsed = tesmira::ReadFaceOptions(line);
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        return tesmira::RefuseCommandLine(tesmira::FaceProgram, *message);
    }
    const auto& options = std::get<tesmira::FaceOptions>(parsed);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    tesmira::SettableClock clock(options.at, options.utcOffsetSeconds);
    tesmira::Services services;
    services.clock = &clock;
    const tesmira::SettingsModel settings(options.settings);

    tesmira::ClockWindow window(services, settings);
    window.start();
    const QImage face = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (!face.save(QString::fromStdString(options.out), "PNG")) {
        std::fprintf(stderr, "tesmira-face: cannot write %s\n", options.out.c_str());
        return 1;
    }
    return 0;
}
