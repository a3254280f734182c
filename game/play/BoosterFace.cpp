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
  line.rect().anchoredPosition = {0.0f, -38.0f};
  line.rect().sizeDelta = {kBoosterSize.x - 20.0f, 50.0f};
  auto& row = line.AddComponent<engine::HorizontalLayoutGroup>();
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  row.spacing = 6.0f;
  row.fitTextWidths = true;
  face.priceObj = &icon(line, {0.0f, 0.0f}, kIconSize);
  // The row sizes the text to its word, so "FREE" in any language keeps to the button.
  face.priceText = &AddText(line, "Text", "", {0.0f, 0.0f}, {60.0f, 50.0f}, 40, look.secondaryText);
  face.priceText->wrap = false;
}

constexpr float kLabelPad = 15.0f;
constexpr float kBadgeSize = 68.0f;
/// The badge's centre from the button's centre: on its top right corner, partly outside.
constexpr engine::Vec2 kBadgeCentre{kBoosterSize.x / 2.0f - 18.0f, kBoosterSize.y / 2.0f - 14.0f};

}  // namespace

void PlaceBoosterLabel(engine::Node& label, bool besideBadge) {
  const float left = -kBoosterSize.x / 2.0f + kLabelPad;
  const float right = besideBadge ? kBadgeCentre.x - kBadgeSize / 2.0f - 4.0f : -left;
  label.rect().anchoredPosition = {(left + right) / 2.0f, besideBadge ? 0.0f : 22.0f};
  label.rect().sizeDelta = {right - left, 64.0f};
}

BoosterFace AddBoosterFace(engine::Node& buttons, const char* name, const std::string& label, float x,
                           PriceIcon icon, const DialogLook& look) {
  BoosterFace face;
  face.button = &AddDialogButton(buttons, name, label, {x, 0.0f}, kBoosterSize, ButtonKind::Secondary, look);
  engine::Node& node = face.button->node();
  face.node = &node;
  if (engine::Node* labelNode = node.Find("Label")) {
    face.label = labelNode;
    PlaceBoosterLabel(*labelNode, false);
    if (auto* text = labelNode->GetComponent<engine::Text>()) text->fontSize = 46;
  }

  // Drawn under the label and the price line, which stay readable in the grey look.
  face.color = &AddGreyLook(*face.button, engine::Color::Hex(0x8c8c96));

  AddPriceLine(node, icon, look, face);

  face.corn = &AddRoundedBox(node, "Items", kBadgeCentre, {kBadgeSize, kBadgeSize}, kBadgeSize / 2.0f, look.primary);
  face.nums = &AddText(*face.corn, "Count", "", {0.0f, 0.0f}, {kBadgeSize, 60.0f}, 38, look.primaryText);
  return face;
}

}  // namespace game
