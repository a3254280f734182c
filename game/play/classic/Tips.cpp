/*
 * Animates a speech bubble in and out, with an optional mask behind it. Record stores the resting
 * colour and positions that Show restores and Hide animates away from, so it has to run after the
 * parts are wired and before either of them.
 */
#include "game/play/classic/Tips.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void Tips::Record() {
  if (tipsText) textColor_ = tipsText->color;
  if (head) headPos_ = head->node().rect().anchoredPosition;
  if (frame) framePos_ = frame->node().rect().anchoredPosition;
  bubbleY_ = node().rect().anchoredPosition.y;
}

// Only the parts are flipped, each in its own x scale; zero counts as unmirrored.
void Tips::SetReverse(int s) {
  const float x = s < 0 ? -1.0f : 1.0f;
  for (engine::Node* part : {head ? &head->node() : nullptr, frame ? &frame->node() : nullptr,
                             tipsText ? &tipsText->node() : nullptr}) {
    if (part) part->rect().localScale.x = x;
  }
}

void Tips::Show(engine::Image* mask) {
  SetReverse(1);
  node().SetActive(true);
  // A hide still fading (or just started, as when one step follows another) must not fade the new
  // bubble out.
  engine::Tweens::Kill(node());
  for (engine::Graphic* part : {static_cast<engine::Graphic*>(tipsText), static_cast<engine::Graphic*>(head),
                                static_cast<engine::Graphic*>(frame), static_cast<engine::Graphic*>(mask)}) {
    if (part) engine::Tweens::Kill(part->node());
  }
  // An interrupted or finished Hide leaves the bubble raised by up to kRise and its text
  // transparent, so both are reset before sliding in.
  node().rect().anchoredPosition.y = bubbleY_;
  if (tipsText) tipsText->color = textColor_;
  for (auto [part, from] : {std::pair{head, headPos_}, std::pair{frame, framePos_}}) {
    if (!part) continue;
    part->node().SetActive(true);
    part->color = engine::Color::White();
    part->node().rect().anchoredPosition = from;
    engine::Tweens::MoveX(part->node(), 0.0f, kSlideSeconds);
  }
  if (mask) {
    mask->node().SetActive(true);
    engine::Tweens::Color(*mask, engine::Color{0.0f, 0.0f, 0.0f, kMaskAlpha}, kSlideSeconds);
  }
}

void Tips::Hide(engine::Image* mask, float t) {
  if (mask) engine::Tweens::Color(*mask, engine::Color::Clear(), t);
  for (engine::Image* part : {head, frame}) {
    if (part) engine::Tweens::Color(*part, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, t);
  }
  if (tipsText) {
    // The fade keeps the text's own hue and drops only its alpha.
    engine::Color faded = textColor_;
    faded.a = 0.0f;
    engine::Tweens::Color(*tipsText, faded, t);
  }
  // The rise lasts as long as the fades, so its completion is where the parts can be switched off.
  engine::Tweens::MoveY(node(), bubbleY_ + kRise, t).OnComplete([this, mask, t] {
    if (mask) {
      mask->node().SetActive(false);
      engine::Tweens::Color(*mask, engine::Color{0.0f, 0.0f, 0.0f, kMaskAlpha}, t);
    }
    if (head) head->node().SetActive(false);
    if (frame) frame->node().SetActive(false);
  });
}

}  // namespace game
