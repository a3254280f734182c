/*
 * Builds the banner strip in code under the persistent scene's root: background, top line, coin,
 * text and a small ad label. The texts are looked up once, while building, so a language change
 * shows only when the strip is built anew.
 */
#include "game/ads/HouseBanner.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"

namespace game {

engine::Node& AddHouseBanner() {
  constexpr float kHeight = static_cast<float>(kHouseBannerHeight);
  constexpr engine::Color kInk = engine::Color::Hex(0x1f3b4d);
  engine::Node& banner = engine::SceneManager::PersistentScene().root().AddChild("HouseBanner");
  auto& r = banner.rect();
  // Both anchors lie on the parent's bottom edge and span its width, so a width delta of 0 means
  // full width and the height is exactly kHeight.
  r.anchorMin = {0.0f, 0.0f};
  r.anchorMax = {1.0f, 0.0f};
  r.pivot = {0.5f, 0.0f};
  r.sizeDelta = {0.0f, kHeight};
  // Taps on the strip stop there, as they do on a phone's banner view.
  banner.AddComponent<engine::Image>().color = engine::Color::Hex(0xfdf6e3);
  // The strip's top line runs the whole width, however wide the canvas.
  auto& edge = AddImage(banner, "Edge", "", {0.0f, -3.0f}, {0.0f, 6.0f}, engine::Color::Hex(0x2bb3a3)).node().rect();
  // Anchored to the strip's top, the line's offset of -3 is half its height of 6, so with a
  // centred pivot it fills the topmost 6 units.
  edge.anchorMin = {0.0f, 1.0f};
  edge.anchorMax = {1.0f, 1.0f};
  AddImage(banner, "Coin", "counters/coin_0", {-440.0f, 0.0f}, {100.0f, 100.0f}, engine::Color::White(), true);
  AddText(banner, "Text", LanguageService::GetStringByKey("house_banner_text", "Quizzaro: a new quiz every day!"),
          {40.0f, 0.0f}, {800.0f, 120.0f}, 46, kInk);
  engine::Node& chip = AddRoundedBox(banner, "AdLabel", {470.0f, 40.0f}, {90.0f, 50.0f}, 25.0f, engine::Color::Hex(0xf5c542));
  AddText(chip, "Label", LanguageService::GetStringByKey("house_ad_label", "Ad"), {0.0f, 0.0f}, {86.0f, 48.0f}, 30, kInk);
  banner.SetActive(false);
  return banner;
}

}  // namespace game
