#include "game/play/classic/FailTextAnim.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"

namespace game {
namespace {

constexpr engine::Vec2 kStart{0, 325};
constexpr engine::Vec2 kLanding{0, -180};
constexpr float kFadeIn = 0.3f;
constexpr float kDrop = 0.4f;
constexpr float kHold = 0.5f;
constexpr float kOut = 0.3f;
constexpr float kSwell = 1.5f;

}  // namespace

void FailTextAnim::Awake() {
  // The pictures are fetched once here, so the setters need Awake to have run.
  timeout = GameData::GetMultiLanguageSprite("Timeup");
  incorrect = GameData::GetMultiLanguageSprite("incorrect");
}

engine::CanvasGroup& FailTextAnim::Group() {
  // The group is added on first use, so the object works without one.
  auto* group = GetComponent<engine::CanvasGroup>();
  return group ? *group : node().AddComponent<engine::CanvasGroup>();
}

void FailTextAnim::Show(const std::string& sprite, engine::Text* shown, engine::Text* hidden) {
  if (textImg) {
    textImg->sprite = sprite;
    // The two pictures may differ in size, so the image is fitted after each change.
    textImg->SetNativeSize();
  }
  // The texts are swapped when both exist, so one is never hidden without the other to replace it.
  if (shown && hidden) {
    shown->node().SetActive(true);
    hidden->node().SetActive(false);
  }
}

void FailTextAnim::SetTimeUp() { Show(timeout, timeout_text, incorrect_text); }

void FailTextAnim::SetIncorrect() { Show(incorrect, incorrect_text, timeout_text); }

void FailTextAnim::Reset() {
  // A reset in the middle of the animation must not be undone by its remaining tweens.
  engine::Tweens::Kill(node());
  node().rect().anchoredPosition = kStart;
  node().rect().localScale = {1, 1};
  Group().alpha = 0.0f;
  active = false;
}

void FailTextAnim::PlayAnim() {
  Reset();
  active = true;
  StartSequence(DropAndFade(), "Play");
}

// A reset kills the tweens, which ends this flow where it waits.
engine::Sequence FailTextAnim::DropAndFade() {
  engine::CanvasGroup& group = Group();
  engine::Tweens::Fade(group, 1.0f, kFadeIn);
  const engine::Tween drop = engine::Tweens::Move(node(), kLanding, kDrop).Ease(engine::Ease::OutBounce);
  if (co_await drop != engine::TweenEnd::Completed) co_return;

  engine::Tweens::Scale(node(), kSwell, kOut).Ease(engine::Ease::OutQuad).Delay(kHold);
  const engine::Tween out = engine::Tweens::Fade(group, 0.0f, kOut).Ease(engine::Ease::OutQuad).Delay(kHold);
  // The back key waits for the animation: it is over once the text has faded.
  if (co_await out == engine::TweenEnd::Completed) active = false;
}

}  // namespace game
