#include "astronomy/solar_day.h"
#include "astronomy/sun_position.h"

#include <benchmark/benchmark.h>

namespace {

std::tm moscowDay() {
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 5;
    t.tm_mday = 21;
    return t;
}

void BM_SunLongitude(benchmark::State& state) {
    double x = 8938.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tesmira::SunLongitude(x));
        x += 0.001;
    }
}
BENCHMARK(BM_SunLongitude);

void BM_SunRiseSet(benchmark::State& state) {
    const std::tm day = moscowDay();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tesmira::SunRiseSet(day, 3.0, 55.75, 37.5833, 0));
    }
}
BENCHMARK(BM_SunRiseSet);

void BM_ComputeSolarDay(benchmark::State& state) {
    const std::tm day = moscowDay();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tesmira::ComputeSolarDay(day, 3.0, 3345, 2255, 0));
    }
}
BENCHMARK(BM_ComputeSolarDay);

// The last normal day before polar day at Naryan-Mar: the Sun rises before local midnight and
// its events settle slowest.
void BM_ComputeSolarDayNearPolarDay(benchmark::State& state) {
    std::tm day{};
    day.tm_year = 124;
    day.tm_mon = 4;
    day.tm_mday = 27;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tesmira::ComputeSolarDay(day, 3.0, 4058, 3180, 0));
    }
}
BENCHMARK(BM_ComputeSolarDayNearPolarDay);

} // namespace
