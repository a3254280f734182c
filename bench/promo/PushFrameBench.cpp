// Main-thread CPU of the frames while the cross-promotion loads from a local server: the most any one
// frame spends (thread CPU time, so the requests' worker and the file jobs do not count) from the
// manager's start until its tiles are loaded, for a good server with three tile packages and for the
// servers that hang, close, fail, send garbage, 50 MB or a package named "../../x"; against an empty
// frame of the same scene.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/res/Files.h"
#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "game/promo/PushManager.h"
#include "game/shell/ScreenCanvas.h"
#include "tests/engine/net/TestHttpServer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// One frame's main-thread CPU seconds.
double Frame() {
  // The engine is told that 1/60 s has passed whatever the real time between two calls; only the
  // CPU spent inside the tick is returned.
  const double start = ThreadCpuSeconds();
  Engine::Tick(1.0f / 60.0f);
  return ThreadCpuSeconds() - start;
}

// These names serve twice, as package names in the config and as the last part of the routes in
// Serve, so the two agree.
const char* const kApps[] = {"app.bench.one", "app.bench.two", "app.bench.three"};

/// A tile package of the largest packaged UI sprite, so a package is as heavy as a real tile.
std::string Package() {
  // Built on the first call and kept, as finding and encoding the picture is costly and Config
  // alone asks for the package once per app. Serve reaches this for every kind of server, so the
  // work is done before the timed part starts.
  static const std::string package = [] {
    fs::path largest;
    for (const auto& entry : fs::directory_iterator(fs::path(QUIZZARO_ASSETS_DIR) / "sprites/ui")) {
      if (entry.path().extension() == ".png" && (largest.empty() || entry.file_size() > fs::file_size(largest))) {
        largest = entry.path();
      }
    }
    return R"({"Assets": [{"Picture": ")" + Base64::Encode(*Files::ReadBytes(largest)) + R"("}]})";
  }();
  return package;
}

// `firstName` replaces the name of the first entry only, which is recognised by its pointer into
// kApps. Config("../../x") lists "../../x", "app.bench.two" and "app.bench.three". Each
// `assetSize` is the length of the whole package text, not of the picture in it.
std::string Config(const std::string& firstName = kApps[0]) {
  std::string list;
  for (const char* app : kApps) {
    const std::string name = app == kApps[0] ? firstName : std::string(app);
    list += std::string(list.empty() ? "" : ",") + R"({"packageName": ")" + name + R"(", "assetSize": )" +
            std::to_string(Package().size()) + "}";
  }
  return R"({"PushList": [)" + list + R"(], "minPushCount": 1})";
}

// The value is the benchmark's argument and part of the data folder's name. DenseRange runs from
// kGood to kDotDot, so a new kind belongs between these two to be measured.
enum Server { kGood, kConfigHangs, kConfigCloses, kStatus500, kGarbage, kConfig50MB, kPackages50MB, kDotDot };

void Serve(TestHttpServer& server, Server kind) {
  // The routes have to lie under the "/promo/" address that BM_PromotionLoadFrames gives the
  // manager.
  const std::string config = "/promo/PushConfig";
  switch (kind) {
    case kGood: server.SetRoute(config, 200, Config()); break;
    case kConfigHangs: server.SetMisbehaviour(config, TestHttpServer::Misbehaviour::Hang); break;
    case kConfigCloses: server.SetMisbehaviour(config, TestHttpServer::Misbehaviour::Close); break;
    // The body is the good config, so the status alone marks this answer as a failure.
    case kStatus500: server.SetRoute(config, 500, Config()); break;
    // 40,000 opening braces: JSON that nests deeper with every byte and never closes.
    case kGarbage: server.SetRoute(config, 200, std::string(40000, '{')); break;
    case kConfig50MB: server.SetMisbehaviour(config, TestHttpServer::Misbehaviour::Huge); break;
    case kPackages50MB: server.SetRoute(config, 200, Config()); break;
    case kDotDot: server.SetRoute(config, 200, Config("../../x")); break;
  }
  // The packages get routes even where the config fails. With kDotDot the first app's route stays
  // under its usual name, so nothing is served for "../../x".
  for (const char* app : kApps) {
    const std::string path = std::string("/promo/") + app;
    if (kind == kPackages50MB) {
      server.SetMisbehaviour(path, TestHttpServer::Misbehaviour::Huge);
    } else {
      server.SetRoute(path, 200, Package());
    }
  }
}

void Begin(const fs::path& data) {
  Engine::Reset();
  Store::UseInMemory();
  Paths::SetAssetsDir(QUIZZARO_ASSETS_DIR);
  Paths::SetDataDir(data);
  RendererConfig config;
  config.assetsDir = QUIZZARO_ASSETS_DIR;
  Renderer::Begin(config);
  SceneManager::ClearRegistry();
  SceneManager::Register("Host", [](Scene& scene) { game::AddScreenCanvas(scene); });
  SceneManager::LoadScene("Host");
  Engine::Tick(1.0f / 60.0f);
}

// The client is shut down while the iteration's server still exists, as the server is destroyed
// only at the end of the loop body. The data folder goes last, after the scene, the client and the
// renderer have ended.
void End(const fs::path& data) {
  game::PushManager::promoUrl.clear();
  SceneManager::UnloadAll();
  Engine::Reset();
  HttpClient::Shutdown();
  Renderer::End();
  Paths::Reset();
  fs::remove_all(data);
}

void BM_PromotionLoadFrames(benchmark::State& state) {
  const auto kind = static_cast<Server>(state.range(0));
  const fs::path data = fs::temp_directory_path() / ("quizzaro-push-bench-" + std::to_string(kind));
  double worst = 0.0;
  double total = 0.0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(data);
    TestHttpServer server;
    Serve(server, kind);
    Begin(data);
    // Each iteration has its own server, so the address is set anew, and before the manager is
    // asked for.
    game::PushManager::promoUrl = server.Url("/promo/");
    state.ResumeTiming();
    game::PushManager& manager = game::PushManager::Instance();
    // Short time-outs keep the hanging servers from using up the 20 seconds allowed below.
    manager.configTimeOut = manager.assetTimeOut = 1.0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!manager.isLoadOver && std::chrono::steady_clock::now() < giveUp) {
      const double cpu = Frame();
      worst = std::max(worst, cpu);
      total += cpu;
      ++frames;
      // Lets the worker and the server's threads run between frames. The sleep lies outside Frame,
      // so it adds to the iteration's real time but not to the CPU figures.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    state.PauseTiming();
    if (!manager.isLoadOver) state.SkipWithError("the promotion did not finish loading");
    End(data);
    state.ResumeTiming();
  }
  // The worst and the mean span all iterations, while `frames` is the average per iteration. A
  // total of 0.03 s over 60 frames gives a mean of 500 µs; with no frame at all the mean is 0
  // instead of a division by zero.
  state.counters["worst_frame_us"] = worst * 1e6;
  state.counters["mean_frame_us"] = frames ? total / static_cast<double>(frames) * 1e6 : 0.0;
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PromotionLoadFrames)
    ->ArgName("server")
    ->DenseRange(kGood, kDotDot)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// Decoding one tile picture into a sprite on the main thread.
void BM_AddTileSprite(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / "quizzaro-push-bench-sprite";
  Begin(data);
  const std::string package = Package();
  // The first colon, space and quote in a row stand before the picture, because "Assets" is
  // followed by a bracket. Skipping those 3 characters leaves the Base64 text, which ends at the
  // next quote since Base64 has none. All this happens before the timed loop.
  const std::string text = package.substr(package.find(": \"") + 3);
  const auto bytes = *Base64::Decode(text.substr(0, text.find('"')));
  for (auto _ : state) benchmark::DoNotOptimize(Renderer::AddSprite("Push:bench", bytes));
  End(data);
}
BENCHMARK(BM_AddTileSprite)->Unit(benchmark::kMicrosecond);

/// The anchor: the same scene's frames with no promotion.
void BM_EmptyFrames(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / "quizzaro-push-bench-empty";
  Begin(data);
  double worst = 0.0;
  for (auto _ : state) worst = std::max(worst, Frame());
  state.counters["worst_frame_us"] = worst * 1e6;
  End(data);
}
// 600 frames are ten seconds of engine time, enough for the worst frame to be set against the one
// with the promotion.
BENCHMARK(BM_EmptyFrames)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
