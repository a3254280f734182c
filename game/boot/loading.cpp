/*
 * Turns its image by half a circle per second and, once updateState has been called, keeps
 * matching the image and the button to whether a rewarded video is loaded.
 */
#include "game/boot/loading.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/ads/AdManager.h"
#include "game/shell/ButtonColor.h"

namespace game {
namespace {

engine::Sequence RepeatEverySecond(loading* self) {
  while (true) {
    self->SetLoading();
    co_await engine::Wait(1.0);
  }
}

}  // namespace

void loading::Update() { node().rect().localRotation += 180.0f * engine::Time::deltaTime; }

void loading::SetLoading() {
  auto* image = node().GetComponent<engine::Image>();
  if (AdManager::rewardedAdIsLoaded()) {
    if (button) button->SetNormal();
    // Only the alpha drops; the node stays active, so the repeated check can bring the image back.
    if (image) image->color.a = 0.0f;
  } else {
    if (image) image->color = engine::Color::White();
    if (button) button->SetGrey();
  }
}

void loading::updateState() { StartSequence(RepeatEverySecond(this), "updateState"); }

}  // namespace game
