// Start to first frame of the program itself: launched offscreen on a data folder until it has drawn
// its first frame (its script then opens a log file, which this program waits to see appear), for a
// new install (the anchor) and for a store of 100,000 keys. Each run gets a fresh copy of the folder,
// and the program is killed once it has drawn, so its shutdown is not counted.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/store/Store.h"

namespace fs = std::filesystem;

namespace {

fs::path Work() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "start-bench-XXXXXX").string();
    fs::path made = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    std::atexit([] { fs::remove_all(Work()); });
    return made;
  }();
  return dir;
}

/// A data folder with a store of `keys` int keys (none: a new install), made once per count.
fs::path Pristine(int keys) {
  const fs::path dir = Work() / ("pristine-" + std::to_string(keys));
  if (fs::exists(dir)) return dir;
  fs::create_directories(dir);
  if (keys > 0) {
    engine::Store& store = engine::Store::Open(dir.string());
    for (int i = 0; i < keys; ++i) store.SetInt("Bench_Key_" + std::to_string(i), i);
    engine::Store::Close();
  }
  return dir;
}

void BM_StartToFirstFrame(benchmark::State& state) {
  const fs::path pristine = Pristine(static_cast<int>(state.range(0)));
  const fs::path data = Work() / "data", marker = Work() / "first-frame.log", script = Work() / "first-frame.script";
  {
    std::ofstream out(script);
    out << "frames 1\nlog " << marker.string() << "\nwait 60\n";
  }
  for (auto _ : state) {
    fs::remove_all(data);
    fs::copy(pristine, data, fs::copy_options::recursive);
    fs::remove(marker);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      execl(QUIZZARO_EXE, QUIZZARO_EXE, "--offscreen", "--ads", "none", "--update-url", "", "--data-dir",
            data.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    bool drawn = false;
    int status = 0;
    while (!(drawn = fs::exists(marker))) {
      if (waitpid(child, &status, WNOHANG) == child) break;
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    const auto end = std::chrono::steady_clock::now();
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    if (!drawn) {
      state.SkipWithError("the program ended before its first frame");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

}  // namespace

BENCHMARK(BM_StartToFirstFrame)->Arg(0)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
