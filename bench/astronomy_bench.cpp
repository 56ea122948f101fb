/*
 * Times the Sun's longitude, its rise and set, and the whole solar day calculation, the last on an
 * ordinary date and on one close to polar day. Results go through DoNotOptimize so that the
 * compiler cannot drop the calls.
 */
#include "astronomy/solar_day.h"
#include "astronomy/sun_position.h"

#include <benchmark/benchmark.h>

namespace {

const tesmira::CivilDate kMoscowDay{2024, 6, 21};

void BM_SunLongitude(benchmark::State& state) {
    double x = 8938.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tesmira::SunLongitude(x));
        // Moves the argument so that iterations do not repeat one value.
        x += 0.001;
    }
}
BENCHMARK(BM_SunLongitude);

void BM_SunRiseSet(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(tesmira::SunRiseSet(kMoscowDay, 3.0, 55.75, 37.5833, 0));
    }
}
BENCHMARK(BM_SunRiseSet);

void BM_ComputeSolarDay(benchmark::State& state) {
    for (auto _ : state) {
        // The coordinates of the benchmark above in sixtieths of a degree: 55.75 × 60 = 3345,
        // 37.5833 × 60 ≈ 2255.
        benchmark::DoNotOptimize(tesmira::ComputeSolarDay(kMoscowDay, 3.0, 3345, 2255, 0));
    }
}
BENCHMARK(BM_ComputeSolarDay);

// The last normal day before polar day at Naryan-Mar: the Sun rises before local midnight and
// its events settle slowest.
void BM_ComputeSolarDayNearPolarDay(benchmark::State& state) {
    const tesmira::CivilDate day{2024, 5, 27};
    for (auto _ : state) {
        benchmark::DoNotOptimize(tesmira::ComputeSolarDay(day, 3.0, 4058, 3180, 0));
    }
}
BENCHMARK(BM_ComputeSolarDayNearPolarDay);

} // namespace
