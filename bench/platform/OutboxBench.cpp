// Main-thread CPU time of the analytics outbox with a 50 MB backlog: opening it at start-up (segments
// left by this version, or one file left by an earlier one), and one upload frame's share (read a
// batch of 100, parse it, build the body, mark it sent). Times are the thread's own CPU time.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/EventOutbox.h"

namespace fs = std::filesystem;
using engine::EventOutbox;

namespace {

constexpr uint64_t kBacklogBytes = 50ull << 20;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

fs::path TempFolder(const char* name) {
  std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

std::string EventLine(int n) {
  return nlohmann::json{{"time", "2026-12-23T10:00:00"},
                        {"event", "QuestionRight_Model2"},
                        {"parameters", {{"Group_" + std::to_string(n / 50), std::to_string(n)}}}}
      .dump();
}

/// 50 MB of events: as segments of this version (through Append) or as one file of an earlier one.
fs::path MakeBacklog(bool segmented) {
  const fs::path dir = TempFolder(segmented ? "outbox-bench-segments" : "outbox-bench-file");
  const fs::path file = dir / "analytics-outbox.jsonl";
  if (segmented) {
    EventOutbox outbox(file, {256u << 10, kBacklogBytes * 2});
    for (int n = 0; outbox.bytes() < kBacklogBytes; ++n) outbox.Append(nlohmann::json::parse(EventLine(n)));
  } else {
    std::ofstream out(file, std::ios::binary);
    for (uint64_t written = 0; written < kBacklogBytes;) {
      const std::string line = EventLine(static_cast<int>(written % 100000)) + "\n";
      out << line;
      written += line.size();
    }
  }
  return dir;
}

/// A fresh copy of the backlog (hard links: the start-up renames and deletes them, not the template).
fs::path CopyOf(const fs::path& backlog) {
  const fs::path copy = TempFolder("outbox-bench-run");
  for (const auto& entry : fs::directory_iterator(backlog)) fs::create_hard_link(entry.path(), copy / entry.path().filename());
  return copy;
}

void StartUp(benchmark::State& state, bool segmented, EventOutbox::Limits limits) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  const fs::path backlog = MakeBacklog(segmented);
  for (auto _ : state) {
    const fs::path run = CopyOf(backlog);
    const double begin = ThreadSeconds();
    auto* outbox = new EventOutbox(run / "analytics-outbox.jsonl", limits);
    const double spent = ThreadSeconds() - begin;
    state.SetIterationTime(spent);
    delete outbox;  // joins the thread that dropped what was over the cap
    fs::remove_all(run);
  }
  fs::remove_all(backlog);
}

void BM_StartUpSegmentsOverTheCap(benchmark::State& state) { StartUp(state, true, {}); }
void BM_StartUpSegmentsUnderACap(benchmark::State& state) { StartUp(state, true, {256u << 10, kBacklogBytes * 2}); }
void BM_StartUpOneOldFile(benchmark::State& state) { StartUp(state, false, {}); }

void BM_UploadFrame(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  const fs::path backlog = MakeBacklog(true);
  fs::path run = CopyOf(backlog);
  auto outbox = std::make_unique<EventOutbox>(run / "analytics-outbox.jsonl", EventOutbox::Limits{256u << 10, kBacklogBytes * 2});
  for (auto _ : state) {
    const double begin = ThreadSeconds();
    EventOutbox::Batch batch = outbox->ReadBatch(100);
    nlohmann::json events = nlohmann::json::array();
    for (const std::string& line : batch.lines) events.push_back(nlohmann::json::parse(line, nullptr, false));
    const std::string body = nlohmann::json{{"apiKey", "key"}, {"events", std::move(events)}}.dump();
    benchmark::DoNotOptimize(body.data());
    outbox->Consume(batch);
    state.SetIterationTime(ThreadSeconds() - begin);
    if (batch.lines.empty()) {
      state.PauseTiming();
      outbox.reset();
      fs::remove_all(run);
      run = CopyOf(backlog);
      outbox = std::make_unique<EventOutbox>(run / "analytics-outbox.jsonl",
                                             EventOutbox::Limits{256u << 10, kBacklogBytes * 2});
      state.ResumeTiming();
    }
  }
  outbox.reset();
  fs::remove_all(run);
  fs::remove_all(backlog);
}

BENCHMARK(BM_StartUpSegmentsOverTheCap)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_StartUpSegmentsUnderACap)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_StartUpOneOldFile)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_UploadFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
