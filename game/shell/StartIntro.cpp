/*
 * Provides the steps from which the start intros are put together, and the check that follows
 * them. HideDecorations and RaiseLetters save the scales and places that PopDecorations and
 * DropLetter later restore, so they must run first, and the saved lists must keep the order of the
 * nodes.
 */
#include "game/shell/StartIntro.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/categories/CategoryGuide.h"
#include "game/daily/DailyBox.h"
#include "game/daily/DailyPanel.h"
#include "game/promo/UpdatePanel.h"

namespace game::start_intro {
namespace {

constexpr float kRise = 1150.0f;
constexpr float kThingPop = 0.35f;
constexpr float kLastThingPop = 0.25f;
constexpr float kThingGap = 0.1f;
constexpr float kButtonPop = 0.3f;
constexpr float kPlayDelay = 0.1f;
constexpr float kExpertDelay = 0.2f;

}  // namespace

float LetterRise() {
  // The max avoids a division by zero. At 1080 x 2400 the aspect is 1.25 times 16:9, which gives a
  // rise of 1437.5.
  const float aspect = static_cast<float>(engine::Screen::height) / static_cast<float>(std::max(1, engine::Screen::width));
  return kRise * std::max(1.0f, aspect / (16.0f / 9.0f));
}

void HideDecorations(const std::vector<engine::Node*>& things, std::vector<engine::Vec2>& scale) {
  scale.clear();
  for (engine::Node* thing : things) {
    // A second call before the pop would save zeros in place of the real scales.
    scale.push_back(thing->rect().localScale);
    thing->rect().localScale = {0.0f, 0.0f};
  }
}

std::vector<engine::Vec2> RaiseLetters(const std::vector<engine::Node*>& letters) {
  std::vector<engine::Vec2> homes;
  const float rise = LetterRise();
  for (engine::Node* letter : letters) {
    homes.push_back(letter->rect().anchoredPosition);
    letter->rect().anchoredPosition.y += rise;
  }
  return homes;
}

engine::Sequence FillRibbon(engine::Image* ribbon) {
  if (!ribbon) co_return;
  while (ribbon->fillAmount < 1.0f) {
    // From empty this takes about 0.2 s; the min keeps a long frame from going past 1.
    ribbon->fillAmount = std::min(1.0f, ribbon->fillAmount + kRibbonSpeed * static_cast<float>(engine::Time::deltaTime));
    co_await engine::NextFrame();
  }
}

engine::Sequence DropLetter(engine::Node& letter, engine::Vec2 home) {
  engine::Tweens::Move(letter, home, kLetterDrop).Ease(engine::Ease::OutBack, kLetterOvershoot);
  // Waits 0.1 s of a 0.35 s move, so the next letter sets off while this one is still on its way.
  co_await engine::Wait(kLetterGap);
}

// The lists come as pointers, so they must outlive the sequence, and `scale` needs an entry for
// each thing.
engine::Sequence PopDecorations(const std::vector<engine::Node*>* things, const std::vector<engine::Vec2>* scale,
                                engine::Node* playbtn, engine::Node* expertbtn) {
  co_await engine::EndOfFrame();
  for (size_t i = 0; i < things->size(); ++i) {
    const bool last = i + 1 == things->size();
    engine::Tweens::Scale(*(*things)[i], (*scale)[i], last ? kLastThingPop : kThingPop)
        .Ease(engine::Ease::OutBack, kThingOvershoot);
    // Three things start at 0, 0.1 and 0.2 s; with no wait after the last, the play button follows
    // at 0.3 s and the expert button at 0.4 s.
    if (!last) co_await engine::Wait(kThingGap);
  }
  if (playbtn) engine::Tweens::Scale(*playbtn, 1.0f, kButtonPop).Ease(engine::Ease::OutBack).Delay(kPlayDelay);
  if (expertbtn) engine::Tweens::Scale(*expertbtn, 1.0f, kButtonPop).Ease(engine::Ease::OutBack).Delay(kExpertDelay);
}

// The array is taken by value, so the coroutine holds its own copy for as long as it loops.
engine::Sequence StarShimmer(std::array<engine::Image*, 3> starImg) {
  if (!starImg[0]) co_return;
  for (;;) {
    for (float to : {1.0f, 0.0f}) {
      for (size_t i = 0; i < starImg.size(); ++i) {
        if (starImg[i]) engine::Tweens::Fade(*starImg[i], to, kShimmerFade).Delay(kShimmerDelays[i]);
      }
      // The wait equals the fade time, which keeps the stars' fades from overlapping: the third
      // runs from 1.6 to 3.6 s, just when its next one begins.
      co_await engine::Wait(kShimmerFade);
    }
  }
}

void ScrollStar(engine::Node& bgstar, float ds) {
  engine::Vec2& at = bgstar.rect().anchoredPosition;
  at.x -= ds * static_cast<float>(engine::Time::deltaTime);
  if (at.x <= -kStarWrap) at = {kStarWrap, 0.0f};
}

void StartupCheck(bool logDaily) {
  // The category-mode start hint dims the screen; a panel opened under it could not be closed.
  if (CategoryGuide::single && CategoryGuide::single->isguiding) return;
  auto daily = [logDaily] { ShowDailyReward(logDaily); };
  // A true result means the notice has taken over the callback; `logDaily` is captured by value so
  // that it can run after this function returns.
  if (UpdatePanel::single && UpdatePanel::single->InitUpdate(daily)) return;
  daily();
}

void ShowDailyReward(bool logDaily) {
  if (logDaily) engine::Log::Debug("CHECK DAILY");
  if (DailyBox::single) {
    DailyBox::single->Show();
  } else if (DailyPanel::single) {
    DailyPanel::single->Show();
  }
}

}  // namespace game::start_intro
