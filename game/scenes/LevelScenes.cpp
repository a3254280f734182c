#include "game/scenes/LevelScenes.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/i18n/TextFont.h"
#include "game/play/LevelControl.h"
#include "game/play/alternate/CategoryPlayCtrl.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/Clock.h"
#include "game/play/classic/FailTextAnim.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/LevelPieces.h"
#include "game/play/classic/Option.h"
#include "game/play/classic/bravo.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/GameLayout.h"
#include "game/shell/PanelManager.h"
#include "game/shell/PausePanel.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

struct LevelLook {
  engine::Color background;
  engine::Color card;
  engine::Color questionText;
  engine::Color topText;
  engine::Color button;
};

LevelLook LookFor(int themeId) {
  if (themeId == 1) {
    return {engine::Color::Hex(0xdff3ef), engine::Color::Hex(0xffffff), engine::Color::Hex(0x1f3b4d),
            engine::Color::Hex(0x1f3b4d), engine::Color::Hex(0xff7f66)};
  }
  return {engine::Color::Hex(0x3b2a7a), engine::Color::Hex(0xfff8ec), engine::Color::Hex(0x2b1d5c),
          engine::Color::White(), engine::Color::Hex(0xffc83d)};
}

// The question's own frame is 725 units wide; it is drawn at 940 canvas units (the content is
// written to fit four lines of 48 px there).
constexpr float kQuestionScale = 940.0f / 725.0f;
constexpr int kQuestionFontSize = 37;

engine::Text& AddText(engine::Node& parent, const char* name, engine::Vec2 pos, engine::Vec2 size, int fontSize,
                      engine::Color color) {
  engine::Node& n = parent.AddChild(name);
  n.rect().anchoredPosition = pos;
  n.rect().sizeDelta = size;
  auto& text = n.AddComponent<engine::Text>();
  text.fontSize = fontSize;
  text.bold = true;
  text.color = color;
  text.raycastTarget = false;
  return text;
}

/// The pause button: two bars on a round badge.
engine::Button& AddPauseButton(engine::Node& parent, const LevelLook& look) {
  engine::Node& node = parent.AddChild("Back");
  node.rect().anchoredPosition = {-440.0f, 860.0f};
  node.rect().sizeDelta = {130.0f, 130.0f};
  auto& badge = node.AddComponent<engine::Image>();
  badge.sprite = "ui/circle";
  badge.color = look.button;
  for (float x : {-20.0f, 20.0f}) {
    engine::Node& bar = node.AddChild(x < 0 ? "BarLeft" : "BarRight");
    bar.rect().anchoredPosition = {x, 0.0f};
    bar.rect().sizeDelta = {20.0f, 56.0f};
    auto& image = bar.AddComponent<engine::Image>();
    image.sprite = "ui/rounded";
    image.color = look.background;
    image.raycastTarget = false;
  }
  node.AddComponent<ButtonAnim>();
  return node.AddComponent<engine::Button>();
}

struct LevelScreen {
  engine::Node* canvas = nullptr;
  engine::Node* questionGroup = nullptr;
  engine::Button* back = nullptr;
};

/// Everything both level screens show; returns the parts a controller needs beyond the wiring done here.
LevelScreen BuildLevelScreen(engine::Scene& scene, int themeId, LevelControl& control) {
  const LevelLook look = LookFor(themeId);
  LevelScreen screen;
  engine::Node& canvas = scene.root().AddChild("Canvas");
  canvas.rect().Stretch();
  screen.canvas = &canvas;

  engine::Node& background = canvas.AddChild("Background");
  background.rect().Stretch();
  background.AddComponent<engine::Image>().color = look.background;

  screen.back = &AddPauseButton(canvas, look);
  control.questionJindu = &AddText(canvas, "Progress", {0.0f, 860.0f}, {400.0f, 100.0f}, 56, look.topText);

  Clock& clock = BuildClock(canvas, {0.0f, 680.0f}, themeId);
  control.clockTime = clock.text;

  engine::Node& card = canvas.AddChild("QuestionCard");
  card.rect().anchoredPosition = {0.0f, 230.0f};
  card.rect().sizeDelta = {1000.0f, 654.0f};
  auto& cardImage = card.AddComponent<engine::Image>();
  cardImage.sprite = "ui/question_card";
  cardImage.color = look.card;

  engine::Node& group = card.AddChild("Question");
  group.rect().localScale = {kQuestionScale, kQuestionScale};
  group.rect().sizeDelta = {725.0f, 460.0f};
  screen.questionGroup = &group;
  engine::Text& question = AddText(group, "Text", {0.0f, -15.0f}, {725.0f, 350.0f}, kQuestionFontSize, look.questionText);
  question.node().AddComponent<TextFont>();
  control.QuestionText = &question;

  engine::Node& options = canvas.AddChild("Options");
  options.rect().anchoredPosition = {0.0f, -460.0f};
  options.rect().sizeDelta = {1080.0f, 720.0f};
  for (size_t i = 0; i < 4; ++i) {
    const float y = 255.0f - 170.0f * static_cast<float>(i);
    control.OptionsList[i] = &BuildOption(options, "Option" + std::to_string(i + 1), {0.0f, y}, themeId);
  }

  engine::Node& overlay = canvas.AddChild("Overlay");
  overlay.rect().anchoredPosition = {0.0f, 230.0f};
  overlay.rect().sizeDelta = {1080.0f, 700.0f};
  control.failText = &BuildFailText(overlay);
  control.bravoBanner = &BuildBravo(overlay);

  auto& layout = canvas.AddComponent<GameLayout>();
  layout.Options = &options;

  AddPausePanel(canvas, themeId);
  AddPanelManager(canvas);
  // The clock's top layer draws over the panels' mask (the failure panel lifts the clock there).
  clock.highSorting->SetAsLastSibling();

  scene.root().AddChild("GameCommon").AddComponent<GameCommon>();
  return screen;
}

}  // namespace

void BuildGameScene(engine::Scene& scene, int themeId) {
  engine::Node& controlNode = scene.root().AddChild("GameControl");
  auto& control = controlNode.AddComponent<GameControl>();
  const LevelScreen screen = BuildLevelScreen(scene, themeId, control);

  engine::Node& picture = screen.questionGroup->AddChild("Picture");
  picture.rect().anchoredPosition = {0.0f, 100.0f};
  picture.rect().sizeDelta = {330.0f, 200.0f};
  auto& image = picture.AddComponent<engine::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  picture.SetActive(false);
  control.Picture = &image;

  control.SetBackButton(*screen.back);
}

void BuildNewGameScene(engine::Scene& scene, int themeId) {
  engine::Node& controlNode = scene.root().AddChild("NewGameControl");
  auto& control = controlNode.AddComponent<NewGameControl>();
  auto& reader = controlNode.AddComponent<CategoryPlayCtrl>();
  reader.gameControl = &control;
  control.categoryPlayCtrl = &reader;
  const LevelScreen screen = BuildLevelScreen(scene, themeId, control);

  engine::Node& icon = screen.canvas->AddChild("CategoryIcon");
  icon.rect().anchoredPosition = {440.0f, 860.0f};
  icon.rect().sizeDelta = {120.0f, 120.0f};
  auto& iconImage = icon.AddComponent<engine::Image>();
  iconImage.preserveAspect = true;
  iconImage.raycastTarget = false;
  icon.SetActive(false);
  control.categoryIcon = &iconImage;

  control.SetBackButton(*screen.back);
}

}  // namespace game
