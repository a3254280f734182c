// The roll dialog as a slot machine: a marquee frame whose two sets of bulbs blink in turn while the
// slots spin, three slot cards, the next-unlock line and the re-roll button with its coin price.
#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/play/classic/LevelPieces.h"
#include "game/play/classic/RollingItem.h"
#include "game/play/classic/RollingPanel.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ThemePalette.h"

namespace game {
namespace {

constexpr engine::Vec2 kDialogSize{980.0f, 1160.0f};
constexpr engine::Vec2 kFrameSize{920.0f, 540.0f};
constexpr float kFrameY = 150.0f;
constexpr engine::Vec2 kSlotSize{266.0f, 410.0f};
// Distance between slot centres, not the space between cards: 290 - 266 leaves 24 units clear.
// Three cards span 2 * 290 + 266 = 846, inside the 880-wide window, so a wider slot or gap has to
// be checked against kFrameSize.
constexpr float kSlotGap = 290.0f;
constexpr int kBulbsPerRow = 15;
constexpr float kBulbSize = 22.0f;
constexpr int kTitleFontSize = 46;
constexpr const char* kCircle = "ui/circle";

struct RollLook {
  DialogLook dialog;
  engine::Color frame;
  engine::Color window;
  engine::Color bulbOff;
  engine::Color bulbOn;
  engine::Color newTag;
};

// Alpha is passed through unscaled, so a shade stays as opaque as its source colour.
engine::Color Scaled(engine::Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

RollLook RollLookFor(int themeId) {
  const DialogLook dialog = DialogLook::ForTheme(themeId);
  const ThemePalette::Roll& roll = Palette(themeId).roll;
  // The values are matched to RollLook's fields by position, so a field added or moved there must
  // be added or moved here too. Unlit bulbs take a scaled frame colour, which keeps them in the
  // theme's tint.
  return {dialog, dialog.ribbon, roll.window, Scaled(dialog.ribbon, roll.bulbOffShade), roll.bulbOn, roll.newTag};
}

/// A row of bulbs along the top and bottom edges of the frame: `parity` picks every other one.
void AddBulbs(engine::Node& parent, const std::string& name, int parity, engine::Color color) {
  // Fifteen bulbs leave fourteen gaps: (920 - 44) / 14 is about 62.6, so x runs from -438 to 438
  // and each end bulb's centre sits one bulb size in from the frame's edge.
  const float dx = (kFrameSize.x - 2.0f * kBulbSize) / static_cast<float>(kBulbsPerRow - 1);
  const float y = kFrameSize.y / 2.0f - kBulbSize;
  for (int i = 0; i < kBulbsPerRow; ++i) {
    // A negative parity keeps all 15 columns. Parity 0 keeps the 8 even ones and parity 1 the 7
    // odd ones, so the two lit sets never overlap and together cover the row.
    if (parity >= 0 && i % 2 != parity) continue;
    const float x = -kFrameSize.x / 2.0f + kBulbSize + dx * static_cast<float>(i);
    AddImage(parent, name + "Top" + std::to_string(i), kCircle, {x, y}, {kBulbSize, kBulbSize}, color);
    AddImage(parent, name + "Bottom" + std::to_string(i), kCircle, {x, -y}, {kBulbSize, kBulbSize}, color);
  }
}

engine::Node& AddNewTag(engine::Node& slot, const RollLook& look) {
  engine::Node& tag = slot.AddChild("New");
  tag.rect().anchoredPosition = {-78.0f, kSlotSize.y / 2.0f - 10.0f};
  tag.rect().sizeDelta = {140.0f, 56.0f};
  tag.rect().localRotation = 10.0f;
  AddRoundedBox(tag, "Face", {0.0f, 0.0f}, {140.0f, 56.0f}, 28.0f, look.newTag);
  engine::Text& label = AddText(tag, "Label", LanguageService::GetStringByKey("roll_new", "NEW"), {0.0f, 0.0f},
                                      {140.0f, 56.0f}, 32, engine::Color::White());
  label.wrap = false;
  tag.SetActive(false);
  return tag;
}

RollingItem& AddSlot(engine::Node& parent, int index, const RollLook& look) {
  const DialogLook& d = look.dialog;
  // Index 1 is the middle card: indices 0, 1 and 2 land at x = -290, 0 and 290, while the node
  // names count from Item1 to Item3.
  engine::Node& slot = AddRoundedBox(parent, "Item" + std::to_string(index + 1),
                                     {kSlotGap * static_cast<float>(index - 1), 0.0f}, kSlotSize, 36.0f, d.card);

  engine::Image& iconImage =
      AddImage(slot, "Icon", "", {0.0f, 55.0f}, {190.0f, 190.0f}, engine::Color::White(), true);

  engine::Text& name = AddText(slot, "Name", "", {0.0f, -120.0f}, {250.0f, 100.0f}, 36, d.text);

  // The badge's centre is 34 in from the corner but its radius is 36, so it sticks out 2 past the
  // card's top and right edges.
  engine::Image& badge =
      AddImage(slot, "Rank", kCircle, {kSlotSize.x / 2.0f - 34.0f, kSlotSize.y / 2.0f - 34.0f}, {72.0f, 72.0f}, d.primary);
  engine::Text& rank =
      AddText(badge.node(), "Value", "0", {0.0f, 0.0f}, {72.0f, 72.0f}, 36, d.primaryText);
  rank.wrap = false;

  engine::Node& tag = AddNewTag(slot, look);
  slot.AddComponent<ButtonAnim>();
  auto& item = slot.AddComponent<RollingItem>();
  item.name = &name;
  item.categoryIcon = &iconImage;
  item.rankText = &rank;
  item.newTap = &tag;
  return item;
}

engine::Button& AddCloseButton(engine::Node& dialog, const RollLook& look) {
  engine::Image& face = AddImage(dialog, "Close", kCircle, {kDialogSize.x / 2.0f - 40.0f, kDialogSize.y / 2.0f - 40.0f},
                                 {112.0f, 112.0f}, look.dialog.primary);
  face.raycastTarget = true;
  engine::Node& button = face.node();
  for (float angle : {45.0f, -45.0f}) {
    AddImage(button, angle > 0 ? "BarA" : "BarB", "", {0.0f, 0.0f}, {60.0f, 14.0f}, look.dialog.primaryText)
        .node()
        .rect()
        .localRotation = angle;
  }
  button.AddComponent<ButtonAnim>();
  return button.AddComponent<engine::Button>();
}

/// The re-roll button: its label above a row of the coin and the price, which may become a longer
/// "free" text.
engine::Button& AddRerollButton(engine::Node& dialog, const RollLook& look, engine::Text*& price) {
  const DialogLook& d = look.dialog;
  engine::Button& reroll =
      AddDialogButton(dialog, "Reroll", LanguageService::GetStringByKey("roll_again", "Roll again"), {0.0f, -400.0f},
                      {680.0f, 170.0f}, ButtonKind::Secondary, d);
  engine::Node& button = reroll.node();
  // The label moves up to make room for the price row: it now spans y from -8 to 72 and the
  // 60-high price box from -68 to -8, so they meet without overlapping.
  if (engine::Node* label = button.Find("Label")) {
    label->rect().anchoredPosition = {0.0f, 32.0f};
    label->rect().sizeDelta = {640.0f, 80.0f};
    if (auto* text = label->GetComponent<engine::Text>()) text->fontSize = 52;
  }
  AddImage(button, "Coin", "counters/coin_0", {-62.0f, -38.0f}, {54.0f, 54.0f}, engine::Color::White(), true);
  // The box starts at 128 - 155 = -27, 8 to the right of the coin's edge at -35. With left
  // alignment and no wrapping, a longer text grows away from the coin.
  engine::Text& value = AddText(button, "Price", std::to_string(RollingPanel::kRerollPrice), {128.0f, -38.0f},
                                      {310.0f, 60.0f}, 42, d.secondaryText);
  value.alignment = engine::TextAnchor::MiddleLeft;
  value.wrap = false;
  value.outlines[0] = {true, Scaled(d.secondary, 0.7f), {2.0f, -2.0f}};
  price = &value;
  return reroll;
}

}  // namespace

// Builds the visible parts first and attaches the panel components last, because RollingPanel is
// given pointers to the finished parts. The caller gets the component with its fields and buttons
// set.
RollingPanel& AddRollingPanel(engine::Node& canvas, int themeId) {
  const RollLook look = RollLookFor(themeId);
  engine::Node& dialog = AddDialog(canvas, "RollingPanel", kDialogSize, "", look.dialog);
  // Stays null when the dialog has no Title/Label node or that node has no text, and is handed to
  // the panel as such.
  engine::Text* title = nullptr;
  if (engine::Node* label = dialog.Find("Title/Label")) {
    title = label->GetComponent<engine::Text>();
    if (title) title->fontSize = kTitleFontSize;
  }

  engine::Node& frame = AddRoundedBox(dialog, "Frame", {0.0f, kFrameY}, kFrameSize, 48.0f, look.frame);
  AddRoundedBox(frame, "Window", {0.0f, 0.0f}, {kFrameSize.x - 40.0f, kFrameSize.y - 90.0f}, 32.0f, look.window);
  // A full row of dark bulbs is laid before both lit sets, so a column whose set is hidden still
  // has its unlit bulb. All three calls use the same coordinates, which puts each lit bulb on its
  // dark twin.
  AddBulbs(frame, "Bulb", -1, look.bulbOff);
  engine::Node& light1 = AddStretched(frame, "Light1");
  AddBulbs(light1, "Bulb", 0, look.bulbOn);
  engine::Node& light2 = AddStretched(frame, "Light2");
  AddBulbs(light2, "Bulb", 1, look.bulbOn);
  // The sets start in opposite states, ready to alternate.
  light2.SetActive(false);

  // One group, so the tutorial can lift the three slots above its dimming at once.
  engine::Node& slots = frame.AddChild("RollItems");
  slots.rect().sizeDelta = kFrameSize;
  std::array<RollingItem*, 3> items{};
  for (int i = 0; i < 3; ++i) items[static_cast<size_t>(i)] = &AddSlot(slots, i, look);

  engine::Text& next =
      AddText(dialog, "NextCategory", "", {0.0f, -200.0f}, {880.0f, 110.0f}, 40, look.dialog.text);
  engine::Text* price = nullptr;
  engine::Button& reroll = AddRerollButton(dialog, look, price);
  engine::Button& close = AddCloseButton(dialog, look);

  // The Panel first: the dialog's Awake looks for it.
  auto& panel = dialog.AddComponent<Panel>();
  // The back key must not dismiss the roll: the level has no category without it.
  panel.easytoClose = false;
  auto& rolling = dialog.AddComponent<RollingPanel>();
  rolling.items = items;
  rolling.title = title;
  rolling.nextCategory = &next;
  rolling.light1 = &light1;
  rolling.light2 = &light2;
  rolling.reroll_price = price;
  rolling.SetButtons(close, reroll);
  return rolling;
}

}  // namespace game
