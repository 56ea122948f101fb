#include "engine/sectors.h"
#include "face/show_period.h"

#include <benchmark/benchmark.h>

namespace {

// Moscow, 21 June 2024: a long day, so the variable hours differ from the constant ones.
const tesmira::SolarDay kDay{tesmira::NormalDay, 0.156122, 0.887731};

void BM_LayoutSectors(benchmark::State& state) {
    const int hCalc = static_cast<int>(state.range(0));
    const int mode = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tesmira::LayoutSectors(kDay, hCalc, mode));
    }
}
BENCHMARK(BM_LayoutSectors)->ArgsProduct({{0, 1, 2}, {0, 2}})->ArgNames({"hcalc", "mode"});

void BM_SectorTimes(benchmark::State& state) {
    const tesmira::SectorLayout layout = tesmira::LayoutSectors(kDay, 1, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tesmira::SectorTimes(layout));
    }
}
BENCHMARK(BM_SectorTimes);

// Each call looks at a different minute of the day, so the search runs over all sectors.
void BM_FindCurrentSector(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const tesmira::SectorTimeTable times =
        tesmira::SectorTimes(tesmira::LayoutSectors(kDay, 1, mode));
    int minute = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tesmira::FindCurrentSector(times, mode, minute / 60, minute % 60));
        minute = (minute + 7) % 1440;
    }
}
BENCHMARK(BM_FindCurrentSector)->Arg(0)->Arg(2)->ArgName("mode");

// The whole per-minute partition: layout, times and the search.
void BM_PartitionPass(benchmark::State& state) {
    int minute = 0;
    for (auto _ : state) {
        const tesmira::SectorTimeTable times =
            tesmira::SectorTimes(tesmira::LayoutSectors(kDay, 2, 0));
        benchmark::DoNotOptimize(tesmira::FindCurrentSector(times, 0, minute / 60, minute % 60));
        minute = (minute + 7) % 1440;
    }
}
BENCHMARK(BM_PartitionPass);

void BM_ShowPeriod(benchmark::State& state) {
    const tesmira::SectorTimeTable times = tesmira::SectorTimes(tesmira::LayoutSectors(kDay, 1, 1));
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tesmira::ShowPeriod(1, k, 45464, times));
        k = (k + 1) % 12;
    }
}
BENCHMARK(BM_ShowPeriod);

} // namespace
