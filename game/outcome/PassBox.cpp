/*
 * Turns a tap into a request to SuccessPanel, which checks whether a box is already open, draws
 * the multiplier and calls back SetTimeText and BoxAnim on the chosen box. BoxAnim schedules
 * ResetBoxAnim, which restores the closed look and then hides the box. The fades for showing and
 * hiding are static because PassBoxGroup uses them too.
 */
#include "game/outcome/PassBox.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/outcome/PassBoxGroup.h"
#include "game/outcome/SuccessPanel.h"
#include "game/state/GameCommon.h"

namespace game {

void PassBox::Awake() {
  if (button) click_ = button->onClick.Subscribe([this] { oneOfThree ? OnClickOneOfThree() : OnClickSingle(); });
  // BoxAnim fades the shadow to alpha 0, so its starting colour is kept here for ResetBoxAnim to
  // restore.
  if (shadow) shadowColor_ = shadow->color;
}

void PassBox::SetTimeText(int n) {
  if (!timesText) return;
  timesText->text = "X" + std::to_string(n);
  timesText->color = engine::Color::White();
}

void PassBox::OnClickSingle() {
  if (SuccessPanel::single) SuccessPanel::single->OnClick();
}

void PassBox::OnClickOneOfThree() {
  if (SuccessPanel::single) SuccessPanel::single->OpenBox(*this);
}

bool PassBox::ShowsTapHint() { return GameCommon::level() == 2; }

void PassBox::FadeIn(engine::CanvasGroup* group, engine::Text* tapExp) {
  if (tapExp) tapExp->node().SetActive(ShowsTapHint());
  if (!group) return;
  group->node().SetActive(true);
  group->alpha = 0.0f;
  engine::Tweens::Fade(*group, 1.0f, 0.25f).Delay(0.1f);
}

void PassBox::HideGroup(engine::CanvasGroup* group) {
  if (!group) return;
  group->alpha = 0.0f;
  group->node().SetActive(false);
}

void PassBox::Show() { FadeIn(canvasGroup, tapExp); }

// The steps overlap: the lid rises over 0.65 s while its closed picture fades from 0.1 to 0.45 s
// and the open one appears from 0.3 to 0.65 s; the card grows from 0.25 to 0.55 s.
void PassBox::BoxAnim() {
  using engine::Ease;
  using engine::Tweens;
  if (hat) Tweens::MoveY(*hat, kHatOpenY, 0.65f);
  if (shadow) Tweens::Fade(*shadow, 0.0f, 0.1f);
  if (hat1) Tweens::Fade(*hat1, 0.0f, 0.35f).Delay(0.1f).Ease(Ease::InQuad);
  if (hat2) Tweens::Fade(*hat2, 1.0f, 0.35f).Delay(0.3f).Ease(Ease::OutQuad);
  if (card) Tweens::Scale(*card, 1.0f, 0.3f).Delay(0.25f);
  if (hikari) {
    Tweens::Fade(*hikari, 1.0f, 0.45f).Delay(0.2f);
    // The rays have four-fold symmetry, so each quarter turn restarting looks like one endless spin.
    spin_.Kill();
    hikari->node().rect().localRotation = 0.0f;
    spin_ = Tweens::Rotate(hikari->node(), -90.0f, 0.6f).Ease(Ease::Linear).Loops(-1);
  }
  Invoke("ResetBoxAnim", kResetDelay, [this] { ResetBoxAnim(); });
}

void PassBox::ResetBoxAnim() {
  if (hat) hat->rect().anchoredPosition = kHatClosed;
  if (hat1) hat1->alpha = 1.0f;
  if (hat2) hat2->alpha = 0.0f;
  if (shadow) shadow->color = shadowColor_;
  // BoxAnim scales the card up from its current size, so it must be back at zero for the next
  // opening to pop.
  if (card) {
    card->rect().localScale = {0.0f, 0.0f};
    card->rect().anchoredPosition = kCardPlace;
  }
  // The spin loops without end and stops only when killed.
  spin_.Kill();
  if (hikari) {
    hikari->color.a = 0.0f;
    hikari->node().rect().localRotation = 0.0f;
  }
  Hide();
}

void PassBox::Hide() {
  SuccessPanel* panel = SuccessPanel::single;
  if (panel && panel->threeBoxes && panel->boxGroup) {
    panel->boxGroup->Hide();
    return;
  }
  HideGroup(canvasGroup);
}

}  // namespace game
