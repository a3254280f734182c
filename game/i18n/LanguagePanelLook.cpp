// The language panel's look: a dialog with two columns of rounded entries (the odd last one centred),
// each showing its language's name in that language's font; the marked one wears a frame in the
// accent colour and a tick.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/TextFont.h"
#include "game/i18n/ToggleGroupManager.h"
#include "game/i18n/multiLangConst.h"
#include "game/i18n/multiLangHandler.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/ThemePalette.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr engine::Vec2 kDialogSize{980.0f, 1720.0f};
constexpr engine::Vec2 kEntrySize{430.0f, 130.0f};
constexpr engine::Vec2 kEntryGap{24.0f, 20.0f};
constexpr float kEntryRadius = 40.0f;
constexpr float kFrameWidth = 8.0f;
/// The first row's top edge, below the title ribbon and clear of the close button.
constexpr float kContentTop = kDialogSize.y / 2.0f - 120.0f;
constexpr int kNameSize = 50;
constexpr float kTickSize = 56.0f;
/// From the entry's right edge to the tick's centre.
constexpr float kTickInset = 44.0f;
/// The name's box: from this far in from the entry's left edge up to the tick.
constexpr float kNameInset = 24.0f;

/// The entry faces: a light tint of the card that sets them apart from it.
engine::Color FaceColor(int themeId) {
  return Palette(themeId).cardTint;
}

/// Centre of entry `i` in the content: two per row, the odd last one in the middle.
engine::Vec2 EntryPosition(size_t i) {
  const auto row = static_cast<float>(i / 2);
  const bool alone = i + 1 == ToggleGroupManager::kLanguageCount && i % 2 == 0;
  const float column = (kEntrySize.x + kEntryGap.x) / 2.0f;
  const float x = alone ? 0.0f : (i % 2 == 0 ? -column : column);
  return {x, -row * (kEntrySize.y + kEntryGap.y) - kEntrySize.y / 2.0f};
}

engine::Toggle& AddEntry(engine::Node& content, size_t i, engine::ToggleGroup& group, const DialogLook& look,
                         int themeId, engine::Node*& frame) {
  const std::string language(kLanguageNames[i]);
  engine::Node& entry = content.AddChild(language);
  entry.rect().anchoredPosition = EntryPosition(i);
  entry.rect().sizeDelta = kEntrySize;
  frame = &AddRoundedBox(entry, "Frame", {0.0f, 0.0f}, kEntrySize, kEntryRadius, look.primary);
  const engine::Vec2 faceSize{kEntrySize.x - 2.0f * kFrameWidth, kEntrySize.y - 2.0f * kFrameWidth};
  AddRoundedBox(entry, "Face", {0.0f, 0.0f}, faceSize, kEntryRadius - kFrameWidth, FaceColor(themeId));
  const float nameLeft = -kEntrySize.x / 2.0f + kNameInset;
  const float nameRight = kEntrySize.x / 2.0f - kTickInset - kTickSize / 2.0f - 8.0f;
  engine::Text& name = AddText(entry, "Name", ToggleGroupManager::names[i], {(nameLeft + nameRight) / 2.0f, 0.0f},
                               {nameRight - nameLeft, kEntrySize.y}, kNameSize, look.text);
  name.wrap = false;
  name.node().GetComponent<TextFont>()->language = language;
  engine::Image& tick = AddImage(entry, "Tick", "start/tick",
                                 {kEntrySize.x / 2.0f - kTickInset, 0.0f}, {kTickSize, kTickSize});
  entry.AddComponent<ButtonAnim>();
  auto& toggle = entry.AddComponent<engine::Toggle>();
  toggle.graphic = &tick;
  toggle.SetGroup(&group);
  return toggle;
}

}  // namespace

ToggleGroupManager& AddLanguagePanel(engine::Node& canvas, int themeId, bool alternateStart) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  const std::string title = multiLangConst::GetValue(GameCommon::language(), "Language").value_or("Language");
  engine::Node& dialog = AddDialog(canvas, "LanguagePanel", kDialogSize, title, look);
  if (engine::Node* label = dialog.Find("Title/Label")) label->AddComponent<multiLangHandler>().LangKey = "Language";

  engine::Node& content = dialog.AddChild("Content");
  content.rect().anchoredPosition = {0.0f, kContentTop};
  auto& group = content.AddComponent<engine::ToggleGroup>();
  std::array<engine::Toggle*, ToggleGroupManager::kLanguageCount> langs{};
  std::array<engine::Node*, ToggleGroupManager::kLanguageCount> frames{};
  for (size_t i = 0; i < langs.size(); ++i) langs[i] = &AddEntry(content, i, group, look, themeId, frames[i]);

  engine::Button& yes = AddDialogButton(dialog, "Ok", LanguageService::GetStringByKey("language_ok", "OK"),
                                        {0.0f, -kDialogSize.y / 2.0f + 125.0f}, {420.0f, 150.0f},
                                        ButtonKind::Primary, look);
  engine::Button& close = AddDialogCloseButton(dialog, look);
  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& panel = dialog.AddComponent<ToggleGroupManager>();
  panel.languageGroup = &group;
  panel.langs = langs;
  panel.frames = frames;
  panel.content = &content;
  panel.alternateStart = alternateStart;
  panel.Wire(yes, close);
  return panel;
}

}  // namespace game
