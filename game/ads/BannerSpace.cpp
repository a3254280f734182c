#include "game/ads/BannerSpace.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/RunSingleton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdService.h"

namespace game {
namespace {
constexpr float kDesignHeight = 1920.0f;
}  // namespace

BannerSpace::Fitting BannerSpace::FitAbove(engine::Vec2 screen, float bannerHeight) {
  if (bannerHeight <= 0.0f || bannerHeight >= screen.y) return {1.0f, screen, 0.0f};
  const float above = screen.y - bannerHeight;
  // A screen that still has the design height above the banner only grows shorter; a shorter one is
  // laid out at the design height and drawn smaller, widened so that it still fills the width.
  const float scale = std::min(1.0f, above / kDesignHeight);
  return {scale, {screen.x / scale, above / scale}, bannerHeight / 2.0f};
}

void BannerSpace::Awake() { engine::KeepFirstInstance(this, single); }

void BannerSpace::OnDestroy() {
  if (single == this) single = nullptr;
}

void BannerSpace::LateUpdate() {
  engine::Scene* scene = engine::SceneManager::ActiveScene();
  engine::Node* canvas = scene ? scene->root().Find("Canvas") : nullptr;
  if (!canvas) return;
  AdService& ads = AdService::Current();
  const float height = ads.IsBannerVisible() ? static_cast<float>(ads.GetBannerHeight()) : 0.0f;
  if (canvas == fitted_.Get() && height == fittedHeight_) return;
  const engine::Vec2 screen = scene->root().rect().sizeDelta;
  const Fitting fit = FitAbove(screen, height);
  engine::RectTransform& r = canvas->rect();
  r.Stretch();
  r.sizeDelta = fit.size - screen;
  r.localScale = {fit.scale, fit.scale};
  // Scaled about its centre, the canvas's lower edge then sits on the banner's upper edge.
  r.anchoredPosition.y = fit.raise;
  fitted_ = canvas;
  fittedHeight_ = height;
}

}  // namespace game
