/*
 * Keeps the dialogs as a stack of at most two panels, with one mask behind them. Opens and closes
 * look up the Panel in the catalogue, and its traits decide whether it stacks, whether the mask
 * fades and how the panel underneath returns. The whole flow hangs on activePanel and subPanel:
 * the mask, the clock and the back key read them, so the order in which they are set and cleared
 * matters. The back key goes to the top panel first and otherwise to an action chosen by scene
 * name.
 */
#include "game/shell/PanelManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/FailTextAnim.h"
#include "game/play/classic/GameControl.h"
#include "game/scenes/SceneNames.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutAnim.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

bool IsOneOf(const std::string& name, const char* a, const char* b) { return name == a || name == b; }

bool IsStartScene(const std::string& name) {
  return IsOneOf(name, scenes::kStart, scenes::kStart2) || IsOneOf(name, scenes::kNewStart, scenes::kNewStart2);
}

void PlayClick() { AudioManager::Play(&AudioManager::click); }

void LoadLastScene() {
  if (CutAnim::single) CutAnim::single->LoadLastScene();
}

// Sibling moves: only nodes under one parent share a drawing order that a move can change.
bool Siblings(const engine::Node& a, const engine::Node& b) { return a.parent() && a.parent() == b.parent(); }

void PlaceDirectlyAfter(engine::Node& node, const engine::Node& anchor) {
  if (!Siblings(node, anchor) || &node == &anchor) return;
  const int at = anchor.siblingIndex();
  // The index is the place the node ends up in. With the anchor at 4, a node coming from 1 pulls
  // the anchor down to 3 and lands at 4; a node coming from 6 lands at 5.
  node.SetSiblingIndex(node.siblingIndex() < at ? at : at + 1);
}

void PlaceDirectlyBefore(engine::Node& node, const engine::Node& anchor) {
  if (!Siblings(node, anchor) || &node == &anchor) return;
  const int at = anchor.siblingIndex();
  // The mirror case: with the anchor at 4, a node from 1 goes to 3, and a node from 6 takes 4 and
  // pushes the anchor to 5.
  node.SetSiblingIndex(node.siblingIndex() < at ? at - 1 : at);
}

}  // namespace

// Read after every Update, so that whatever covers the screen (a full-screen ad) can take the back key
// for itself first (Input::UseBackKey).
void PanelManager::LateUpdate() {
  if (engine::Input::backKeyDown()) Back();
}

void PanelManager::OnApplicationPause(bool paused) {
  if (paused) ReportFameAndCoin();
}

void PanelManager::ReportFameAndCoin() {
  AnalyticsMsg::Report_Prestige(GameCommon::fame());
  AnalyticsMsg::Report_Coin();
}

// ---- Opening and closing the catalogue's panels ----

void PanelManager::OpenPanel(PanelId id, float dt, Action action) {
  Panel* panel = PanelCatalogue::Find(id);
  if (!panel) return;
  const PanelTraits& traits = PanelCatalogue::Traits(id);
  if (activePanel) {
    // A stacked panel opens over kDuration; `dt` and `action` are not handed on. With two panels
    // already up, the request is dropped.
    if (traits.mayOpenAsSub && !subPanel) OpenPanelAsSub(panel);
    return;
  }
  PutMaskUnder(*panel);
  SetMaskTrue(kMaskAlpha, dt);
  panel->Open(traits.opensAtOnce ? 0.0f : dt, std::move(action));
  activePanel = panel;
  if (traits.clickOnOpen) PlayClick();
}

void PanelManager::ClosePanel(PanelId id, float dt, Action action, bool otherpanel) {
  Panel* panel = PanelCatalogue::Find(id);
  if (!panel) return;
  const PanelTraits& traits = PanelCatalogue::Traits(id);
  // Must come before subPanel is cleared: SetMaskFalse returns early while one is recorded, and
  // that keeps the mask for the panel underneath.
  if (traits.closeFadesMask) SetMaskFalse(dt);
  panel->Close(dt, std::move(action));
  if (!subPanel) {
    activePanel = nullptr;
    return;
  }
  subPanel = nullptr;
  Panel* underneath = activePanel.Get();
  if (!underneath) return;
  if (traits.underneath == Underneath::BackAtOnce) {
    underneath->ShowAtFullSize();
  } else if (!otherpanel) {
    underneath->GrowBack(kGrowBackDelay, kDuration);
  }
}

void PanelManager::CloseActivePanel() {
  // Comes first because ResumeClockOf compares the expert panel with activePanel, which is cleared
  // further down.
  ResumeLevelClock();
  if (Panel* sub = subPanel.Get()) {
    sub->Close(kDuration);
    subPanel = nullptr;
    // The mask is not faded on this path, since a panel is still showing in front of it.
    if (Panel* underneath = activePanel.Get()) underneath->Open(kDuration);
    return;
  }
  Panel* active = activePanel.Get();
  if (!active || !active->easytoClose) return;
  SetMaskFalse(kDuration);
  active->Close(kDuration);
  activePanel = nullptr;
}

// ---- Stacking ----

void PanelManager::SetSubPanel(Panel* panel) {
  subPanel = panel;
  if (panel && activePanel) PlaceDirectlyAfter(panel->node(), activePanel->node());
}

void PanelManager::OpenSubPanel() {
  Panel* sub = subPanel.Get();
  if (!sub) return;
  Panel* active = activePanel.Get();
  if (!active) {
    // Cleared before the panel is promoted, so that its later close takes the single-panel path
    // and SetMaskFalse is not held back.
    subPanel = nullptr;
    PutMaskUnder(*sub);
    SetMaskTrue(kMaskAlpha, kDuration);
    sub->Open(kDuration);
    activePanel = sub;
    return;
  }
  active->Vanish();
  // A duration of zero sets the darker alpha directly. A timed call would restart the mask from
  // clear and let the screen behind flash through.
  SetMaskTrue(kSubMaskAlpha, 0.0f);
  sub->Open(kDuration);
}

void PanelManager::OpenPanelAsSub(Panel* panel) {
  // A panel stacked on itself would vanish and then count as both active and sub-panel.
  if (!panel || panel == activePanel.Get()) return;
  SetSubPanel(panel);
  OpenSubPanel();
}

// ---- The mask ----

void PanelManager::PutMaskUnder(Panel& panel) {
  if (mask) PlaceDirectlyBefore(mask->node(), panel.node());
}

void PanelManager::SetMaskTrue(float alpha, float dt) {
  if (!mask) return;
  // A fade-out left running would end by hiding the mask that is wanted again.
  maskFalse.Kill();
  // A running fade-in is left to finish; starting over would set the mask back to clear.
  if (maskTrue.IsActive()) return;
  mask->node().SetActive(true);
  if (dt <= 0.0f) {
    mask->color = engine::Color{0.0f, 0.0f, 0.0f, alpha};
    return;
  }
  mask->color = engine::Color::Clear();
  maskTrue = engine::Tweens::Fade(*mask, alpha, dt);
}

void PanelManager::SetMaskFalse(float dt) {
  if (!mask || subPanel) return;
  maskTrue.Kill();
  if (maskFalse.IsActive()) return;
  // The callback holds the image pointer and not `this`, so it reads nothing from the manager when
  // the fade ends.
  engine::Image* image = mask;
  auto hide = [image] {
    image->color.a = 0.0f;
    image->node().SetActive(false);
  };
  // A tween on a hidden object stands still, so the fade would never reach its callback; the mask
  // is hidden directly instead.
  if (dt <= 0.0f || !image->node().activeInHierarchy()) {
    hide();
    return;
  }
  maskFalse = engine::Tweens::Fade(*image, 0.0f, dt).OnComplete(hide);
}

// ---- The level clock and the back key ----

void PanelManager::ResumeLevelClock() {
  const std::string scene = engine::SceneManager::ActiveSceneName();
  if (IsOneOf(scene, scenes::kGame, scenes::kGame2)) {
    ResumeClockOf(GameControl::single);
  } else if (IsOneOf(scene, scenes::kNewGame, scenes::kNewGame2)) {
    ResumeClockOf(NewGameControl::single);
  }
}

void PanelManager::ResumeClockOf(LevelControl* level) {
  // An expert panel shown under another panel keeps the clock stopped: it is still being read.
  Panel* expert = PanelCatalogue::Find(PanelId::expertPanel);
  if (expert && expert->node().activeSelf() && expert != activePanel.Get()) return;
  // A level that has not started yet keeps its clock as it is.
  if (level && level->isStart) level->timePause(false);
}

void PanelManager::Back() {
  // While `escape` is set the key is swallowed, even with a panel open.
  if (GameCommon::single && GameCommon::single->escape) return;
  if (activePanel) {
    CloseActivePanel();
    return;
  }
  BackWithNoPanel();
}

// Runs only with activePanel empty, so a panel opened from here becomes the active one and is not
// stacked. In a scene that matches no branch the key does nothing.
void PanelManager::BackWithNoPanel() {
  const std::string scene = engine::SceneManager::ActiveSceneName();
  if (IsOneOf(scene, scenes::kGame, scenes::kGame2)) {
    BackInLevel(GameControl::single);
  } else if (IsOneOf(scene, scenes::kNewGame, scenes::kNewGame2)) {
    BackInLevel(NewGameControl::single);
  } else if (IsStartScene(scene)) {
    PlayClick();
    OpenQuitPanel();
  } else if (IsOneOf(scene, scenes::kExpert, scenes::kExpert2)) {
    LoadLastScene();
    PlayClick();
  } else if (IsOneOf(scene, scenes::kProfile, scenes::kProfile2)) {
    if (pageBack) {
      pageBack();
    } else {
      LoadLastScene();
    }
  }
}

// Without a controller both checks pass and the pause panel is still requested.
void PanelManager::BackInLevel(LevelControl* level) {
  if (level && level->others_isGuide) return;
  const bool failTextRunning = level && level->failText && level->failText->active;
  engine::Log::Debug(std::string("failText.active : ") + (failTextRunning ? "True" : "False"));
  if (!failTextRunning) OpenPausePanel();
}

// The dialogs need `canvas` as their direct parent too: the mask can only be moved among its
// siblings.
PanelManager& AddPanelManager(engine::Node& canvas) {
  engine::Node& maskNode = canvas.AddChild("Mask");
  maskNode.rect().Stretch();
  auto& image = maskNode.AddComponent<engine::Image>();
  image.color = engine::Color::Clear();
  maskNode.SetActive(false);
  auto& manager = canvas.AddChild("PanelManager").AddComponent<PanelManager>();
  manager.mask = &image;
  return manager;
}

}  // namespace game
