/*
 * Shows a tip while its mark is pressed; the pointer handlers only flip `state`, and Update does
 * the fading.
 */
#include "game/play/classic/QuestionMark.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void QuestionMark::OnPointerDown(const engine::PointerEventData&) { state = true; }

void QuestionMark::OnPointerUp(const engine::PointerEventData&) { state = false; }

void QuestionMark::Update() {
  if (!tips) return;
  auto* group = tips->GetComponent<engine::CanvasGroup>();
  if (!group) group = &tips->AddComponent<engine::CanvasGroup>();
  if (state) {
    t = dt;
    group->alpha = 1.0f;
    return;
  }
  if (t < 0.0f) {
    group->alpha = 0.0f;
    return;
  }
  t -= engine::Time::deltaTime;
  // With dt 1 and 0.5 s left, alpha is 0.5 cubed, 0.125. A dt of zero or less gives 0 instead of a
  // division.
  const float left = t < 0.0f || dt <= 0.0f ? 0.0f : t / dt;
  group->alpha = left * left * left;
}

}  // namespace game
