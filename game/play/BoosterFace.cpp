#include "game/play/BoosterFace.h"

#include "engine/ui/Button.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

constexpr float kIconSize = 44.0f;

/// The icon and the price side by side, centred together; with the icon hidden the text ("Free")
/// sits alone in the middle.
void AddPriceLine(engine::Node& button, PriceIcon icon, const DialogLook& look, BoosterFace& face) {
  engine::Node& line = button.AddChild("Price");
  line.rect().anchoredPosition = {0.0f, -32.0f};
  line.rect().sizeDelta = {kBoosterSize.x - 20.0f, 50.0f};
  auto& row = line.AddComponent<engine::HorizontalLayoutGroup>();
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  row.spacing = 6.0f;
  face.priceObj = &icon(line, {0.0f, 0.0f}, kIconSize);
  // As wide as two digits; a longer word overflows evenly on both sides.
  face.priceText = &AddText(line, "Text", "", {0.0f, 0.0f}, {60.0f, 50.0f}, 40, look.secondaryText);
  face.priceText->wrap = false;
}

}  // namespace

BoosterFace AddBoosterFace(engine::Node& buttons, const char* name, const std::string& label, float x,
                           PriceIcon icon, const DialogLook& look) {
  BoosterFace face;
  face.button = &AddDialogButton(buttons, name, label, {x, 0.0f}, kBoosterSize, ButtonKind::Secondary, look);
  engine::Node& node = face.button->node();
  face.node = &node;
  if (engine::Node* labelNode = node.Find("Label")) {
    labelNode->rect().anchoredPosition = {0.0f, 22.0f};
    labelNode->rect().sizeDelta = {kBoosterSize.x - 30.0f, 64.0f};
    if (auto* text = labelNode->GetComponent<engine::Text>()) text->fontSize = 46;
  }

  // Drawn under the label and the price line, which stay readable in the grey look.
  face.color = &AddGreyLook(*face.button, engine::Color::Hex(0x8c8c96));

  AddPriceLine(node, icon, look, face);

  face.corn = &AddRoundedBox(node, "Items", {kBoosterSize.x / 2.0f - 18.0f, kBoosterSize.y / 2.0f - 14.0f},
                             {68.0f, 68.0f}, 34.0f, look.primary);
  face.nums = &AddText(*face.corn, "Count", "", {0.0f, 0.0f}, {68.0f, 60.0f}, 38, look.primaryText);
  return face;
}

}  // namespace game
