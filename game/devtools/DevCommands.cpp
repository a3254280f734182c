#include "game/devtools/DevCommands.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/driver/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "game/content/GameData.h"
#include "game/i18n/LanguageService.h"
#include "game/play/LevelControl.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/Option.h"
#include "game/promo/PushManager.h"
#include "game/shell/CutAnim.h"
#include "game/shell/LevelClocks.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

using engine::CommandOutcome;

CommandOutcome OpenScene(const std::vector<std::string>& args) {
  if (args.size() != 1) return CommandOutcome::Usage("open-scene NAME");
  if (!engine::SceneManager::IsRegistered(args[0])) return CommandOutcome::Fail("no scene \"" + args[0] + "\"");
  // While a CutAnim exists, the scene change goes through it; the direct SceneManager call serves
  // when there is none.
  if (CutAnim::single) {
    CutAnim::single->LoadScene(args[0]);
  } else {
    engine::SceneManager::LoadScene(args[0]);
  }
  return CommandOutcome::Ok();
}

CommandOutcome PlayCategory(const std::vector<std::string>& args) {
  if (args.size() != 1) return CommandOutcome::Usage("play-category CATEGORY");
  if (!GameControl::single) return CommandOutcome::Fail("no classic level screen is active");
  if (!GameData::categoryDic().count(args[0])) return CommandOutcome::Fail("no category \"" + args[0] + "\"");
  // In place of a pick on the roll: the roll closes and the level starts.
  if (PanelManager::single) PanelManager::single->CloseRollingPanel();
  GameControl::single->InitTrivia(args[0]);
  return CommandOutcome::Ok();
}

CommandOutcome Answer(const std::vector<std::string>& args) {
  if (args.size() != 1 || (args[0] != "right" && args[0] != "wrong")) return CommandOutcome::Usage("answer right|wrong");
  LevelControl* level = LiveLevel();
  if (!level) return CommandOutcome::Fail("no level screen is active");
  const bool right = args[0] == "right";
  // The first such option a player could tap: a 50/50 hides two of the wrong ones.
  bool covered = false;
  for (Option* option : level->OptionsList) {
    if (!option || (option->option == level->answer()) != right) continue;
    if (!engine::Input::IsHittable(option->node())) {
      covered = true;
      continue;
    }
    engine::Input::Tap(option->node().WorldBounds().Center());
    return CommandOutcome::Ok();
  }
  if (covered) return CommandOutcome::Fail("every " + args[0] + " option is hidden or covered");
  return CommandOutcome::Fail("no " + args[0] + " option on screen");
}

CommandOutcome UiLanguage(const std::vector<std::string>& args) {
  if (args.size() != 1) return CommandOutcome::Usage("ui-language LANGUAGE");
  const auto& names = GameCommon::languageList;
  if (std::find(names.begin(), names.end(), args[0]) == names.end()) {
    return CommandOutcome::Fail("no language \"" + args[0] + "\"");
  }
  // The questions keep the stored language: a screen can be looked at in a language that has no
  // questions of its play. Screens built from now on show the texts.
  LanguageService::ReadJsonFiles(args[0]);
  return CommandOutcome::Ok();
}

CommandOutcome Kill(const std::vector<std::string>& args) {
  if (!args.empty()) return CommandOutcome::Usage("kill");
  // As the system ends a killed game: no quit, no flush.
  std::raise(SIGKILL);
  return CommandOutcome::Ok();
}

// Scripts run on virtual time, far faster than the promotion's requests travel: this lets frames pass
// at the real pace until the manager has its tiles (or its requests have timed out).
CommandOutcome AwaitPromo(const std::vector<std::string>& args) {
  if (!args.empty()) return CommandOutcome::Usage("await-promo");
  const auto loaded = [] { return PushManager::Exists() && PushManager::Instance().isLoadOver; };
  constexpr auto kFrame = std::chrono::microseconds(16667);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  auto next = std::chrono::steady_clock::now();
  while (!loaded() && std::chrono::steady_clock::now() < giveUp) {
    if (PushManager::Exists() && PushManager::Instance().configURL.empty()) {
      return CommandOutcome::Fail("the promotion is off (no --promo-url)");
    }
    engine::Engine::Tick(1.0f / 60.0f);
    next += kFrame;
    std::this_thread::sleep_until(next);
  }
  if (!loaded()) return CommandOutcome::Fail("the promotion did not finish loading in 30 s");
  return CommandOutcome::Ok();
}

}  // namespace

void RegisterDevCommands(engine::ScriptRunner& runner) {
  runner.Register("open-scene", OpenScene);
  runner.Register("play-category", PlayCategory);
  runner.Register("answer", Answer);
  runner.Register("ui-language", UiLanguage);
  runner.Register("kill", Kill);
  runner.Register("await-promo", AwaitPromo);
}

}  // namespace game
