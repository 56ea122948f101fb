// tesmira-face: renders the clock window, through the program's own classes, at a given moment,
// place, UTC offset and settings to a PNG with alpha. Needs no display: without
// QT_QPA_PLATFORM it draws offscreen. Reads and writes no settings file.
#include "face_options.h"

#include "app/main_window.h"
#include "app/settings_store.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <map>

namespace {

// The settings handed to the window, as if stored; nothing is ever written.
class GivenSettings : public tesmira::SettingsStore {
public:
    explicit GivenSettings(const tesmira::ClockSettings& s) {
        for (auto [name, value] : {std::pair{"Dolgota", s.Dolgota},
                                   {"Shirota", s.Shirota},
                                   {"HCalcNo", s.HCalcNo},
                                   {"IntNo", s.IntNo},
                                   {"VosxodCalcNo", s.VosxodCalcNo},
                                   {"TimeView", s.TimeView}}) {
            FValues[name] = {tesmira::StoredValue::Kind::Number, std::to_string(value)};
        }
    }
    bool Exists() const override { return true; }
    std::optional<tesmira::StoredValue> Read(const std::string& name) const override {
        const auto it = FValues.find(name);
        return it == FValues.end() ? std::nullopt : std::optional(it->second);
    }
    void WriteNumber(const std::string&, std::int32_t) override {}
    void WriteText(const std::string&, const std::string&) override {}
    bool Commit() override { return false; }

private:
    std::map<std::string, tesmira::StoredValue> FValues;
};

} // namespace

int main(int argc, char** argv) {
    const auto parsed = tesmira::ParseFaceOptions(argc, argv);
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "tesmira-face: %s\n", message->c_str());
        return 2;
    }
    const auto& options = std::get<tesmira::FaceOptions>(parsed);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    tesmira::SettableClock clock(options.at, options.utcOffsetSeconds);
    GivenSettings store(options.settings);
    tesmira::Services services;
    services.clock = &clock;
    services.settings = &store;

    tesmira::TWndMain window(services);
    window.FormCreate();
    const QImage face = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (!face.save(QString::fromStdString(options.out), "PNG")) {
        std::fprintf(stderr, "tesmira-face: cannot write %s\n", options.out.c_str());
        return 1;
    }
    return 0;
}
