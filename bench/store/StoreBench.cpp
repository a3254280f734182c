// Main-thread cost of the store: reads, writes (the first write of a key after a hand-over and a repeated
// one, at 1,000 and 100,000 keys, against a plain hash-map assignment), the open of a 100,000-key file
// (against SQLite reading its rows), a frame of writes with its hand-over, and ten seconds of 60 fps frames
// paced in real time, reporting the worst frame and the writer's commit and checkpoint rates.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/store/Store.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

/// A file-backed store in a fresh temporary folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
    store_ = &Store::Open(dir_);
  }
  ~BenchStore() {
    Store::Close();
    std::filesystem::remove_all(dir_);
  }
  Store& operator*() const { return *store_; }
  Store* operator->() const { return store_; }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  Store* store_;
};

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("Category" + std::to_string(i) + "_Index");
  return keys;
}

void BM_GetInt(benchmark::State& state) {
  BenchStore store;
  const auto keys = Keys(1000);
  for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int32_t>(i));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetInt(keys[i]));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_GetInt);

void BM_SetInt(benchmark::State& state) {
  BenchStore store;
  const auto keys = Keys(1000);
  size_t i = 0;
  int32_t value = 0;
  for (auto _ : state) {
    store->SetInt(keys[i], ++value);
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_SetInt);

/// The floor for a write: one lookup and an assignment in a hash map of `range(0)` string keys.
void BM_AnchorMapAssign(benchmark::State& state) {
  const auto keys = Keys(static_cast<int>(state.range(0)));
  std::unordered_map<std::string, int32_t> map;
  for (const auto& key : keys) map[key] = 0;
  size_t i = 0;
  int32_t value = 0;
  for (auto _ : state) {
    map.find(keys[i])->second = ++value;
    benchmark::ClobberMemory();
    i = (i + 1) == keys.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_AnchorMapAssign)->Arg(1000)->Arg(100000);

/// `range(0)` keys the store already holds, each written once after a hand-over: every write is the
/// key's first of its batch. The hand-over and its commit run outside the timing.
void BM_SetIntFirstWrite(benchmark::State& state) {
  BenchStore store;
  const auto keys = Keys(static_cast<int>(state.range(0)));
  int32_t value = 0;
  for (const auto& key : keys) store->SetInt(key, ++value);
  store->Flush();
  for (auto _ : state) {
    for (const auto& key : keys) store->SetInt(key, ++value);
    state.PauseTiming();
    store->Flush();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * keys.size()));
  // Seconds per write, printed with an SI prefix (n for nanoseconds).
  state.counters["per_write"] = benchmark::Counter(static_cast<double>(state.iterations() * keys.size()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SetIntFirstWrite)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

/// `range(0)` keys that are all pending already: every write changes a key of the current batch again.
void BM_SetIntRepeatedWrite(benchmark::State& state) {
  BenchStore store;
  const auto keys = Keys(static_cast<int>(state.range(0)));
  int32_t value = 0;
  for (const auto& key : keys) store->SetInt(key, ++value);
  size_t i = 0;
  for (auto _ : state) {
    store->SetInt(keys[i], ++value);
    i = (i + 1) == keys.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_SetIntRepeatedWrite)->Arg(1000)->Arg(100000);

/// A data folder whose store holds `count` int keys, made once per count.
const std::string& StoreFileWith(int count) {
  static std::unordered_map<int, std::string> dirs;
  std::string& dir = dirs[count];
  if (!dir.empty()) return dir;
  std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-open-XXXXXX").string();
  dir = mkdtemp(pattern.data()) ? pattern : std::string();
  Store& store = Store::Open(dir);
  int32_t value = 0;
  for (const auto& key : Keys(count)) store.SetInt(key, ++value);
  Store::Close();
  std::atexit([] {
    for (const auto& [n, d] : dirs) std::filesystem::remove_all(d);
  });
  return dir;
}

/// Opening (and closing) a store of `range(0)` keys: what boot waits for before its first frame.
void BM_OpenStore(benchmark::State& state) {
  const std::string& dir = StoreFileWith(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Store& store = Store::Open(dir);
    benchmark::DoNotOptimize(store.HasKey("Category0_Index"));
    Store::Close();
  }
}
BENCHMARK(BM_OpenStore)->Arg(100000)->Unit(benchmark::kMillisecond);

/// The floor for the open: SQLite stepping through every row of the same file, reading its columns.
void BM_AnchorSqliteReadAll(benchmark::State& state) {
  const std::string file = StoreFileWith(static_cast<int>(state.range(0))) + "/prefs.sqlite";
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &s, nullptr);
    size_t bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
      bytes += static_cast<size_t>(sqlite3_column_bytes(s, 0)) + static_cast<size_t>(sqlite3_column_bytes(s, 1));
      benchmark::DoNotOptimize(sqlite3_column_int64(s, 2));
    }
    benchmark::DoNotOptimize(bytes);
    sqlite3_finalize(s);
    sqlite3_close(db);
  }
}
BENCHMARK(BM_AnchorSqliteReadAll)->Arg(100000)->Unit(benchmark::kMillisecond);

/// The frame loop alone, without a store: the baseline the frame benchmarks below include.
void BM_EmptyFrame(benchmark::State& state) {
  Store::Close();
  for (auto _ : state) Engine::Tick(static_cast<float>(Store::kHandOverInterval));
}
BENCHMARK(BM_EmptyFrame);

/// 60 writes and a frame whose end hands the batch to the writer.
void BM_FrameWith60Writes(benchmark::State& state) {
  BenchStore store;
  const auto keys = Keys(60);
  int32_t value = 0;
  for (auto _ : state) {
    for (const auto& key : keys) store->SetInt(key, ++value);
    Engine::Tick(static_cast<float>(Store::kHandOverInterval));
  }
  state.counters["commits"] = static_cast<double>(store->stats().commits);
}
BENCHMARK(BM_FrameWith60Writes);

/// Ten seconds of 60 fps frames in real time, `range(0)` writes per frame of strings `range(1)` bytes
/// long (0: ints). The store's time in a frame is its writes plus its frame-end hook, timed by hooks
/// subscribed just before and just after the store's own. Reports the worst and mean of it, the worst
/// whole frame, and the writer's rates per second.
void BM_TenSecondsAt60Fps(benchmark::State& state) {
  const int writesPerFrame = static_cast<int>(state.range(0));
  const size_t textSize = static_cast<size_t>(state.range(1));
  constexpr int kFrames = 600;
  const auto frame = std::chrono::microseconds(16667);
  for (auto _ : state) {
    Clock::time_point hookStart;
    double hookTime = 0.0;
    Subscription before = Engine::OnPhase(FramePhase::FrameEnd, [&] { hookStart = Clock::now(); });
    BenchStore store;
    Subscription after = Engine::OnPhase(FramePhase::FrameEnd, [&] {
      hookTime = std::chrono::duration<double, std::micro>(Clock::now() - hookStart).count();
    });
    const auto keys = Keys(60);
    double worstStore = 0.0;
    double totalStore = 0.0;
    double worstFrame = 0.0;
    double worstSteady = 0.0;  // after the first second: without the one-time cost of the first hand-over
    auto deadline = Clock::now();
    for (int f = 0; f < kFrames; ++f) {
      const auto start = Clock::now();
      for (int w = 0; w < writesPerFrame; ++w) {
        const std::string& key = keys[static_cast<size_t>(f * writesPerFrame + w) % keys.size()];
        if (textSize == 0) store->SetInt(key, f);
        else store->SetString(key, std::string(textSize, static_cast<char>('a' + f % 26)));
      }
      const double writes = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
      Engine::Tick(1.0f / 60.0f);
      worstFrame = std::max(worstFrame, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      worstStore = std::max(worstStore, writes + hookTime);
      totalStore += writes + hookTime;
      if (f >= 60) worstSteady = std::max(worstSteady, writes + hookTime);
      deadline += frame;
      std::this_thread::sleep_until(deadline);
    }
    const Store::Stats stats = store->stats();
    state.counters["store_worst_us"] = worstStore;
    state.counters["store_worst_steady_us"] = worstSteady;
    state.counters["store_mean_us"] = totalStore / kFrames;
    state.counters["frame_worst_us"] = worstFrame;
    state.counters["handovers_per_s"] = static_cast<double>(stats.handOvers) / 10.0;
    state.counters["commits_per_s"] = static_cast<double>(stats.commits) / 10.0;
    state.counters["checkpoints_per_s"] = static_cast<double>(stats.checkpoints) / 10.0;
  }
}
BENCHMARK(BM_TenSecondsAt60Fps)
    ->Args({1, 0})         // 60 writes per second, the game's rate
    ->Args({60, 16384})    // 3600 writes per second of 16 KB strings: checkpoints every few commits
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
