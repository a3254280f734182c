/*
 * Plays the opening as a chain of timed steps. Start hides or raises the pieces and keeps the
 * letters' places in homes_, which Intro needs to drop them again; Intro hands over to ThingsAnim
 * at its end.
 */
#include "game/shell/StartAnim_theme1.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/shell/SparkBurst.h"
#include "game/shell/StartIntro.h"

namespace game {

void StartAnim_theme1::Start() {
  start_intro::HideDecorations(things, scale);
  if (round) round->rect().localScale = {0.0f, 0.0f};
  if (ribbon) ribbon->fillAmount = 0.0f;
  if (book) book->color.a = 0.0f;
  homes_ = start_intro::RaiseLetters(alpImg);
  // Each burst goes off at the foot of its letter's place.
  for (size_t i = 0; i < particals.size() && i < alpImg.size(); ++i) {
    // Reads homes_ because the letters themselves are already raised here: a home y of 100 and a
    // height of 80 put the burst at 60.
    particals[i]->node().rect().anchoredPosition = {homes_[i].x, homes_[i].y - alpImg[i]->rect().sizeDelta.y / 2.0f};
  }
  StartSequence(Intro());
}

engine::Sequence StartAnim_theme1::Intro() {
  if (round) engine::Tweens::Scale(*round, 1.0f, kRoundPop).Ease(engine::Ease::OutBounce);
  co_await engine::Wait(kRoundPop);
  co_await start_intro::FillRibbon(ribbon);
  for (size_t i = 0; i < alpImg.size(); ++i) {
    co_await start_intro::DropLetter(*alpImg[i], homes_[i]);
    if (i < particals.size()) particals[i]->Play();
  }
  co_await engine::Wait(start_intro::kTitlePause);
  if (book) engine::Tweens::Fade(*book, 1.0f, kBookFade);
  StartSequence(ThingsAnim());
}

engine::Sequence StartAnim_theme1::ThingsAnim() {
  // The start-up check waits until the button tweens have been started, not until they have
  // finished.
  co_await start_intro::PopDecorations(&things, &scale, playbtn, expertbtn);
  start_intro::StartupCheck(true);
}

}  // namespace game
