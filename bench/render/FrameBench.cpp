// CPU time of one frame (update, tweens and drawing) for a scene of 300 nodes with 50 texts and 50
// running tweens, headless and offscreen at 1080 × 1920.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Fills the scene until made reaches 300, counting the background, panels and items but not the
// root. The background and nine full panels of 30 nodes give 271; the tenth panel and 28 items
// complete the count.
void BuildBenchScene(Scene& scene) {
  Node& root = scene.root();
  Node& background = root.AddChild("Background");
  background.rect().Stretch();
  background.AddComponent<Image>().color = Color::Hex(0x1e2a5a);
  // 299 more nodes: 10 panels of 29 children and 9 loose ones.
  int made = 1, texts = 0, tweens = 0;
  for (int panel = 0; made < 300; ++panel) {
    Node& p = root.AddChild("Panel" + std::to_string(panel));
    // Panels go down in steps of 180 from y = 860 to -760; at 170 high, they leave gaps of 10.
    p.rect().anchoredPosition = {0, 860.0f - 180.0f * static_cast<float>(panel % 10)};
    p.rect().sizeDelta = {1040, 170};
    p.AddComponent<Image>().color = Color::Hex(0x2f3f7f, 0.8f);
    ++made;
    for (int i = 0; i < 29 && made < 300; ++i, ++made) {
      Node& n = p.AddChild("Item" + std::to_string(i));
      n.rect().anchoredPosition = {-500.0f + 35.0f * static_cast<float>(i), 0};
      n.rect().sizeDelta = {120, 60};
      // Each full panel has ten items with i divisible by 3, so the 50 texts are used up after
      // five panels; later items are all images.
      if (texts < 50 && i % 3 == 0) {
        Text& t = n.AddComponent<Text>();
        t.text = "Item " + std::to_string(texts);
        t.fontSize = 30;
        ++texts;
      } else {
        n.AddComponent<Image>().color = Color::Hex(0x40c0ff, 0.5f);
        if (tweens < 50) {
          // Endless back-and-forth loops keep all 50 tweens running however many frames are
          // measured.
          Tweens::Move(n, n.rect().anchoredPosition + Vec2{0, 40}, 1.0f).Ease(Ease::Linear).Loops(-1, LoopType::Yoyo);
          ++tweens;
        }
      }
    }
  }
}

void RunFrames(benchmark::State& state, RenderMode mode) {
  RendererConfig config;
  config.mode = mode;
  config.width = 1080;
  config.height = 1920;
  config.assetsDir = QUIZZARO_ASSETS_DIR;
  Engine::Reset();
  Renderer::Begin(config);
  SceneManager::ClearRegistry();
  // The registry is cleared and filled before loading, since LoadScene finds the builder by name.
  SceneManager::Register("Bench", BuildBenchScene);
  SceneManager::LoadScene("Bench");
  // Two untimed frames take the one-time set-up cost out of the measurement.
  Engine::Tick(1.0f / 60.0f);
  Engine::Tick(1.0f / 60.0f);  // text textures made
  for (auto _ : state) Engine::Tick(1.0f / 60.0f);
  Renderer::End();
  Engine::Reset();
}

void BM_FrameHeadless(benchmark::State& state) { RunFrames(state, RenderMode::Headless); }
void BM_FrameOffscreen(benchmark::State& state) { RunFrames(state, RenderMode::Offscreen); }

}  // namespace

// Headless frames are reported in microseconds and offscreen ones in milliseconds, so convert
// before comparing.
BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
