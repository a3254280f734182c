/*
 * Drives a toast that appears at full opacity, waits, fades out and then deactivates its own node.
 * Show stores the wait and ShowAgain replays it, so a repeat call restarts the same delay.
 */
#include "game/play/classic/HintObject.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {
namespace {
constexpr float kFade = 0.5f;
}

void HintObject::Awake() {
  SceneSingle::Awake();
  node().SetActive(false);
}

void HintObject::SetText(const std::string& text) {
  if (hintText) hintText->text = text;
}

void HintObject::Show(float dt) {
  delay_ = dt;
  if (!node().activeSelf()) node().SetActive(true);
  ShowAgain();
}

void HintObject::ShowAgain() {
  // The old fade must die first, or its completion would hide the node during the new wait.
  tween.Kill();
  if (!groupCanvas) return;
  groupCanvas->alpha = 1.0f;
  tween = engine::Tweens::Fade(*groupCanvas, 0.0f, kFade).Delay(delay_).OnComplete([this] { node().SetActive(false); });
}

}  // namespace game
