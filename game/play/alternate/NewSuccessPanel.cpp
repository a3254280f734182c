/*
 * Runs the level-passed panel from preparation to leaving. Init clears the video flag and puts the
 * bar at its starting step, SetPassReward pays the fame, and Open shows the panel and starts the
 * box. The buttons stay hidden until the box calls back into ShowButton, and the ranking strip
 * waits for it in the same way. Both ways out, Close and BackHome, take the promotion strip down
 * first.
 */
#include "game/play/alternate/NewSuccessPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/categories/CategoryGuide.h"
#include "game/i18n/PlaceholderText.h"
#include "game/outcome/Theme_FameAnim.h"
#include "game/play/CoinPayment.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/alternate/NewPassBox.h"
#include "game/play/alternate/Salute.h"
#include "game/play/classic/NextBtn.h"
#include "game/profile/PlayerLevelManager.h"
#include "game/promo/PushManager.h"
#include "game/profile/RankingPanel.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/CutAnim.h"
#include "game/state/GameCommon.h"

namespace game {

void NewSuccessPanel::Awake() {
  SceneSingle::Awake();
  node().rect().localScale = {1.0f, 1.0f};
  node().rect().anchoredPosition = {0.0f, 0.0f};
  if (ADButton) adClick_ = ADButton->onClick.Subscribe([this] { WatchAds_WithCoin20(); });
  if (ContinueBtn) {
    // Handed to the button so that its own code can close this panel on the way to the next level.
    ContinueBtn->closePanel = [this] { Close(); };
    if (auto* button = ContinueBtn->GetComponent<engine::Button>()) {
      nextClick_ = button->onClick.Subscribe([this] { ContinueBtn->NewNext(); });
    }
  }
  if (HomeButton) homeClick_ = HomeButton->onClick.Subscribe([this] { BackHome(); });
  SetButtonsShown(false, false);
  if (smallBox) smallBox->node().SetActive(true);
  node().SetActive(false);
}

bool NewSuccessPanel::isShowing() const { return node().activeSelf(); }

void NewSuccessPanel::Init() {
  engine::Log::Debug(">>> 通关面板初始化 <<<");
  haswatchCoin = false;
  if (smallBox) smallBox->InitBoxProgress();
}

void NewSuccessPanel::SetPassReward(int restTime) {
  engine::Log::Debug(">>> 设置通关奖励 <<<");
  // Whole-number division: 45 seconds left pay 22 fame, and a single second pays 0.
  rewardFame = restTime / 2;
  AddReward();
}

void NewSuccessPanel::AddReward() {
  if (fameText) fameText->text = FormatText("+{0}", {std::to_string(rewardFame)});
  GainFame(rewardFame, fameimg ? fameimg->node().WorldPosition() : node().WorldPosition());
  SetFameIcon();
}

void NewSuccessPanel::ShowRankPanel() {
  if (rankingPanel) rankingPanel->InitRankPanel();
}

void NewSuccessPanel::SetFameIcon() {
  if (!fameimg) return;
  // Without a picture for this player level the icon keeps the sprite it has.
  if (const std::string* badge = Theme_FameAnim::PictureFor(levelicon, PlayerLevelManager::level()))
    fameimg->sprite = *badge;
}

void NewSuccessPanel::Open() {
  SetFameIcon();
  node().SetActive(true);  // first: the box's flow runs as a sequence of the shown panel
  if (smallBox) smallBox->SetBoxProgress();
  AudioManager::Play(&AudioManager::tongguan);
  if (salute) salute->Play();
  // The level the player has just passed: the strip shows after each of the first ten, then every third.
  const int passed = NewGameControl::single ? NewGameControl::single->level : GameCommon::level();
  // Past level 10 the remainder must be 1: 13, 16 and 19 show the strip, 11 and 12 do not.
  if (passed <= 10 || passed % 3 == 1) push();
}

void NewSuccessPanel::push() {
  if (!AdManager::AdsRemoved()) PushManager::Instance().Push();
}

void NewSuccessPanel::pull() { PushManager::Instance().Pull(); }

void NewSuccessPanel::SetButtonsShown(bool ad, bool next) {
  if (ADButton) ADButton->node().SetActive(ad);
  if (ContinueBtn) ContinueBtn->node().SetActive(next);
}

void NewSuccessPanel::ShowButton() {
  engine::Log::Debug("showbutton");
  if (CategoryGuide::single) CategoryGuide::single->OnSuccessGuide();
  if (ContinueBtn) ContinueBtn->SetLevelText();
  // The flag is cleared by Init, not by Open, so Init has to run for each passed level or the
  // video stays withheld.
  if (AdManager::rewardedAdIsLoaded() && !haswatchCoin) {
    engine::Log::Debug("1");
    if (ADButtonColor) ADButtonColor->SetNormal();
    SetButtonsShown(true, true);
    // ShowButton runs twice when the box has paid out, once from AfterGetReward and again when the
    // drained bar settles. The old pulse is stopped and the scale put back to 1 so that two
    // endless tweens never drive the same button and the pulse starts from normal size.
    adtween.Kill();
    if (ADButton) {
      ADButton->node().rect().localScale = {1.0f, 1.0f};
      adtween = engine::Tweens::Scale(ADButton->node(), 1.05f, 1.2f).Ease(ease).Loops(-1, engine::LoopType::Yoyo);
    }
    return;
  }
  SetButtonsShown(false, true);
  engine::Log::Debug("2");
}

void NewSuccessPanel::WatchAds_WithCoin20() {
  // Checked again at the click, because the video may no longer be loaded and a greyed button can
  // still be tapped.
  if (haswatchCoin || !AdManager::rewardedAdIsLoaded()) return;
  // The pulse has to stop before the scale is reset, or its next step would overwrite the value.
  adtween.Kill();
  if (ADButton) ADButton->node().rect().localScale = {1.0f, 1.0f};
  if (AudioManager::single) AudioManager::single->PlayClick();
  AdManager::UserChoseToWatchAd(kVideoRewardType);
  AnalyticsMsg::Report_RewardAd("levelpass2");
  haswatchCoin = true;
  if (ADButtonColor) ADButtonColor->SetGrey();
}

void NewSuccessPanel::Close() {
  pull();
  node().SetActive(false);
  adtween.Kill();
  // Hidden again here so that the next opening starts without buttons until its box has settled.
  SetButtonsShown(false, false);
  engine::Log::Debug("停止");
  if (salute) salute->Stop();
}

void NewSuccessPanel::BackHome() {
  pull();
  if (AudioManager::single) AudioManager::single->PlayClick();
  if (CutAnim::single) CutAnim::single->LoadScene_NewStart();
}

}  // namespace game
