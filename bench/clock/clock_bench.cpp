// The clock's cost per tick in the real window and scene (offscreen): a tick that only turns the
// minute hand and writes the seconds, and the per-minute pass; each also with the repaint of what
// it changed, which follows in the event loop.
#include "core/clock.h"
#include "core/settings_model.h"
#include "shell/clock_window.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using tesmira::DateTime;

DateTime At(int hour, int minute, int second) {
    return {2024, 6, 21, hour, minute, second};
}

// A shown clock at Moscow on the solstice; time view 1 shows seconds (the costlier light tick).
struct Clock {
    explicit Clock(int timeView)
        : settings([timeView] {
              tesmira::Settings s;
              s.timeView = timeView;
              return s;
          }()),
          window(tesmira::Services{&clock}, settings) {
        window.show();
        QApplication::processEvents();
    }
    // The scene's changed regions reach the view and are painted, as the event loop does it.
    static void Repaint() { QApplication::processEvents(); }

    tesmira::SettableClock clock{At(12, 0, 5), 3 * 3600};
    tesmira::SettingsModel settings;
    tesmira::ClockWindow window;
};

// Seconds 5..54 of one minute: the stamp never changes, so no pass runs.
void TickWithoutPass(benchmark::State& state, int timeView, bool repaint) {
    Clock c(timeView);
    int second = 5;
    for (auto _ : state) {
        c.clock.set(At(12, 0, second), 3 * 3600);
        second = second == 54 ? 5 : second + 1;
        c.window.tick();
        if (repaint) {
            c.Repaint();
        }
    }
}

// A new minute on every tick: the full pass (the sun, the sectors, the marks, the sky band).
void MinutePass(benchmark::State& state, bool repaint) {
    Clock c(1);
    for (auto _ : state) {
        c.clock.advance(60'000);
        c.window.tick();
        if (repaint) {
            c.Repaint();
        }
    }
}

// The pass with the period texts and picture rewritten, as after a period change or a switch.
void ForcedRefresh(benchmark::State& state) {
    Clock c(1);
    for (auto _ : state) {
        c.window.refresh();
    }
}

BENCHMARK_CAPTURE(TickWithoutPass, tick, 1, false)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(TickWithoutPass, tick_and_repaint, 1, true)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(TickWithoutPass, no_seconds_tick_and_repaint, 0, true)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(MinutePass, pass, false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(MinutePass, pass_and_repaint, true)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(ForcedRefresh)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
