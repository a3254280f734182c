/*
 * Runs the opening while the sky moves behind it. Start hides or raises the pieces and fills
 * homes_ before Intro uses it for the letters. The line, the decorations and the twinkle are
 * started as sequences of their own, so Intro does not wait for them.
 */
#include "game/shell/StartAnim_theme2.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/shell/StartIntro.h"

namespace game {

void StartAnim_theme2::Start() {
  start_intro::HideDecorations(things, scale);
  if (ribbon) ribbon->fillAmount = 0.0f;
  for (engine::Image* star : starImg) {
    if (star) star->color = {1.0f, 1.0f, 1.0f, 0.0f};
  }
  if (line) line->fillAmount = 0.0f;
  if (lineStar) lineStar->color.a = 0.0f;
  homes_ = start_intro::RaiseLetters(alpImg);
  StartSequence(Intro());
}

engine::Sequence StartAnim_theme2::Intro() {
  co_await engine::Wait(kLetterWait);
  co_await start_intro::FillRibbon(ribbon);
  for (size_t i = 0; i < alpImg.size(); ++i) co_await start_intro::DropLetter(*alpImg[i], homes_[i]);
  StartSequence(LineAnim());
  co_await engine::Wait(start_intro::kTitlePause);
  start_intro::StartupCheck(false);
  StartSequence(start_intro::PopDecorations(&things, &scale, playbtn, expertbtn));
  StartSequence(start_intro::StarShimmer(starImg));
}

engine::Sequence StartAnim_theme2::LineAnim() {
  // Without a star the line stays undrawn too, at the fill of 0 set in Start.
  if (!lineStar) co_return;
  if (line) engine::Tweens::FillAmount(*line, 1.0f, kLineFill);
  co_await engine::Wait(kLineFill);
  lineStar->color = engine::Color::White();
  // The first swap, after one second, is to picture 1; the modulo then gives 2, 0, 1 and so on
  // without end.
  for (size_t frame = 1;; frame = (frame + 1) % lineStar_sprits.size()) {
    co_await engine::Wait(kLineStarFrame);
    lineStar->sprite = lineStar_sprits[frame];
  }
}

void StartAnim_theme2::Update() {
  if (!bgstar1 || !bgstar2) return;
  start_intro::ScrollStar(*bgstar1, ds);
  start_intro::ScrollStar(*bgstar2, ds);
}

}  // namespace game
