// Whether a credit of coins survives when the process is killed (SIGKILL) or the power is cut (every
// write not yet synced is dropped, see PowerCutVfs) one second after it was made, while the game goes on
// writing an ordinary key every frame; and how many syncs per second the store asks for meanwhile, and
// while it credits every frame. The credit comes a frame after another one, so its sync has to wait
// for the spacing between syncs: the worst case. Each case runs in a child process that is then ended;
// this process reads the file afterwards.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "PowerCutVfs.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"
#include "game/state/CreditKeys.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kCredit = "Total Coin";
constexpr int kFramesPerSecond = 60;

enum class Ending { Kill, PowerCut };

struct Outcome {
  bool creditKept = false;
  double syncsPerSecond = 0.0;
};

std::string FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "store-durability-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

/// Frames at 60 per second in real time: an ordinary write each, and the credit `credit(frame)` when
/// it is not 0.
template <class Credit>
void Play(Store& store, int frames, Credit credit) {
  auto deadline = Clock::now();
  for (int f = 0; f < frames; ++f) {
    if (const int coins = credit(f)) store.SetInt(kCredit, coins);
    store.SetInt("PlayFrame", f);
    Engine::Tick(1.0f / kFramesPerSecond);
    deadline += std::chrono::microseconds(1000000 / kFramesPerSecond);
    std::this_thread::sleep_until(deadline);
  }
}

/// Runs `play` in a child process on a store in `dir` and ends the child as `ending` says.
template <class F>
double InChild(const std::string& dir, Ending ending, F play) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    power_cut::Install();
    Store::SetDurableKeys(game::CreditKeys::IsCredit);
    Store& store = Store::Open(dir);
    const uint64_t before = power_cut::Syncs();
    const double seconds = play(store);
    const double rate = static_cast<double>(power_cut::Syncs() - before) / seconds;
    [[maybe_unused]] const ssize_t n = write(pipeFds[1], &rate, sizeof rate);
    if (ending == Ending::PowerCut) power_cut::Cut();
    kill(getpid(), SIGKILL);
    _exit(1);
  }
  close(pipeFds[1]);
  double rate = -1;
  if (read(pipeFds[0], &rate, sizeof rate) != sizeof rate) rate = -1;
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return rate;
}

/// 100 coins are on the file; half a second into play 600 are credited, a frame later 1,100; one second
/// and a frame (the frame that hands the credit over) after that, the end.
Outcome CreditThenEnd(Ending ending) {
  const std::string dir = FreshFolder();
  Store::Open(dir).SetInt(kCredit, 100);
  Store::Close();
  constexpr int kCreditFrame = kFramesPerSecond / 2;
  constexpr int kFrames = kCreditFrame + 2 + kFramesPerSecond;
  Outcome outcome;
  outcome.syncsPerSecond = InChild(dir, ending, [](Store& store) {
    Play(store, kFrames, [](int f) { return f == kCreditFrame ? 600 : f == kCreditFrame + 1 ? 1100 : 0; });
    return static_cast<double>(kFrames) / kFramesPerSecond;
  });
  outcome.creditKept = Store::Open(dir).GetInt(kCredit) == 1100;
  Store::Close();
  std::filesystem::remove_all(dir);
  return outcome;
}

void Report(benchmark::State& state, Ending ending) {
  int kept = 0;
  int runs = 0;
  double syncs = 0.0;
  for (auto _ : state) {
    const Outcome outcome = CreditThenEnd(ending);
    kept += outcome.creditKept ? 1 : 0;
    syncs += outcome.syncsPerSecond;
    ++runs;
  }
  state.counters["credit_kept"] = static_cast<double>(kept) / runs;
  state.counters["syncs_per_s"] = syncs / runs;
}

void BM_CreditThenKill(benchmark::State& state) { Report(state, Ending::Kill); }
BENCHMARK(BM_CreditThenKill)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CreditThenPowerCut(benchmark::State& state) { Report(state, Ending::PowerCut); }
BENCHMARK(BM_CreditThenPowerCut)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Three seconds of a credit every frame: the syncs that costs.
void BM_SyncsWhileCreditingEveryFrame(benchmark::State& state) {
  double syncs = 0.0;
  for (auto _ : state) {
    const std::string dir = FreshFolder();
    syncs = InChild(dir, Ending::Kill, [](Store& store) {
      Play(store, 3 * kFramesPerSecond, [](int f) { return 1000 + f; });
      return 3.0;
    });
    std::filesystem::remove_all(dir);
  }
  state.counters["syncs_per_s"] = syncs;
}
BENCHMARK(BM_SyncsWhileCreditingEveryFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
