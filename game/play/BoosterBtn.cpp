/*
 * Sends a booster button's press through the tutorial before the subclass acts on it, and chooses
 * between badge, price and free text from the subclass's answers.
 */
#include "game/play/BoosterBtn.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/play/BoosterFace.h"
#include "game/shell/ButtonColor.h"
#include "game/tutorial/GuideManager.h"

namespace game {
namespace {

void SetActive(engine::Node* node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

void BoosterBtn::Awake() {
  if (button) press_ = button->onPress.Subscribe([this] { Press(); });
}

void BoosterBtn::Press() {
  if (GuideManager::single && GuideManager::single->TakesPress(*this)) return;
  OnPress();
}

void BoosterBtn::SetPrice() {
  if (nums) nums->text = std::to_string(Items());
  const Tag tag = PriceTag();
  SetActive(corn, tag == Tag::Items);
  SetActive(priceObj, tag == Tag::Price);
  if (priceText) {
    // Only the two cases that show the text rewrite it; with Tag::Items the old text stays,
    // hidden.
    priceText->node().SetActive(tag != Tag::Items);
    if (tag == Tag::Price) priceText->text = std::to_string(Price());
    if (tag == Tag::Free) priceText->text = LanguageService::GetStringByKey("Free", "FREE");
  }
  if (label) PlaceBoosterLabel(*label, tag == Tag::Items);
  if (tag == Tag::Items) engine::Log::Debug("YES, it has!");
  if (tag == Tag::Price) engine::Log::Debug("NO, it hasn't!");
}

void BoosterBtn::LateUpdate() {
  const bool spent = IsSpent();
  // Recolours only when the spent state changes. Without a color, grey_ keeps its value, so the
  // look is still applied once one is set.
  if (spent == grey_ || !color) return;
  grey_ = spent;
  if (spent) {
    color->SetGrey();
  } else {
    color->SetNormal();
  }
}

}  // namespace game
