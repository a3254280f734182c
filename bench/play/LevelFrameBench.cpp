// CPU time of the level screens with the packaged content: one frame while a question is open
// (clock running), headless and offscreen at 1080 × 1920, and reading the next question; and the wall
// time of a frame of the classic payout (the success panel paying out) offscreen, through the GL
// renderer over EGL and through the software fallback, each against an empty frame of its renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "game/content/GameData.h"
#include "game/content/TriviaReader.h"
#include "game/outcome/SuccessPanel.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/GameControl.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/PanelManager.h"
#include "game/state/MPlayerPrefs.h"

using namespace engine;

namespace {

void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Tick(1.0f / 60.0f);
}

void Close() {
  Renderer::End();
  SceneManager::UnloadAll();
  Engine::Reset();
}

/// Opens `scene` with the packaged content loaded, a question on screen and its clock running; false
/// (and the run skipped) when the content does not load or the level does not start.
bool OpenLevel(benchmark::State& state, RenderMode mode, const char* scene, bool offscreenGl = true) {
  Engine::Reset();
  Store::UseInMemory();
  Paths::SetAssetsDir(QUIZZARO_ASSETS_DIR);
  game::MPlayerPrefs::SetLanguage("German");
  game::MPlayerPrefs::SetString("StartVersion", "3.3");
  game::MPlayerPrefs::SetInt("AlreadyRate", 1);
  if (!game::GameData::LoadCategoryList() || !game::GameData::LoadCategoryDic() || !game::TriviaReader::LoadList()) {
    state.SkipWithError("content does not load");
    return false;
  }
  RendererConfig config;
  config.mode = mode;
  config.assetsDir = QUIZZARO_ASSETS_DIR;
  config.offscreenGl = offscreenGl;
  Renderer::Begin(config);
  SceneManager::ClearRegistry();
  game::RegisterGameScenes();
  SceneManager::LoadScene(scene);
  Frames(2);
  if (game::GameControl::single) {
    // In place of a pick on the roll, as the developer command does.
    game::PanelManager::single->CloseRollingPanel();
    Frames(30);
    game::GameControl::single->InitTrivia("Flag");
  }
  Frames(90);  // options in, clock ticking
  if (!game::GameControl::single && !game::NewGameControl::single) {
    state.SkipWithError("the level does not start");
    Close();
    return false;
  }
  return true;
}

void RunQuestionFrames(benchmark::State& state, RenderMode mode, const char* scene) {
  if (!OpenLevel(state, mode, scene)) return;
  for (auto _ : state) Engine::Tick(1.0f / 60.0f);
  state.counters["draws"] = Renderer::stats().drawCalls;
  Close();
}

void BM_AlternateFrameHeadless(benchmark::State& state) { RunQuestionFrames(state, RenderMode::Headless, "NewGame2"); }
void BM_AlternateFrameOffscreen(benchmark::State& state) { RunQuestionFrames(state, RenderMode::Offscreen, "NewGame2"); }
void BM_FlagFrameOffscreen(benchmark::State& state) { RunQuestionFrames(state, RenderMode::Offscreen, "Game2"); }

// Reading a question: record, shuffle, labels, text layout rule (and the flag picture for the classic
// level), then the first drawn frame with its new text textures.
void RunReadQuestion(benchmark::State& state, const char* scene) {
  if (!OpenLevel(state, RenderMode::Offscreen, scene)) return;
  game::LevelControl* level = game::GameControl::single;
  if (!level) level = game::NewGameControl::single;
  for (auto _ : state) {
    level->ReadQuestion();
    Engine::Tick(1.0f / 60.0f);
  }
  Close();
}

void BM_ReadAlternateQuestion(benchmark::State& state) { RunReadQuestion(state, "NewGame2"); }
void BM_ReadFlagQuestion(benchmark::State& state) { RunReadQuestion(state, "Game2"); }

/// A GL renderer draws after the frame's calls return; glFinish waits for the pixels.
using Finish = void (*)();
Finish PixelWait() {
  return SDL_GL_GetCurrentContext() ? reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish")) : nullptr;
}

/// Argument 1: the GL renderer over EGL (skipped where there is none), 0: the software renderer.
bool OpenOffscreenLevel(benchmark::State& state) {
  const bool gl = state.range(0) == 1;
  if (!OpenLevel(state, RenderMode::Offscreen, "Game2", gl)) return false;
  if (gl && !SDL_GL_GetCurrentContext()) {
    state.SkipWithError("no EGL renderer here");
    Close();
    return false;
  }
  return true;
}

void BM_ClassicPayoutFrame(benchmark::State& state) {
  if (!OpenOffscreenLevel(state)) return;
  game::SuccessPanel* panel = game::SuccessPanel::single;
  if (!panel) {
    state.SkipWithError("no success panel");
    Close();
    return;
  }
  panel->Init();
  panel->SetPassReward(20);
  panel->Open();
  Frames(120);  // the panel in, the pass box and the counters paying out
  const Finish finish = PixelWait();
  for (auto _ : state) {
    Engine::Tick(1.0f / 60.0f);
    if (finish) finish();
  }
  state.counters["draws"] = Renderer::stats().drawCalls;
  Close();
}

/// The anchor: the same renderer clearing and presenting a frame with nothing on it.
void BM_EmptyOffscreenFrame(benchmark::State& state) {
  if (!OpenOffscreenLevel(state)) return;
  SceneManager::UnloadAll();
  Frames(2);
  const Finish finish = PixelWait();
  for (auto _ : state) {
    Engine::Tick(1.0f / 60.0f);
    if (finish) finish();
  }
  Close();
}

}  // namespace

BENCHMARK(BM_ClassicPayoutFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EmptyOffscreenFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlternateFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlternateFrameOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlagFrameOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAlternateQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFlagQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
