// Drawing the window's two pictures at the scales tvdesk meets (100, 125, 150
// and 200 %), in milliseconds: what drawing them at start, for the exact
// scale, would cost instead of loading the ones the program carries.
#include <benchmark/benchmark.h>

#include "pictures.h"

namespace {

void BM_Background(benchmark::State &state)
{
    const int dpi = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(pictures::MakeBackground(dpi).pixels.data());
}

void BM_Cover(benchmark::State &state)
{
    const int dpi = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(pictures::MakeCover(dpi).pixels.data());
}

BENCHMARK(BM_Background)->Arg(96)->Arg(120)->Arg(144)->Arg(192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cover)->Arg(96)->Arg(120)->Arg(144)->Arg(192)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
