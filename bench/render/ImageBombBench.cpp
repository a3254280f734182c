// Peak memory of refusing the two picture bombs (a PNG claiming 30000 x 30000, a WebP claiming
// 16383 x 16383) through the sprite cache, as a downloaded or packaged picture would go. The counters
// are the process's peak resident size after the runs and its growth over them.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteCache.h"
#include "tests/support/ImageBombs.h"

namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Refuse(benchmark::State& state, const std::vector<uint8_t>& bomb) {
  // Each refusal is logged; a million warnings on the console would only time the terminal.
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::SpriteCache cache("", nullptr);
  const double before = PeakMegabytes();
  for (auto _ : state) benchmark::DoNotOptimize(cache.Add("bomb", bomb));
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["growth_MB"] = PeakMegabytes() - before;
}

void BM_PngBomb30000(benchmark::State& state) { Refuse(state, test_support::PngClaiming(30000, 30000)); }
void BM_WebPBomb16383(benchmark::State& state) { Refuse(state, test_support::WebPClaiming(16383, 16383)); }

BENCHMARK(BM_PngBomb30000);
BENCHMARK(BM_WebPBomb16383);

}  // namespace

BENCHMARK_MAIN();
