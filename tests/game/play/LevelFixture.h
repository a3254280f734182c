// A level screen under virtual time: fixture content in the store's current language, the real scene
// builders, taps through the input queue.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/content/ContentLines.h"
#include "game/content/GameData.h"
#include "game/content/TriviaReader.h"
#include "game/play/LevelControl.h"
#include "game/play/classic/Option.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/support/TestPaths.h"

class LevelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshStore();
    engine::WallClock::Pin(*engine::DateTime::FromParts(2026, 12, 23, 10, 0, 0));
    engine::Random::Seed(7);
    const std::string assets = test_support::BuiltAssets();
    engine::Paths::SetAssetsDir(assets);
    // Headless: nothing is drawn, but text is measured with the packaged fonts and pictures register.
    engine::RendererConfig config;
    config.assetsDir = assets;
    engine::Renderer::Begin(config);
    game::GameData::language_CategoryDic.clear();
    game::TriviaReader::Language_QuestionList.clear();
    engine::SceneManager::ClearRegistry();
    game::RegisterGameScenes();
  }
  void TearDown() override {
    engine::SceneManager::UnloadAll();
    engine::Renderer::End();
    game::GameData::language_CategoryDic.clear();
    game::TriviaReader::Language_QuestionList.clear();
  }

  /// An empty store as an installed player of this version has it, past the tutorial; a fixture adds
  /// its own keys here.
  virtual void FreshStore() {
    engine::Store::UseInMemory();
    game::MPlayerPrefs::SetLanguage("English");
    game::MPlayerPrefs::SetString("StartVersion", settings::kAppVersion);
    game::MPlayerPrefs::SetInt("Guide_Step", 5);
    game::MPlayerPrefs::SetInt("Guide_Roll_Step", 3);
  }

  /// `count` bank records "c<i>" whose right answer is "right<i>".
  static std::string Records(int count, bool categoryLayout, const std::string& picture = "NONE") {
    std::string text;
    for (int i = 0; i < count; ++i) {
      const std::string n = std::to_string(i);
      text += "c" + n + "\t";
      if (categoryLayout) text += picture + "\t";
      text += "Question " + n + "?\tright" + n + "\twrong" + n + "a\twrong" + n + "b\twrong" + n + "c\n";
    }
    return text;
  }
  static void GiveBank(const std::string& category, int count, const std::string& picture = "NONE") {
    game::GameData::language_CategoryDic["English"][category] =
        game::ContentLines::ParseRecords(Records(count, true, picture));
  }
  static void GiveList(const std::string& language, int count) {
    game::TriviaReader::Language_QuestionList[language] = game::ContentLines::ParseRecords(Records(count, false));
  }

  static void Open(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    Frames(2);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
  }
  static void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  static game::Option* OptionFor(const game::LevelControl& level, bool right) {
    for (game::Option* option : level.OptionsList) {
      if (option && (option->option == level.answer()) == right) return option;
    }
    return nullptr;
  }
  static void Tap(game::Option* option) {
    ASSERT_NE(option, nullptr);
    TapAt(option->node());
  }
  /// A tap on the middle of `node` through the input queue, and the frame that handles it.
  static void TapAt(const engine::Node& node) {
    engine::Input::Tap(node.WorldBounds().Center());
    Frames(1);
  }
  static bool Shown(const engine::Node* node) { return node && node->activeInHierarchy(); }
  static game::Panel* ActivePanel() { return game::PanelManager::single->activePanel.Get(); }
  /// Whether catalogue dialog `id` is in this scene and the one open.
  static bool IsOpen(game::PanelId id) {
    game::Panel* panel = game::PanelCatalogue::Find(id);
    return panel && ActivePanel() == panel;
  }
  static float Scale(const game::Option* option) { return option->node().rect().localScale.x; }
  static std::string Progress(const game::LevelControl& level) { return level.questionJindu->text; }
  /// Seconds until the last option has popped in and clicks count.
  static constexpr double kOptionsIn = 0.7;
};
