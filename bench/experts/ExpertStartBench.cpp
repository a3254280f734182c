// The expert catalogue's start-up on the packaged catalogue of every question language: the copy of
// the packaged records (InitExpertData) and the reading of the card files (ReadAllExpertData), on a
// first start (no card files yet) and on every later start (all card files written).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/res/Paths.h"
#include "engine/store/Store.h"
#include "game/experts/ExpertManager.h"

namespace fs = std::filesystem;
using game::ExpertManager;

namespace {

fs::path DataFolder() { return fs::temp_directory_path() / "quizzaro-expert-bench"; }

void Begin() {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Store::UseInMemory();
  engine::Paths::SetAssetsDir(QUIZZARO_ASSETS_DIR);
  fs::remove_all(DataFolder());
  engine::Paths::SetDataDir(DataFolder());
}

void End() {
  engine::Paths::Reset();
  fs::remove_all(DataFolder());
}

void StartUp() {
  ExpertManager::InitExpertData();
  ExpertManager::ReadAllExpertData();
}

void BM_ExpertFirstStart(benchmark::State& state) {
  Begin();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(DataFolder());
    state.ResumeTiming();
    StartUp();
  }
  End();
}

void BM_ExpertLaterStart(benchmark::State& state) {
  Begin();
  StartUp();
  for (auto _ : state) StartUp();
  size_t experts = 0;
  for (const auto& [language, table] : ExpertManager::Language_ExpertList_name_expert) experts += table.size();
  state.counters["experts"] = static_cast<double>(experts);
  End();
}

}  // namespace

BENCHMARK(BM_ExpertFirstStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertLaterStart)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
