// The unlock panel's scene objects: the category's icon, the unlock text, the coin, video and play
// buttons.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/categories/CategoryUnlockPanel.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/play/alternate/RewardPieces.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kDialogSize{860.0f, 1140.0f};
constexpr engine::Vec2 kButtonSize{640.0f, 140.0f};
// Offsets from the button's centre: a 90-wide icon at -230 ends at -185, and the 460-wide label
// around 50 starts at -180, so the two stay 5 apart.
constexpr float kIconX = -230.0f;
constexpr float kLabelX = 50.0f;
constexpr float kLabelWidth = 460.0f;

/// Room for the button's icon on the left of its label.
void MakeRoomForIcon(engine::Button& button) {
  engine::Node* label = button.node().Find("Label");
  // The label is found by its node name; if the button has no such child, its layout stays as
  // AddDialogButton made it.
  if (!label) return;
  label->rect().sizeDelta.x = kLabelWidth;
  label->rect().anchoredPosition.x = kLabelX;
}

}  // namespace

CategoryUnlockPanel& AddCategoryUnlockPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  const auto text = [](const char* key, const char* english) { return LanguageService::GetStringByKey(key, english); };
  engine::Node& dialog =
      AddDialog(canvas, "CategoryUnlockPanel", kDialogSize, text("CategoriesMode_Unlock_Title", "Locked"), look);
  engine::Button& close = AddDialogCloseButton(dialog, look);
  // Icon and message get their content later: SetTarget sets the sprite and the text, and Update
  // keeps the text current.
  engine::Image& icon = AddImage(dialog, "Icon", "", {0.0f, 300.0f}, {240.0f, 240.0f}, engine::Color::White(), true);
  engine::Text& message = AddText(dialog, "Message", "", {0.0f, 70.0f}, {740.0f, 180.0f}, 52, look.text);

  // The price on the label comes from the constant that OnCickCoin charges, so the two can't drift
  // apart. The button texts are looked up once, here.
  engine::Button& coin =
      AddDialogButton(dialog, "Coin", FormatText(text("CategoriesMode_Unlock_Coin", "Unlock: {0}"),
                                                 {std::to_string(CategoryUnlockPanel::kUnlockCoins)}),
                      {0.0f, -130.0f}, kButtonSize, ButtonKind::Secondary, look);
  AddCoinIcon(coin.node(), {kIconX, 0.0f}, 90.0f);
  MakeRoomForIcon(coin);
  engine::Button& video = AddDialogButton(dialog, "Video", text("CategoriesMode_Unlock_Video", "Watch a video"),
                                          {0.0f, -300.0f}, kButtonSize, ButtonKind::Primary, look);
  AddImage(video.node(), "Icon", "settings/video", {kIconX, 0.0f}, {84.0f, 84.0f}, look.primaryText);
  MakeRoomForIcon(video);
  // No icon here, so the label keeps its place. At 120 high around -460 the button spans -520 to
  // -400, 30 below the video button's edge at -370.
  engine::Button& go = AddDialogButton(dialog, "Go", text("CategoriesMode_Unlock_Go", "Play a level"),
                                       {0.0f, -460.0f}, {kButtonSize.x, 120.0f}, ButtonKind::Secondary, look);

  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& panel = dialog.AddComponent<CategoryUnlockPanel>();
  panel.icon = &icon;
  panel.unlockText = &message;
  panel.videoLook = &AddGreyLook(video, engine::Color::Hex(0x9a96a8));
  // The order must follow the fields of Buttons: all four are plain button pointers, so a swap
  // would compile and wire the wrong action.
  panel.SetButtons({&coin, &video, &go, &close});
  return panel;
}

}  // namespace game
