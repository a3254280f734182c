#include "game/play/alternate/AlternateBoosters.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/play/alternate/NRightBtn.h"
#include "game/play/alternate/NdeleteBtn.h"
#include "game/play/alternate/NresetBtn.h"
#include "game/play/alternate/RewardPieces.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/DialogLook.h"

namespace game {
namespace {

constexpr float kSpacing = 340.0f;
constexpr float kRadius = 44.0f;

/// The rounded button with its label in the upper half, the grey veil under the label, the price tag
/// and the item badge; wires them into `booster`.
template <class Booster>
void AddBooster(engine::Node& buttons, const char* name, const std::string& label, float x, const DialogLook& look) {
  engine::Button& button =
      AddDialogButton(buttons, name, label, {x, 0.0f}, kBoosterSize, ButtonKind::Secondary, look);
  engine::Node& node = button.node();
  engine::Node* labelNode = node.Find("Label");
  if (labelNode) {
    labelNode->rect().anchoredPosition = {0.0f, 22.0f};
    labelNode->rect().sizeDelta = {kBoosterSize.x - 30.0f, 64.0f};
    if (auto* text = labelNode->GetComponent<engine::Text>()) text->fontSize = 46;
  }

  // The veil sits right under the label, so the grey look keeps the label readable.
  engine::Node& veil = AddRoundedBox(node, "Grey", {0.0f, 0.0f}, kBoosterSize, kRadius, engine::Color::Hex(0x8c8c96));
  veil.SetSiblingIndex(static_cast<int>(node.childCount()) - 2);
  auto& veilImage = veil.AddComponent<engine::Image>();
  veilImage.color = engine::Color::Clear();
  veilImage.raycastTarget = false;
  veil.SetActive(false);
  auto& color = node.AddComponent<ButtonColor>();
  color.mask = &veilImage;

  engine::Node& priceObj = node.AddChild("Price");
  priceObj.rect().anchoredPosition = {0.0f, -32.0f};
  priceObj.rect().sizeDelta = {200.0f, 50.0f};
  AddCoinIcon(priceObj, {-36.0f, 0.0f}, 44.0f);
  engine::Text& priceText = AddText(priceObj, "Text", "", {24.0f, 0.0f}, {90.0f, 50.0f}, 40, look.secondaryText);

  engine::Node& corn = AddRoundedBox(node, "Items", {kBoosterSize.x / 2.0f - 18.0f, kBoosterSize.y / 2.0f - 14.0f},
                                     {68.0f, 68.0f}, 34.0f, look.primary);
  engine::Text& nums = AddText(corn, "Count", "", {0.0f, 0.0f}, {68.0f, 60.0f}, 38, look.primaryText);

  auto& booster = node.AddComponent<Booster>();
  booster.button = &button;
  booster.color = &color;
  booster.corn = &corn;
  booster.nums = &nums;
  booster.priceObj = &priceObj;
  booster.priceText = &priceText;
}

}  // namespace

void AddAlternateBoosters(engine::Node& buttons, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  AddBooster<NRightBtn>(buttons, "NRightBtn", LanguageService::GetStringByKey("booster_reveal", "Answer"), -kSpacing,
                        look);
  AddBooster<NdeleteBtn>(buttons, "NdeleteBtn", LanguageService::GetStringByKey("booster_remove", "50/50"), 0.0f, look);
  AddBooster<NresetBtn>(buttons, "NresetBtn", LanguageService::GetStringByKey("booster_change", "Skip"), kSpacing,
                        look);
}

}  // namespace game
