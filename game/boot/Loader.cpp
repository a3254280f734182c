/*
 * Runs two sequences side by side during boot. SceneLoader loads the chosen scene with activation
 * held back, while DataLoader moves the bar by time and reads content at fixed points along it.
 * They meet at the end, when DataLoader permits activation. FixedUpdate maintains the flag that
 * can hold the bar just short of full, and a failed content load ends DataLoader with the error
 * screen up.
 */
#include "game/boot/Loader.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunSingleton.h"
#include "engine/ui/Text.h"
#include "game/ads/OpenAdManager.h"
#include "game/boot/ProgressImg.h"
#include "game/content/GameData.h"
#include "game/content/TriviaReader.h"
#include "game/experiments/NewGameTest.h"
#include "game/shell/CutAnim.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

std::string Loader::ChooseScene() {
  return CutAnim::ThemeSceneName(CutAnim::InAlternatePlay() ? "NewStart" : "Start");
}

void Loader::Awake() {
  if (!engine::KeepFirstInstance(this, single)) return;
  failure_.clear();

  engine::Time::targetFrameRate = 60;
  // Runs only while no start version is stored, and before ChooseScene, so the scene choice sees
  // the state it leaves.
  if (!MPlayerPrefs::HasKey(GameCommon::kStartVersion)) NewGameTest::InitTest();
  sceneName_ = ChooseScene();
  engine::Log::Info("boot: first scene " + sceneName_);
  StartSequence(SceneLoader(), "SceneLoader");
  StartSequence(DataLoader(), "DataLoader");
}

void Loader::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the kept instance.
  if (single == this) single = nullptr;
}

void Loader::FixedUpdate() {
  loadtime += engine::Time::fixedDeltaTime;
  const bool adPending = OpenAdManager::single && !OpenAdManager::single->finished;
  // The wait needs level 6 or higher, a zero "Ad For Free" value and an unfinished ad; it ends
  // after 5 seconds at the latest.
  openadloading = GameCommon::level() >= 6 && MPlayerPrefs::GetInt("Ad For Free") == 0 && adPending && loadtime < 5.0f;
}

engine::Sequence Loader::SceneLoader() {
  co_await engine::EndOfFrame();
  async = engine::SceneManager::LoadSceneAsync(sceneName_);
  async->allowSceneActivation = false;
  while (true) {
    if (async->progress < 0.9f) {
      progress = async->progress;
    } else {
      progress = 1.0f;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

// The bar gains 0.4 per second, so reaching 0.6 takes about 1.5 seconds.
void Loader::Advance() { p += 0.4f * engine::Time::deltaTime; }

void Loader::HoldForAd() {
  // DataLoader finishes only above 0.99, so clamping to exactly 0.99 keeps it looping. Once the
  // flag drops, the next Advance passes the limit.
  if (p > 0.99f && openadloading) p = 0.99f;
}

void Loader::ShowProgress() {
  if (auto* bar = fillbar.Get()) bar->UpdateProgress(p);
  if (auto* text = loadProgress.Get()) text->text = std::to_string(static_cast<int>(p * 100.0f));
}

bool Loader::Check(const LoadResult& result) {
  if (result) return true;
  failure_ = "Could not load the game content \"" + result.resourceName + "\": " + result.message;
  engine::Log::Error(failure_);
  if (auto* panel = errorPanel.Get()) panel->SetActive(true);
  if (auto* text = errorText.Get()) text->text = failure_;
  if (auto* text = loadProgress.Get()) text->node().SetActive(false);
  if (auto* bar = fillbar.Get()) bar->node().SetActive(false);
  return false;
}

engine::Sequence Loader::DataLoader() {
  co_await engine::NextFrame();
  while (p < 0.6f) {
    Advance();
    ShowProgress();
    co_await engine::NextFrame();
  }
  // The first step that finds the bar at 0.6 reads the lists.
  if (!Check(GameData::LoadCategoryList()) || !Check(TriviaReader::LoadList())) co_return;
  // A long frame can carry the bar from below 0.6 past 0.75; the banks are then read in the same
  // step as the lists.
  if (p < 0.75f) {
    Advance();
    ShowProgress();
    co_await engine::NextFrame();
    while (p < 0.75f) {
      Advance();
      ShowProgress();
      co_await engine::NextFrame();
    }
  }
  // The first step that finds it at 0.75 reads the banks.
  if (!Check(GameData::LoadCategoryDic())) co_return;
  Advance();
  HoldForAd();
  ShowProgress();
  while (true) {
    co_await engine::NextFrame();
    if (!openadloading && p > 0.99f) {
      p = 1.0f;
      if (auto* text = loadProgress.Get()) text->text = "100";
      if (OpenAdManager::single) OpenAdManager::single->ShowAd();
      // The handle stays null until SceneLoader is past its end-of-frame wait.
      if (async) async->allowSceneActivation = true;
      co_return;
    }
    Advance();
    HoldForAd();
    ShowProgress();
  }
}

}  // namespace game
