#include "game/play/classic/LevelPieces.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/classic/Clock.h"
#include "game/play/classic/FailTextAnim.h"
#include "game/play/classic/HintObject.h"
#include "game/play/classic/Option.h"
#include "game/play/classic/bravo.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ThemePalette.h"

namespace game {
namespace {

struct PieceTheme {
  // Appended to sprite names, so "ui/option_red" becomes "ui/option_red_1" in theme 1.
  std::string suffix;
  engine::Color label;
  /// Sprite height of an option: theme 1 cards carry their shadow below the face.
  float optionHeight;
  /// Centre of the flash glow: around the whole flat button, around the card above its shadow.
  float flashY;
};

PieceTheme ThemeOf(int themeId) {
  const engine::Color label = Palette(themeId).optionText;
  if (themeId == 1) return {"_1", label, kOptionSize.y + 10, 5};
  return {"_0", label, kOptionSize.y, 0};
}

// In both looks the face's centre is 5 units above the rect's (a lip or a shadow below it).
constexpr float kFaceY = 5.0f;
// Added on each side, so the glow measures 860 + 44 = 904 by 150 + 44 = 194.
constexpr float kFlashMargin = 22.0f;

engine::Node& AddNode(engine::Node& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
  engine::Node& n = parent.AddChild(name);
  n.rect().anchoredPosition = position;
  n.rect().sizeDelta = size;
  return n;
}

}  // namespace

engine::Node& AddStretched(engine::Node& parent, const std::string& name) {
  engine::Node& n = parent.AddChild(name);
  n.rect().Stretch();
  return n;
}

Option& BuildOption(engine::Node& parent, const std::string& name, engine::Vec2 position, int themeId) {
  const PieceTheme theme = ThemeOf(themeId);
  engine::Node& button = AddNode(parent, name, position, {kOptionSize.x, theme.optionHeight});
  auto& image = button.AddComponent<engine::Image>();
  image.sprite = "ui/option_blue" + theme.suffix;
  button.AddComponent<ButtonAnim>();
  auto& option = button.AddComponent<Option>();
  option.optionBtn = &image;
  // Option::InitOption puts this sprite back for each new question, after a verdict has changed
  // the button to red or green.
  option.blue = image.sprite;
  option.red = "ui/option_red" + theme.suffix;
  option.green = "ui/option_green" + theme.suffix;

  // Added before the label and the hint mark, so the glow covers the button image but not the
  // text.
  option.falsh = &AddImage(button, "Flash", "ui/option_flash" + theme.suffix, {0, theme.flashY},
                           {kOptionSize.x + 2 * kFlashMargin, kOptionSize.y + 2 * kFlashMargin})
                      .node();
  option.falsh->SetActive(false);

  engine::Text& label = AddText(button, "Text", "", {0, kFaceY}, {kOptionLabelWidth, kOptionSize.y - 20}, kOptionFontSize, theme.label);
  // Same colour as Option::InitOption sets. Option recolours the outlines later but leaves these
  // two opposite offsets as they are.
  label.outlines[0] = {true, {0, 0.25f, 0.35f, 0.25f}, {2, -2}};
  label.outlines[1] = {true, {0, 0.25f, 0.35f, 0.25f}, {-2, 2}};
  option.optionText = &label;

  // A badge over the face's upper right corner, clear of the label.
  option.hintMark =
      &AddImage(button, "HintMark", "ui/hint_mark", {kOptionSize.x / 2 - 8, kFaceY + kOptionSize.y / 2 - 14}, {96, 96}).node();
  option.hintMark->SetActive(false);
  return option;
}

Clock& BuildClock(engine::Node& parent, engine::Vec2 position, int themeId) {
  engine::Node& hide = AddStretched(parent, "ClockHide");
  // Puts the container beneath everything already in `parent`, while the two below are appended on
  // top.
  hide.SetAsFirstSibling();
  engine::Node& normal = AddStretched(parent, "ClockNormal");
  engine::Node& high = AddStretched(parent, "ClockHigh");

  engine::Image& badge = AddImage(normal, "Clock", "ui/clock" + ThemeOf(themeId).suffix, position, {220, 250});
  // The face's centre lies 15 units below the rect's: the crown takes the top.
  engine::Text& number = AddText(badge.node(), "Time", "", {0, -15}, {170, 120}, 84, engine::Color::White());
  number.text = "30";
  number.wrap = false;
  number.outlines[0] = {true, engine::Color::Hex(0x1d1240, 0.6f), {3, -3}};

  // The component sits on the badge and the number is the badge's child, so moving this one node
  // between containers takes the whole clock along.
  auto& clock = badge.node().AddComponent<Clock>();
  clock.text = &number;
  clock.hideSorting = &hide;
  clock.normalSorting = &normal;
  clock.highSorting = &high;
  return clock;
}

// The banner shows where the stamp lands, so both verdicts leave the question readable.
constexpr engine::Vec2 kBravoPlace{0, -180};

FailTextAnim& BuildFailText(engine::Node& parent) {
  engine::Node& root = AddNode(parent, "FailText", {0, 325}, {900, 200});
  // The group's alpha also hides the picture below it while the node stays active, unlike the
  // praise banner, which is deactivated.
  root.AddComponent<engine::CanvasGroup>().alpha = 0.0f;
  auto& anim = root.AddComponent<FailTextAnim>();
  // The optional text pointers stay null, so this piece works with pictures alone. The sprite is
  // left empty here because it depends on the outcome and the language.
  anim.textImg = &AddImage(root, "Picture", "", {0, 0}, {900, 200});
  return anim;
}

bravo& BuildBravo(engine::Node& parent) {
  engine::Node& root = AddNode(parent, "Bravo", kBravoPlace, {1000, 280});
  root.AddComponent<engine::CanvasGroup>();
  auto& ribbon = root.AddComponent<engine::Image>();
  ribbon.sprite = "ui/bravo_banner";
  ribbon.raycastTarget = false;
  auto& banner = root.AddComponent<bravo>();
  // The band's centre is 15 units above the rect's: the tails hang below it.
  banner.title = &AddImage(root, "Title", "", {0, 15}, {780, 150});
  banner.title->preserveAspect = true;
  root.SetActive(false);
  return banner;
}

HintObject& BuildHintObject(engine::Node& parent, engine::Vec2 size) {
  engine::Image& toast = AddImage(parent, "HintObject", "ui/toast", {0, 0}, size);
  toast.color = engine::Color::Hex(0x1d1240, 0.88f);
  engine::Node& root = toast.node();
  auto& hint = root.AddComponent<HintObject>();
  hint.groupCanvas = &root.AddComponent<engine::CanvasGroup>();
  hint.hintText = &AddText(root, "Text", "", {0, 0}, {size.x - 60, size.y - 8}, 40, engine::Color::White());
  return hint;
}

}  // namespace game
