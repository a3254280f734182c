// Scenes for the panel tests: catalogue dialogs as bare boxes that register their Panel as the real
// dialog components do, the panel manager with its mask, a state holder and, on request, a level
// controller with its failure text. Virtual time in steps of 10 ms.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/FailTextAnim.h"
#include "game/play/classic/GameControl.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutAnim.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/TestPaths.h"

namespace panel_test {

/// Stands for a dialog component of another screen: registers its Panel when it wakes.
class TestDialog : public engine::Component {
 public:
  explicit TestDialog(game::PanelId id) : id_(id) {}

 protected:
  void Awake() override { game::PanelCatalogue::RegisterDialog(id_, *this); }

 private:
  game::PanelId id_;
};

/// A bare box standing for catalogue dialog `id`, named as the real one.
inline engine::Node& AddStandInDialog(engine::Node& canvas, game::PanelId id) {
  engine::Node& dialog = canvas.AddChild(game::PanelCatalogue::Traits(id).name);
  dialog.rect().sizeDelta = {600.0f, 400.0f};
  dialog.AddComponent<engine::Image>();
  dialog.AddComponent<game::Panel>();
  dialog.AddComponent<TestDialog>(id);
  return dialog;
}

/// Registers "Loading" as a boot scene that leaves behind only what it keeps for the whole run: the
/// scene switcher and the audio manager.
inline void RegisterBootStandIn() {
  engine::SceneManager::Register("Loading", [](engine::Scene& s) {
    game::AddCutAnim(s.root());
    game::AddAudioManager(s.root());
  });
}

enum class Level { None, Classic, Alternate };

inline constexpr float kStep = 0.01f;

class PanelSceneTest : public ::testing::Test {
 protected:
  using PanelId = game::PanelId;
  using Extra = std::function<void(engine::Node& canvas, int themeId)>;

  void SetUp() override {
    engine::Store::UseInMemory();
    engine::Input::Reset();
    engine::Audio::Begin(engine::AudioOutput::Silent, test_support::BuiltAssets());
    engine::Audio::UseBackend(std::make_unique<test_support::RecordingAudio>(clips));
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Audio::End();
  }
  /// Clicks played since the last call.
  int TakeClicks() {
    int n = 0;
    for (const std::string& clip : *clips) n += clip == "click" ? 1 : 0;
    clips->clear();
    return n;
  }

  /// Loads scene `name` (theme 1 when it ends in "2") and runs until its components have started. `extra` adds more to
  /// the canvas after the manager; `managerLast` adds the manager after the dialogs instead of before.
  void Load(const std::string& name, std::vector<PanelId> dialogs, Level levelKind = Level::None, Extra extra = {},
            bool managerLast = false) {
    engine::SceneManager::ClearRegistry();
    const int themeId = !name.empty() && name.back() == '2' ? 1 : 0;
    engine::SceneManager::Register(name, [=](engine::Scene& scene) {
      engine::Node& canvas = scene.root().AddChild("Canvas");
      canvas.rect().Stretch();
      canvas.AddChild("Background").AddComponent<engine::Image>();
      if (levelKind != Level::None) {
        engine::Node& control = scene.root().AddChild("Level");
        game::LevelControl& controller = levelKind == Level::Classic
                                             ? static_cast<game::LevelControl&>(control.AddComponent<game::GameControl>())
                                             : control.AddComponent<game::NewGameControl>();
        controller.failText = &canvas.AddChild("FailText").AddComponent<game::FailTextAnim>();
      }
      if (!managerLast) game::AddPanelManager(canvas);
      for (PanelId id : dialogs) AddStandInDialog(canvas, id);
      if (extra) extra(canvas, themeId);
      if (managerLast) game::AddPanelManager(canvas);
      scene.root().AddChild("GameCommon").AddComponent<game::GameCommon>();
      game::AddAudioManager(scene.root());
    });
    engine::SceneManager::LoadScene(name);
    // The load applies at the end of the first frame; Start runs in the next.
    engine::Engine::Tick(kStep);
    engine::Engine::Tick(kStep);
    manager = game::PanelManager::single;
    ASSERT_NE(manager, nullptr);
    if (levelKind == Level::Classic) level = game::GameControl::single;
    if (levelKind == Level::Alternate) level = game::NewGameControl::single;
    if (levelKind != Level::None) {
      ASSERT_NE(level, nullptr);
    }
  }

  game::Panel& P(PanelId id) {
    game::Panel* panel = game::PanelCatalogue::Find(id);
    if (!panel) ADD_FAILURE() << "no " << game::PanelCatalogue::Traits(id).name << " in this scene";
    return *panel;
  }
  float Scale(PanelId id) { return P(id).node().rect().localScale.x; }
  bool Shown(PanelId id) { return P(id).node().activeSelf(); }
  game::Panel* Active() const { return manager->activePanel.Get(); }
  game::Panel* Sub() const { return manager->subPanel.Get(); }
  /// The mask's opacity as drawn: 0 while it is hidden.
  float MaskAlpha() const { return manager->mask->node().activeSelf() ? manager->mask->color.a : 0.0f; }

  static void Run(float seconds) {
    for (float t = 0.0f; t < seconds - kStep / 2; t += kStep) engine::Engine::Tick(kStep);
  }
  static void PressBack() {
    engine::Input::PressBack();
    engine::Engine::Tick(kStep);
  }
  static void Tap(const engine::Node& node) {
    engine::Input::Tap(node.WorldBounds().Center());
    engine::Engine::Tick(kStep);
  }

  std::shared_ptr<std::vector<std::string>> clips = std::make_shared<std::vector<std::string>>();
  game::PanelManager* manager = nullptr;
  game::LevelControl* level = nullptr;
};

}  // namespace panel_test
