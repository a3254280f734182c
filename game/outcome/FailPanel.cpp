/*
 * Offers a way on after a failed question and carries out what the player picks. On enabling, the
 * panel hands itself to the live level to show the choices. A heart or energy continue takes its
 * payment, calls ReadQuestion on the level and closes the dialog; giving up closes it, resets the
 * level and switches on the retry row. The isclicked flag, cleared at each showing, keeps a second
 * continue out. The builder half lays out the dialog and its three offers, and puts the row beside
 * the dialog on the canvas.
 */
#include "game/outcome/FailPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/experiments/TestObj_FailPanel.h"
#include "game/experiments/TestObj_FailText.h"
#include "game/i18n/LanguageService.h"
#include "game/outcome/CoinPanel.h"
#include "game/outcome/EnergyPanel.h"
#include "game/outcome/FailButton.h"
#include "game/outcome/HeartShape.h"
#include "game/outcome/RelifePanel.h"
#include "game/play/CoinPayment.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/GameControl.h"
#include "game/categories/CategoryGuide.h"
#include "game/play/classic/HintObject.h"
#include "game/play/classic/LevelPieces.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/DialogLook.h"
#include "game/shell/LevelClocks.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ShoppingPanel.h"

namespace game {
namespace {

void PlayClick() { AudioManager::Play(&AudioManager::click); }

void SetActive(engine::Node* node, bool active) {
  if (node) node->SetActive(active);
}

void EnergyToNormal() {
  if (EnergyPanel::single) EnergyPanel::single->SetNormalSorting();
}

void CountersToNormal() {
  EnergyToNormal();
  if (RelifePanel::single) RelifePanel::single->SetNormalSorting();
}

/// One heart fewer; a continue never leaves the count below zero.
void TakeHeart() {
  if (GameCommon* state = GameCommon::single) state->SetRelifeCount(std::max(state->relife() - 1, 0));
}

}  // namespace

void FailPanel::OnEnable() {
  if (LevelControl* level = LiveLevel()) level->ShowFailureChoices(*this);
  isclicked = false;
}

// One of the two groups ends up visible. With 1 heart left the free continue shows and the heart
// counter is lifted; with 0 it is the energy continue and the energy counter. CountersToNormal
// later lowers both, whichever was up.
void FailPanel::ShowHeartOrEnergyContinue() {
  SetActive(NewContinue, false);
  const bool heartLeft = RelifePanel::relife() > 0;
  SetActive(ContinueGroup, heartLeft);
  SetActive(CoinGroup, !heartLeft);
  if (heartLeft) {
    if (RelifePanel::single) RelifePanel::single->SetHighSorting();
  } else if (EnergyPanel::single) {
    EnergyPanel::single->SetHighSorting();
  }
}

// The button's look is settled here, at the moment the offer is shown. Whether an ad is loaded can
// change afterwards, so WatchADToContinue asks again on the click.
void FailPanel::ShowVideoContinue() {
  SetActive(ContinueGroup, false);
  SetActive(CoinGroup, false);
  SetActive(NewContinue, true);
  if (videoButton) {
    if (AdManager::rewardedAdIsLoaded()) {
      videoButton->SetNormal();
    } else {
      videoButton->SetGrey();
    }
  }
}

// Shows half the rest time, rounded down and padded to three places: 45 gives 22 with one space
// after the X, 240 gives X120, and 1 gives 0. Half of a 32-bit int needs at most 11 characters, so
// the buffer holds it.
std::string FailPanel::FormatRestTime(int resttime) {
  char number[16];
  std::snprintf(number, sizeof number, "%3d", resttime / 2);
  return std::string("X") + number;
}

void FailPanel::SetRestTime(int resttime) {
  engine::Log::Debug("Rest " + std::to_string(resttime));
  if (restTimeText) restTimeText->text = FormatRestTime(resttime);
}

void FailPanel::SetButtons(engine::Button& freeContinue, engine::Button& energyContinue, engine::Button& videoContinue,
                           engine::Button& giveUp) {
  clicks_.clear();
  clicks_.push_back(freeContinue.onClick.Subscribe([this] { Relife(); }));
  clicks_.push_back(energyContinue.onClick.Subscribe([this] { RelifeByEnergy(); }));
  clicks_.push_back(videoContinue.onClick.Subscribe([this] { WatchADToContinue(); }));
  clicks_.push_back(giveUp.onClick.Subscribe([this] {
    if (LevelControl* level = LiveLevel()) level->GiveUpLevel(*this);
  }));
}

// Does not test that a heart is left, since TakeHeart stops at 0. Setting isclicked near the end
// still covers every path that took a heart, as nothing in between returns early.
void FailPanel::Relife() {
  if (isclicked) return;
  PlayClick();
  TakeHeart();
  GameControl* level = GameControl::single;
  if (level) level->ReadQuestion();
  if (CoinPanel::single) CoinPanel::single->SetHideSorting();
  Close();
  CountersToNormal();
  isclicked = true;
  // The last argument tells the two continues apart: 1 for a heart, 0 for energy.
  if (level) AnalyticsMsg::Report_Continue(level->category, level->answer_count, "1");
}

void FailPanel::RelifeByEnergy() {
  if (isclicked) return;
  PanelManager* manager = PanelManager::single;
  // Too little energy leads to the shop, with its energy page selected before it opens. The dialog
  // stays open and isclicked stays false, so the player can buy energy and press again.
  if (GameCommon::energy() < kEnergyPrice) {
    if (manager) {
      ShoppingPanel::Select(ShopPage::Energy);
      manager->SetSubPanel(PanelCatalogue::Find(PanelId::shopPanel));
      manager->OpenSubPanel();
    }
    return;
  }
  EnergyToNormal();
  PayEnergy(kEnergyPrice);
  GameControl* level = GameControl::single;
  if (level) level->ReadQuestion();
  Close();
  CountersToNormal();
  isclicked = true;
  if (level) AnalyticsMsg::Report_Continue(level->category, level->answer_count, "0");
  PlayClick();
}

// Continues nothing by itself: it passes the reward type to AdManager and returns with the dialog
// open and isclicked still false. With no ad loaded, a toast says so and the button can be pressed
// again.
void FailPanel::WatchADToContinue() {
  if (isclicked) return;
  if (AdManager::rewardedAdIsLoaded()) {
    AdManager::UserChoseToWatchAd(kVideoRewardType);
    return;
  }
  if (!hintObject) return;
  hintObject->SetText(LanguageService::GetStringByKey("ADNOTLAOD", "No video right now. Try again later!"));
  hintObject->Show(kToastTime);
}

// The alternate play's counterpart to Relife: it also continues the level's time, and lowers just
// the heart counter.
void FailPanel::Relife_New() {
  if (isclicked) return;
  PlayClick();
  TakeHeart();
  if (NewGameControl* level = NewGameControl::single) {
    level->ReadQuestion();
    level->SetTimeContinue();
  }
  Close();
  isclicked = true;
  if (RelifePanel::single) RelifePanel::single->SetNormalSorting();
}

void FailPanel::GiveUp() {
  Close();
  CountersToNormal();
  PlayClick();
  GameControl* level = GameControl::single;
  if (level) level->Reset();
  ShowButtons();
  if (level) AnalyticsMsg::Report_GiveUp(level->category, level->answer_count);
}

void FailPanel::GiveUp_New() {
  Close();
  PlayClick();
  NewGameControl* level = NewGameControl::single;
  // Read before Reset, so the number reported is the one the level holds at the failure. In
  // category mode nothing is sent.
  if (level && !level->isCategoryMode) AnalyticsMsg::Report_LevelFail(level->level);
  if (level) level->Reset();
  ShowButtons();
  if (CategoryGuide::single) CategoryGuide::single->OnFailGuide();
}

void FailPanel::Close() {
  if (PanelManager::single) PanelManager::single->CloseFailPanel();
}

// Switching the row on runs FailButton::OnEnable, which settles the price and may ask for an
// interstitial. Both ways of giving up call this after the level's Reset.
void FailPanel::ShowButtons() { SetActive(Buttons, true); }

// ---- The builder ----

namespace {

constexpr engine::Vec2 kDialogSize{860.0f, 900.0f};
constexpr engine::Vec2 kOfferButton{700.0f, 160.0f};
// Shared by the three offers and the experiment's ring, so the ring keeps the height of the icons
// when this changes.
constexpr float kOfferIconY = 100.0f;
constexpr float kOfferButtonY = -50.0f;
constexpr float kHeartWidth = 120.0f;

std::string Text(const char* key, const char* english) { return LanguageService::GetStringByKey(key, english); }

// Each offer's group has the dialog's full size, so the offers use the same offsets and overlap;
// the two Show methods keep one of them visible.
engine::Node& AddGroup(engine::Node& parent, const char* name) {
  engine::Node& group = parent.AddChild(name);
  group.rect().sizeDelta = kDialogSize;
  return group;
}

/// A play sign on a disc: a turned square whose left half a disc-coloured strip covers.
void AddPlaySign(engine::Node& parent, engine::Vec2 pos, float size, const DialogLook& look) {
  engine::Node& badge = AddImage(parent, "VideoIcon", "ui/circle", pos, {size, size}, look.ribbon, true).node();
  const float r = size / 2.0f;
  const float side = 0.55f * r;
  // Turned by 45 degrees, the square reaches half its diagonal to each side of its centre. For
  // size 130, r is 65, side is 35.75 and half is about 25.3.
  const float half = side / std::sqrt(2.0f);
  // The visible triangle has its upright edge at baseX and its tip at baseX + half. Its centroid
  // lies a third of the way along, so a baseX of about −8.4 centres it on the disc, with the tip
  // near 16.9.
  const float baseX = -half / 3.0f;
  AddImage(badge, "Play", "", {baseX, 0.0f}, {side, side}, look.card, true).node().rect().localRotation = 45.0f;
  // Covers x from about −34.2 to −7.9, half a unit past the hidden half on either side and one
  // unit above and below, so no edge shows. Added after the square in order to lie over it.
  AddImage(badge, "Cover", "", {baseX - half / 2.0f, 0.0f}, {half + 1.0f, 2.0f * half + 2.0f}, look.ribbon, true);
}

/// The price on a button's right end (currency icon and number); the label moves left to make room.
engine::Node& AddPriceChip(engine::Node& button, const char* name, const char* sprite, int price,
                           const DialogLook& look) {
  // On the 720-wide retry button this is 360: the label becomes 530 wide around −75, and the
  // chip's centre lands at 250.
  const float halfWidth = button.rect().sizeDelta.x / 2.0f;
  // Worked out from the button's width and not from the label's present place, so a second chip on
  // the same button does not shift the label further.
  if (engine::Node* label = button.Find("Label")) {
    label->rect().anchoredPosition.x = -75.0f;
    label->rect().sizeDelta.x = 2.0f * halfWidth - 190.0f;
  }
  engine::Node& chip = button.AddChild(name);
  chip.rect().anchoredPosition = {halfWidth - 110.0f, 0.0f};
  chip.rect().sizeDelta = {170.0f, 100.0f};
  AddImage(chip, "Icon", sprite, {-45.0f, 0.0f}, {76.0f, 76.0f}, engine::Color::White(), true);
  engine::Text& number =
      AddText(chip, "Number", std::to_string(price), {40.0f, 0.0f}, {90.0f, 90.0f}, 56, look.primaryText);
  number.wrap = false;
  return chip;
}

void AddReward(engine::Node& dialog, FailPanel& panel, const DialogLook& look) {
  AddText(dialog, "RewardText", Text("fail_reward_text", "Fame still to win"), {0.0f, 310.0f}, {740.0f, 70.0f},
                44, look.text);
  AddImage(dialog, "FameIcon", "counters/fame_0", {-120.0f, 225.0f}, {104.0f, 104.0f}, engine::Color::White(), true);
  engine::Text& rest = AddText(dialog, "RestTime", FailPanel::FormatRestTime(0), {60.0f, 225.0f},
                                     {240.0f, 100.0f}, 72, look.text);
  rest.wrap = false;
  rest.alignment = engine::TextAnchor::MiddleLeft;
  panel.restTimeText = &rest;
}

engine::Button& AddHeartOffer(engine::Node& dialog, FailPanel& panel, const DialogLook& look) {
  engine::Node& group = AddGroup(dialog, "ContinueGroup");
  AddHeartShape(group, "Heart", {0.0f, kOfferIconY}, kHeartWidth, kRedHeart);
  panel.ContinueGroup = &group;
  return AddDialogButton(group, "Continue", Text("fail_continue_free", "Continue for free"), {0.0f, kOfferButtonY},
                         kOfferButton, ButtonKind::Primary, look);
}

engine::Button& AddEnergyOffer(engine::Node& dialog, FailPanel& panel, const DialogLook& look) {
  engine::Node& group = AddGroup(dialog, "CoinGroup");
  AddHeartShape(group, "Heart", {-210.0f, kOfferIconY}, 90.0f, kGreyHeart);
  engine::Text& note = AddText(group, "NoHeart", Text("fail_no_heart", "No hearts left"), {60.0f, kOfferIconY},
                                     {420.0f, 90.0f}, 44, look.text);
  note.alignment = engine::TextAnchor::MiddleLeft;
  panel.CoinGroup = &group;
  engine::Button& button = AddDialogButton(group, "Continue", Text("fail_continue", "Continue"), {0.0f, kOfferButtonY},
                                           kOfferButton, ButtonKind::Primary, look);
  // The chip shows the same constant that RelifeByEnergy tests and charges, so the label and the
  // cost change together.
  AddPriceChip(button.node(), "Price", "counters/energy", FailPanel::kEnergyPrice, look);
  return button;
}

engine::Button& AddVideoOffer(engine::Node& dialog, FailPanel& panel, const DialogLook& look) {
  engine::Node& group = AddGroup(dialog, "NewContinue");
  AddPlaySign(group, {0.0f, kOfferIconY}, 130.0f, look);
  engine::Button& button = AddDialogButton(group, "Continue", Text("fail_continue_video", "Watch to continue"),
                                           {0.0f, kOfferButtonY}, kOfferButton, ButtonKind::Primary, look);
  panel.videoButton = &AddGreyLook(button, engine::Color::Hex(0x9a96a8));
  panel.NewContinue = &group;
  return button;
}

engine::Button& AddGiveUp(engine::Node& dialog, const DialogLook& look) {
  engine::Button& button = AddDialogButton(dialog, "GiveUp", Text("giveup_text1", "Give up"), {0.0f, -230.0f},
                                           {520.0f, 140.0f}, ButtonKind::Secondary, look);
  if (engine::Node* label = button.node().Find("Label")) label->AddComponent<TestObj_FailText>();
  return button;
}

/// The retry pulse: out to the full swing and back within each loop.
engine::AnimationCurve PulseCurve() { return engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}); }

// The row is a child of the canvas rather than of the dialog, so it can show once the dialog is
// closed. A free retry gets no price chips, which makes FailButton::SetPrice leave early.
void AddFailRow(engine::Node& canvas, FailPanel& panel, const DialogLook& look, bool freeRetry) {
  engine::Node& row = canvas.AddChild("FailButtons");
  row.rect().anchoredPosition = {0.0f, -460.0f};
  row.rect().sizeDelta = {1080.0f, 520.0f};
  row.AddComponent<engine::CanvasGroup>();
  engine::Button& retry = AddDialogButton(row, "Retry", Text("fail_retry", "Try again"), {0.0f, 90.0f},
                                          {720.0f, 170.0f}, ButtonKind::Primary, look);
  auto& buttons = row.AddComponent<FailButton>();
  buttons.ease = PulseCurve();
  if (!freeRetry) {
    buttons.retry20 = &AddPriceChip(retry.node(), "Retry20", "counters/coin_0", FailButton::kPrice, look);
    buttons.retry15 = &AddPriceChip(retry.node(), "Retry15", "counters/coin_0", FailButton::kCheapPrice, look);
    // Both chips occupy the same spot, so one has to be hidden; SetPrice chooses between them when
    // the row shows.
    buttons.retry15->SetActive(false);
  }
  engine::Button& home = AddDialogButton(row, "Home", Text("pause_home", "Home"), {0.0f, -120.0f}, {520.0f, 140.0f},
                                         ButtonKind::Secondary, look);
  buttons.SetButtons(retry, home);
  // Stays off until ShowButtons, when the retry node and the curve that the pulse needs are
  // already linked.
  row.SetActive(false);
  panel.Buttons = &row;
  panel.failButton = &buttons;
}

}  // namespace

FailPanel& AddFailPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Scene* scene = canvas.scene();
  // The kind of retry follows from the scene: a NewGameControl makes it free. It has to be in the
  // scene before this runs, or the retry is built with prices.
  const bool alternate = scene && scene->root().GetComponentInChildren<NewGameControl>(true);

  engine::Node& dialog = AddDialog(canvas, "FailPanel", kDialogSize, Text("fail_title", "Oops!"), look);
  // The Panel first: the dialog's Awake looks for it. The back key leaves it open: closed without a
  // choice, the level would have neither a question nor the retry row.
  dialog.AddComponent<Panel>().easytoClose = false;
  auto& panel = dialog.AddComponent<FailPanel>();
  AddFailRow(canvas, panel, look, alternate);
  // The row draws under the dialog, so the mask of any panel opened over it covers it too.
  panel.Buttons->SetSiblingIndex(dialog.siblingIndex());

  AddReward(dialog, panel, look);
  engine::Button& freeContinue = AddHeartOffer(dialog, panel, look);
  engine::Button& energyContinue = AddEnergyOffer(dialog, panel, look);
  engine::Button& videoContinue = AddVideoOffer(dialog, panel, look);
  engine::Button& giveUp = AddGiveUp(dialog, look);
  panel.SetButtons(freeContinue, energyContinue, videoContinue, giveUp);

  // Shown only to the UI experiment's groups: a ring that singles out the continue offer.
  engine::Node& ring = dialog.AddChild("TestObj_FailPanel");
  ring.rect().anchoredPosition = {0.0f, kOfferIconY};
  ring.rect().sizeDelta = {170.0f, 170.0f};
  auto& ringImage = ring.AddComponent<engine::Image>();
  ringImage.sprite = "ui/ring";
  ringImage.color = look.primary;
  // The ring lies over the offer and must not catch pointer events.
  ringImage.raycastTarget = false;
  ring.SetActive(false);
  dialog.AddComponent<TestObj_FailPanel>().target = &ring;

  engine::Node& toastArea = dialog.AddChild("Toast");
  // Keeps the toast clear of the give-up button: its area spans −445 to −325, and the button ends
  // at −300.
  toastArea.rect().anchoredPosition = {0.0f, -385.0f};
  toastArea.rect().sizeDelta = {760.0f, 120.0f};
  panel.hintObject = &BuildHintObject(toastArea);
  return panel;
}

}  // namespace game
