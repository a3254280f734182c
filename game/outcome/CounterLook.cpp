/*
 * Builds the visual parts of the counters: layers, pill, number, icon and the sprites that fly to
 * them. AddCounterBody picks colours by theme and measurements by kind, creates the three layers
 * and puts the pill on the normal one. It returns pointers into the node tree, which Wire then
 * copies into the counter component. The flyer functions share one template and differ in their
 * sprites and animation component.
 */
#include "game/outcome/CounterLook.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/outcome/CurrencyCounter.h"
#include "game/outcome/Theme_CoinAnim.h"
#include "game/outcome/Theme_FameAnim.h"
#include "game/outcome/coinefect.h"
#include "game/profile/PlayerLevelManager.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ThemePalette.h"

namespace game {
namespace {

constexpr int kSpinFrames = 6;
// Also the height of the number's box; half of it is the corner radius, which makes the pill's
// ends round.
constexpr float kPillHeight = 80.0f;
constexpr float kShadowDrop = 6.0f;
constexpr float kRimWidth = 3.0f;
constexpr float kFlyingSize = 90.0f;
constexpr float kSparkleSize = 100.0f;
constexpr float kSparkleGrowth = 2.0f;
constexpr float kPlusSize = 56.0f;

struct CounterTheme {
  engine::Color rim;
  engine::Color pill;
  engine::Color shadow;
  engine::Color number;
  engine::Color plus;
  engine::Color plusMark;
  engine::Color barTrack;
  engine::Color barFill;
};

// The values are matched to CounterTheme by position, so a field added or moved there must be
// moved here too. The primary colour serves both the plus disc and the bar fill.
CounterTheme ThemeOf(int themeId) {
  const ThemePalette& p = Palette(themeId);
  return {p.counter.rim, p.counter.pill,    p.counter.shadow, p.counter.number,
          p.primary,     p.onPrimary,       p.counter.barTrack, p.primary};
}

// Measurements are in the pill's own coordinates, with x = 0 at its centre. ShapeOf fills the
// fields by position.
struct Shape {
  float pillWidth;
  float iconSize;
  float iconX;
  /// Centre and width of the number's box.
  float numberX;
  float numberWidth;
  int fontSize;
  const char* iconSprite;
};

Shape ShapeOf(CounterIcon kind) {
  switch (kind) {
    case CounterIcon::Coin:
      // The parts are fitted edge to edge. The icon covers x from -144 to -56, the number's box
      // -56 to 48, and the plus disc 52 to 108 inside a pill that ends at 110. Widening one means
      // moving its neighbours.
      return {220, 88, -100, -4, 104, 36, "counters/coin_0"};
    case CounterIcon::Energy:
      return {220, 88, -100, -4, 104, 36, "counters/energy"};
    case CounterIcon::Fame:
      break;
  }
  // Fame leaves the switch to end here, so the function also returns a shape for a value outside
  // the listed kinds.
  return {230, 100, -105, 25, 170, 30, "counters/level_0"};
}

engine::Node& AddStretched(engine::Node& parent, const std::string& name) {
  engine::Node& n = parent.AddChild(name);
  n.rect().Stretch();
  return n;
}

engine::Button& AddPlus(engine::Node& parent, float x, const CounterTheme& theme) {
  engine::Image& badge = AddImage(parent, "Plus", "ui/circle", {x, 0}, {kPlusSize, kPlusSize}, theme.plus);
  // The disc is the surface that receives the click for the button added below.
  badge.raycastTarget = true;
  engine::Node& plus = badge.node();
  // Two crossed bars, 30 by 9 and 9 by 30, form the plus sign without a sprite of its own.
  AddImage(plus, "Across", "ui/rounded", {0, 0}, {30, 9}, theme.plusMark);
  AddImage(plus, "Down", "ui/rounded", {0, 0}, {9, 30}, theme.plusMark);
  plus.AddComponent<ButtonAnim>();
  return plus.AddComponent<engine::Button>();
}

/// A sprite of kFlyingSize driven by `Anim`, with its sparkle child hidden until it lands.
template <class Anim>
Anim& AddFlyer(engine::Node& parent, const std::string& name, const std::string& sprite, const std::string& sparkle) {
  engine::Image& image = AddImage(parent, name, sprite, {0, 0}, {kFlyingSize, kFlyingSize});
  // The sparkle is a child of the flying sprite, so it moves along with it and appears where the
  // sprite lands.
  engine::Image& glow = AddImage(image.node(), "Sparkle", sparkle, {0, 0}, {kSparkleSize, kSparkleSize});
  auto& effect = glow.node().AddComponent<coinefect>();
  effect.image = &glow;
  effect.s = kSparkleGrowth;
  glow.node().SetActive(false);
  auto& anim = image.node().AddComponent<Anim>();
  // `Anim` needs an `effect` member that can point to a coinefect. The pointer refers to a
  // component on the flyer's own child.
  anim.effect = &effect;
  return anim;
}

// Numbers start at 0: the stem "counters/coin_" with a count of 6 gives coin_0 to coin_5. A count
// of 0 gives an empty list.
std::vector<std::string> Numbered(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(stem + std::to_string(i));
  return names;
}

}  // namespace

void CounterLayers::Wire(CurrencyCounter& counter) const {
  counter.hideSorting = hide;
  counter.normalSorting = normal;
  counter.highSorting = high;
}

// The call order matters, because later siblings draw above earlier ones. What `parent` already
// holds ends up between the hide layer and the normal layer, with the high layer on top.
CounterLayers AddCounterLayers(engine::Node& parent, const std::string& name) {
  CounterLayers layers;
  // Hidden means out of sight: behind everything `parent` holds, its background included.
  layers.hide = &AddStretched(parent, name + "Hide");
  layers.hide->SetAsFirstSibling();
  layers.normal = &AddStretched(parent, name + "Normal");
  layers.high = &AddStretched(parent, name + "High");
  return layers;
}

void CounterBody::Wire(CurrencyCounter& counter) const {
  // This Wire hides the one of the base, so the layers have to be passed on by an explicit call.
  CounterLayers::Wire(counter);
  // Flying sprites aim at the icon; without one the counter's root takes its place.
  counter.endPoint = icon ? &icon->node() : root;
}

CounterBody AddCounterBody(engine::Node& parent, const std::string& name, engine::Vec2 position, int themeId,
                           CounterIcon kind) {
  const CounterTheme theme = ThemeOf(themeId);
  const Shape shape = ShapeOf(kind);
  // The layers must exist first, since the root node is created inside the normal one.
  CounterBody body{AddCounterLayers(parent, name)};

  engine::Node& root = body.normal->AddChild(name + "Panel");
  root.rect().anchoredPosition = position;
  root.rect().sizeDelta = {shape.pillWidth, kPillHeight};
  body.root = &root;
  // Shadow, rim and pill are added from back to front. The rim is larger by kRimWidth on each
  // side, so a 220 by 80 pill gets a 226 by 86 rim with radius 43, of which only the edge remains
  // visible.
  AddRoundedBox(root, "Shadow", {0, -kShadowDrop}, {shape.pillWidth, kPillHeight}, kPillHeight / 2, theme.shadow);
  const engine::Vec2 rimSize{shape.pillWidth + 2 * kRimWidth, kPillHeight + 2 * kRimWidth};
  AddRoundedBox(root, "Rim", {0, 0}, rimSize, rimSize.y / 2, theme.rim);
  AddRoundedBox(root, "Pill", {0, 0}, {shape.pillWidth, kPillHeight}, kPillHeight / 2, theme.pill);

  // The fame number is raised by 8 to leave room for the progress bar below it.
  const float numberY = kind == CounterIcon::Fame ? 8.0f : 0.0f;
  engine::Node& numberNode = root.AddChild("Number");
  numberNode.rect().anchoredPosition = {shape.numberX, numberY};
  numberNode.rect().sizeDelta = {shape.numberWidth, kPillHeight};
  auto& number = numberNode.AddComponent<engine::Text>();
  number.fontSize = shape.fontSize;
  number.bold = true;
  // A number too wide for its box stays on one line instead of breaking in two.
  number.wrap = false;
  number.color = theme.number;
  number.raycastTarget = false;
  body.number = &number;

  if (kind == CounterIcon::Fame) {
    // Short of the pill's round right end, which would cut its corner.
    const engine::Vec2 barPos{15.0f, -22.0f};
    const engine::Vec2 barSize{150.0f, 12.0f};
    AddImage(root, "Track", "", barPos, barSize, theme.barTrack);
    // Same place and size as the track and added after it, so the filled part covers the track
    // from one side. It starts empty until the fill amount is set.
    engine::Image& bar = AddImage(root, "Bar", "", barPos, barSize, theme.barFill);
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0.0f;
    body.bar = &bar;
  } else {
    // Only kinds other than Fame get a plus, and only Fame gets a bar. For a 220 pill x is 110 -
    // 28 - 2 = 80, which leaves 2 units between the disc and the pill's end.
    body.plus = &AddPlus(root, shape.pillWidth / 2 - kPlusSize / 2 - 2.0f, theme);
  }
  // Added last so that it draws over the left end of the pill, which it overlaps.
  body.icon = &AddImage(root, "Icon", shape.iconSprite, {shape.iconX, 0}, {shape.iconSize, shape.iconSize});
  return body;
}

Theme_CoinAnim& AddFlyingCoin(engine::Node& parent) {
  auto& anim = AddFlyer<Theme_CoinAnim>(parent, "FlyingCoin", "counters/coin_0", "counters/sparkle");
  // Frame 0 is also the sprite the coin is created with, so the spin starts from the picture
  // already shown.
  anim.coinImgs = Numbered("counters/coin_", kSpinFrames);
  return anim;
}

// Energy has a single picture, so no frame list is set.
Theme_CoinAnim& AddFlyingEnergy(engine::Node& parent) {
  return AddFlyer<Theme_CoinAnim>(parent, "FlyingEnergy", "counters/energy", "counters/sparkle");
}

Theme_FameAnim& AddFlyingFame(engine::Node& parent) {
  auto& anim = AddFlyer<Theme_FameAnim>(parent, "FlyingFame", "counters/fame_0", "counters/sparkle_0");
  // Both lists have one entry per player level, so an index valid for the icons is valid for the
  // sparkles too.
  anim.icons = Numbered("counters/fame_", PlayerLevelManager::kLevelCount);
  anim.effects = Numbered("counters/sparkle_", PlayerLevelManager::kLevelCount);
  return anim;
}

std::vector<std::string> LevelIcons() { return Numbered("counters/level_", PlayerLevelManager::kLevelCount); }

}  // namespace game
