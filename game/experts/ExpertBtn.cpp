/*
 * Builds the experts button: a tap asks CutAnim for the experts scene, and an arrow signals a
 * possible upgrade. Check decides whether the arrow's node is active, while ArrowLoop animates it
 * regardless. OnEnable starts both afresh, so the upgrade state is read again each time the button
 * is enabled.
 */
#include "game/experts/ExpertBtn.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/experts/ExpertManager.h"
#include "game/i18n/LanguageService.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/CutAnim.h"
#include "game/shell/DialogLook.h"

namespace game {
namespace {

constexpr engine::Vec2 kArrowFrom{150.0f, 35.0f};
constexpr engine::Vec2 kArrowTo{150.0f, 55.0f};

}  // namespace

void ExpertBtn::OnEnable() {
  Check();
  // Stopping the sequence of this name first keeps a re-enabled button from running two loops on
  // one arrow.
  StopSequence("Arrow");
  StartSequence(ArrowLoop(), "Arrow");
}

void ExpertBtn::Check() {
  if (arrow) arrow->node().SetActive(ExpertManager::isHasUpgrade());
}

engine::Sequence ExpertBtn::ArrowLoop() {
  auto* group = arrow ? arrow->node().GetComponent<engine::CanvasGroup>() : nullptr;
  while (group) {
    engine::Node& node = arrow->node();
    group->alpha = 0.0f;
    node.rect().anchoredPosition = kArrowFrom;
    // One cycle: fade in and rise during the first 0.8 s, stay visible until 2.3 s, then fade out
    // for 0.35 s. 2.3 + 0.35 = 2.65 s is kCycle, so the loop restarts just as the arrow is gone;
    // change these times together.
    engine::Tweens::Fade(*group, 1.0f, 0.8f);
    engine::Tweens::Move(node, kArrowTo, 0.8f).Ease(engine::Ease::OutQuad);
    engine::Tweens::Fade(*group, 0.0f, 0.35f).Delay(2.3f);
    co_await engine::Wait(kCycle);
  }
}

void ExpertBtn::OnClick() {
  AudioManager::Play(&AudioManager::click);
  if (CutAnim::single) CutAnim::single->LoadScene_Expert();
}

void ExpertBtn::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

ExpertBtn& AddExpertBtn(engine::Node& canvas, engine::Vec2 pos, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Image& face = AddImage(canvas, "ExpertBtn", "ui/circle", pos, {150.0f, 150.0f}, look.card);
  face.raycastTarget = true;
  AddImage(face.node(), "Icon", ExpertManager::GetExpertIcon("Wizard"), {0.0f, 10.0f}, {110.0f, 110.0f},
           engine::Color::White(), true);
  engine::Text& label = AddText(face.node(), "Label", LanguageService::GetStringByKey("experts_title", "Experts"),
                                {0.0f, -62.0f}, {190.0f, 50.0f}, 34, engine::Color::White());
  label.outlines[0] = {true, look.text, {2.0f, -2.0f}};
  // An upward arrow from plain shapes: the stem, and a turned square whose upper half is the tip.
  constexpr engine::Color kGreen = engine::Color::Hex(0x3ddc84);
  engine::Image& arrow = AddImage(face.node(), "Arrow", "", kArrowFrom, {18.0f, 34.0f}, kGreen);
  AddImage(arrow.node(), "Tip", "", {0.0f, 16.0f}, {36.0f, 36.0f}, kGreen).node().rect().localRotation = 45.0f;
  // ArrowLoop looks for this group and ends at once without it; alpha 0 keeps the arrow unseen
  // until the loop fades it in.
  arrow.node().AddComponent<engine::CanvasGroup>().alpha = 0.0f;
  face.node().AddComponent<ButtonAnim>();
  auto& button = face.node().AddComponent<ExpertBtn>();
  button.arrow = &arrow;
  button.SetButton(face.node().AddComponent<engine::Button>());
  return button;
}

}  // namespace game
