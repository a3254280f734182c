/*
 * Runs the game once, from options to exit status. RunGame sets up the clock, random source,
 * folders, store, renderer, ads and scenes in that order, then hands over to one of two loops:
 * RunRealTime paces frames by a steady clock, while RunScript lets a script runner decide when a
 * frame passes and how long it is. Both poll the flag set by a stop signal and turn it into a quit
 * request, and both return to RunGame, where one teardown serves them.
 */
#include "app/GameApp.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/driver/ScriptRunner.h"
#include "game/devtools/DevCommands.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "BuildSettings.h"
#include "game/ads/AdService.h"
#include "game/ads/HouseAdService.h"
#include "game/boot/Loader.h"
#include "game/promo/GetUpdateJson.h"
#include "game/promo/PushManager.h"
#include "game/scenes/GameScenes.h"
#include "game/state/CreditKeys.h"
#include "game/scenes/SceneNames.h"

namespace app {
namespace {

constexpr int kContentFailure = 3;
constexpr int kNoDisplay = 4;

// The handler only sets this flag, as little else is allowed inside a signal handler; the loops
// read it before each tick and do the quitting themselves.
volatile std::sig_atomic_t stopSignal = 0;
void OnStopSignal(int) { stopSignal = 1; }

engine::RenderMode ToRenderMode(RunMode mode) {
  switch (mode) {
    case RunMode::Window: return engine::RenderMode::Window;
    case RunMode::Offscreen: return engine::RenderMode::Offscreen;
    case RunMode::Headless: return engine::RenderMode::Headless;
  }
  return engine::RenderMode::Headless;
}

/// True when the boot stopped on content it could not load; headless runs end there.
bool ContentFailed(const Options& options) {
  return !game::Loader::failure().empty() && options.mode == RunMode::Headless;
}

int ReportContentFailure() {
  std::fprintf(stderr, "%s\n", game::Loader::failure().c_str());
  return kContentFailure;
}

/// Real-time loop: frames paced to the target frame rate until quit, a signal or a content failure.
int RunRealTime(const Options& options) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!engine::Engine::quitRequested()) {
    if (stopSignal) engine::Engine::RequestQuit();
    const auto now = Clock::now();
    // A long stall must not reach the game as one huge step: after a 2 s gap the frame advances by
    // 0.25 s and the rest is dropped.
    const float dt = std::min(0.25f, std::chrono::duration<float>(now - last).count());
    last = now;
    engine::Engine::Tick(dt);
    if (ContentFailed(options)) return ReportContentFailure();
    const int fps = engine::Time::targetFrameRate > 0 ? engine::Time::targetFrameRate : 60;
    // Counted from the frame's start, so the time spent in Tick is part of the wait: at 60 fps a
    // frame lasts 16666 microseconds, and 10000 of work leave about 6666 to sleep. A frame that
    // overran does not sleep.
    const auto frameEnd = now + std::chrono::microseconds(1'000'000 / fps);
    std::this_thread::sleep_until(frameEnd);
  }
  return 0;
}

// Returns 2 for an unreadable script before any frame has run, 3 when the content failed to load,
// and otherwise the runner's status as a number, so the values of ScriptStatus must agree with the
// exit statuses in UsageText.
int RunScript(const Options& options) {
  // A folder opens as a stream on Linux and reads as nothing: only a readable regular file is a script.
  std::error_code ec;
  const bool regular = std::filesystem::is_regular_file(options.script, ec);
  std::ifstream file(options.script, std::ios::binary);
  std::stringstream text;
  if (regular && file) text << file.rdbuf();
  if (!regular || !file || file.bad()) {
    std::fprintf(stderr, "cannot read script \"%s\": %s\n", options.script.c_str(),
                 regular ? "not readable" : ec ? ec.message().c_str() : "not a regular file");
    return 2;
  }

  bool contentFailed = false;
  engine::ScriptRunner runner(
      [&](float seconds) {
        // Once the content has failed, any frame the runner still asks for passes without a tick.
        if (contentFailed) return;
        // A stop signal ends the script like a closed window: the store flushes on the way out.
        if (stopSignal) engine::Engine::RequestQuit();
        engine::Engine::Tick(seconds);
        if (ContentFailed(options)) {
          contentFailed = true;
          engine::Engine::RequestQuit();
        }
      },
      [](const std::string& path) -> std::string {
        if (!engine::Renderer::isActive() || engine::Renderer::mode() == engine::RenderMode::Headless) {
          return "screenshot needs --offscreen or a window";
        }
        return engine::Renderer::SavePng(path) ? std::string() : "cannot save " + path;
      });
  game::RegisterDevCommands(runner);
  // Leading set lines must take effect before the first frame, so they go in ahead of the run; if
  // this step fails, Run is skipped and its message is reported.
  engine::ScriptResult result = runner.ApplyLeadingSets(text.str());
  if (result.status == engine::ScriptStatus::Completed) result = runner.Run(text.str());
  // Tested before the script's own result, so that a script cut short by a content failure exits
  // with that cause.
  if (contentFailed) return ReportContentFailure();
  if (result.status != engine::ScriptStatus::Completed) {
    std::fprintf(stderr, "%s: %s\n", options.script.c_str(), result.message.c_str());
  }
  return static_cast<int>(result.status);
}

void InstallAds(const std::string& inventory) {
  if (inventory == "house") {
    game::AdService::Install(std::make_unique<game::HouseAdService>());
  } else {
    game::AdService::Install(nullptr);
  }
}

}  // namespace

int RunGame(const Options& options) {
  engine::Log::SetConsoleLevel(options.mode == RunMode::Window ? engine::LogLevel::Info : engine::LogLevel::Warning);
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  if (options.now) {
    auto start = engine::DateTime::ParseExact(*options.now, "yyyy/MM/dd HH:mm:ss");
    // Checked before the store and renderer open, so this return has nothing to tear down.
    if (!start) {
      std::fprintf(stderr, "--now needs \"yyyy/MM/dd HH:mm:ss\", got \"%s\"\n", options.now->c_str());
      return 2;
    }
    engine::WallClock::Pin(*start);
  }
  // Without --seed the system clock supplies the seed, not the clock pinned by --now, so --now
  // alone does not repeat a run's random choices.
  engine::Random::Seed(options.seed.value_or(
      static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())));

  engine::Paths::SetAssetsDir(options.assetsDir.empty() ? engine::Paths::ExecutableDir() / "assets"
                                                        : std::filesystem::path(options.assetsDir));
  // The store opens on this folder and the renderer is given the assets folder, so both paths must
  // be set before those steps.
  engine::Paths::SetDataDir(options.dataDir.empty() ? engine::Paths::DefaultDataDir()
                                                    : std::filesystem::path(options.dataDir));
  engine::Store::SetDurableKeys(game::CreditKeys::IsCredit);
  engine::Store::Open(engine::Paths::DataDir().string());

  engine::RendererConfig config;
  config.mode = ToRenderMode(options.mode);
  config.offscreenGl = options.offscreenGl;
  config.width = options.width;
  config.height = options.height;
  config.assetsDir = engine::Paths::AssetsDir().string();
  // A headless run carries on when Begin fails, as it draws nothing. The other modes undo only the
  // renderer and the store, because ads and scenes are not set up yet.
  if (!engine::Renderer::Begin(config) && options.mode != RunMode::Headless) {
    // Without its window the game would run on unseen: say so and stop instead.
    std::fprintf(stderr, "quizzaro: cannot open the %s (see the log above); try --headless or --offscreen\n",
                 options.mode == RunMode::Window ? "window" : "offscreen renderer");
    engine::Renderer::End();
    engine::Store::Close();
    return kNoDisplay;
  }

  InstallAds(options.ads.empty() ? settings::kAdInventory : options.ads);
  game::GetUpdateJson::serverUrl = options.updateUrl.value_or(settings::kUpdateUrl);
  game::PushManager::promoUrl = options.promoUrl.value_or(settings::kPromoUrl);
  game::RegisterGameScenes();
  engine::SceneManager::LoadScene(game::scenes::kBoot);

  const bool scripted = !options.script.empty();
  const int status = scripted ? RunScript(options) : RunRealTime(options);

  // Quitting flushes the store; then everything is torn down in order.
  engine::Engine::RequestQuit();
  // The quit request above also covers runs that ended without one, such as a real-time run
  // stopped by a content failure. The store closes only after the engine, ads and HTTP client have
  // been shut down.
  engine::Engine::Reset();
  game::AdService::Install(nullptr);
  engine::HttpClient::Shutdown();
  engine::Store::Close();
  engine::Renderer::End();
  return status;
}

}  // namespace app
