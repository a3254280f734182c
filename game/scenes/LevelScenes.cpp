#include "game/scenes/LevelScenes.h"

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdIcon.h"
#include "game/categories/CategoryGuide.h"
#include "game/outcome/GetMoneyPanel.h"
#include "game/outcome/CoinPanel.h"
#include "game/outcome/EnergyPanel.h"
#include "game/outcome/FailButton.h"
#include "game/outcome/FailPanel.h"
#include "game/outcome/FamePanel.h"
#include "game/outcome/RankPoint.h"
#include "game/outcome/RelifePanel.h"
#include "game/outcome/SuccessPanel.h"
#include "game/outcome/UpgradePanel.h"
#include "game/play/BoosterFace.h"
#include "game/play/LevelControl.h"
#include "game/play/alternate/AlternateBoosters.h"
#include "game/play/alternate/NewSuccessPanel.h"
#include "game/play/alternate/CategoryPlayCtrl.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/ClassicBoosters.h"
#include "game/play/classic/Clock.h"
#include "game/play/classic/ExpertPanel.h"
#include "game/play/classic/FailTextAnim.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/HelpPanel.h"
#include "game/play/classic/LevelPieces.h"
#include "game/play/classic/Option.h"
#include "game/play/classic/RollingPanel.h"
#include "game/play/classic/bravo.h"
#include "game/shell/StarAnim.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/GameLayout.h"
#include "game/shell/PanelManager.h"
#include "game/shell/PausePanel.h"
#include "game/shell/RatePanel.h"
#include "game/shell/ShoppingPanel.h"
#include "game/state/GameCommon.h"
#include "game/tutorial/GuideManager.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ScreenCanvas.h"
#include "game/shell/ThemePalette.h"

namespace game {
namespace {

// The colours of one theme. LookFor fills the struct by position, so a swapped or inserted field
// would shift the colours without a compile error.
struct LevelLook {
  engine::Color background;
  engine::Color card;
  engine::Color questionText;
  engine::Color topText;
  engine::Color button;
  engine::Color chip;
};

LevelLook LookFor(int themeId) {
  const ThemePalette& p = Palette(themeId);
  return {p.background, p.card, p.ink, p.onBackground, p.primary, p.chip};
}

// The question's own frame is 725 units wide; it is drawn at 940 canvas units (the content is
// written to fit four lines of 48 px there).
constexpr float kQuestionScale = 940.0f / 725.0f;
// 37 * 940 / 725 is about 48, so the text reaches its intended 48 px once the group is scaled.
constexpr int kQuestionFontSize = 37;

/// The pause button, which opens the pause panel.
engine::Button& AddPauseButton(engine::Node& parent, const LevelLook& look) {
  engine::Image& sign = AddPauseSign(parent, "Back", {-440.0f, 860.0f}, 130.0f, look.button, look.background);
  // The image is what a tap hits, so it has to accept raycasts for the button added below to
  // react.
  sign.raycastTarget = true;
  sign.node().AddComponent<ButtonAnim>();
  return sign.node().AddComponent<engine::Button>();
}

struct LevelScreen {
  engine::Node* canvas = nullptr;
  engine::Node* questionGroup = nullptr;
  engine::Node* buttons = nullptr;
  engine::Node* progress = nullptr;
  engine::Button* back = nullptr;
  /// Over the question card: failure text, bravo banner, the rank panel.
  engine::Node* overlay = nullptr;
  /// The layers that draw above the panels' mask, raised last.
  std::vector<engine::Node*> highLayers;
};

/// The top bar: pause button, coin counter, and for the classic play energy and lives; the fame counter
/// waits out of sight until fame is paid.
void AddTopBar(LevelScreen& screen, const LevelLook& look, int themeId, bool classic) {
  engine::Node& canvas = *screen.canvas;
  screen.back = &AddPauseButton(canvas, look);
  PinToTop(screen.back->node());
  PinToLeft(screen.back->node());
  CoinPanel& coins = AddCoinPanel(canvas, {-220.0f, 860.0f}, themeId);
  PinToTop(coins.node());
  screen.highLayers.push_back(coins.highSorting);
  if (classic) {
    EnergyPanel& energy = AddEnergyPanel(canvas, {30.0f, 860.0f}, themeId);
    PinToTop(energy.node());
    screen.highLayers.push_back(energy.highSorting);
    RelifePanel& lives = AddRelifePanel(canvas, {300.0f, 860.0f}, themeId);
    PinToTop(lives.node());
    screen.highLayers.push_back(lives.highSorting);
  }
  FamePanel& fame = AddFamePanel(canvas, {classic ? 300.0f : 220.0f, 860.0f}, themeId);
  PinToTop(fame.node());
  fame.SetHideSorting();
  screen.highLayers.push_back(fame.highSorting);
}

/// Everything both level screens show, up to the booster band.
LevelScreen BuildLevelScreen(engine::Scene& scene, int themeId, LevelControl& control, bool classic) {
  const LevelLook look = LookFor(themeId);
  LevelScreen screen;
  engine::Node& canvas = AddScreenCanvas(scene);
  screen.canvas = &canvas;

  engine::Node& background = canvas.AddChild("Background");
  background.rect().Stretch();
  background.AddComponent<engine::Image>().color = look.background;
  if (themeId == 1) AddStarAnim(canvas);
  AddTopBar(screen, look, themeId, classic);

  engine::Node& progress = canvas.AddChild("ProgressChip");
  progress.rect().anchoredPosition = {-330.0f, 690.0f};
  progress.rect().sizeDelta = {200.0f, 84.0f};
  PinToTop(progress);
  screen.progress = &progress;
  AddRoundedBox(progress, "Chip", {0.0f, 0.0f}, {200.0f, 84.0f}, 42.0f, look.chip);
  control.questionJindu = &AddText(progress, "Progress", "", {0.0f, 0.0f}, {200.0f, 84.0f}, 48, look.topText);

  Clock& clock = BuildClock(canvas, {0.0f, 685.0f}, themeId);
  PinToTop(clock.node());
  control.clockTime = clock.text;
  screen.highLayers.push_back(clock.highSorting);
  PinToTop(AddAdIcon(canvas, {380.0f, 690.0f}).node());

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
  control.QuestionText =
      &AddText(group, "Text", "", {0.0f, -15.0f}, {725.0f, 350.0f}, kQuestionFontSize, look.questionText);

  engine::Node& options = canvas.AddChild("Options");
  options.rect().anchoredPosition = {0.0f, -460.0f};
  options.rect().sizeDelta = {1080.0f, 720.0f};
  PinToBottom(options);
  for (size_t i = 0; i < 4; ++i) {
    const float y = 255.0f - 170.0f * static_cast<float>(i);
    control.OptionsList[i] = &BuildOption(options, "Option" + std::to_string(i + 1), {0.0f, y}, themeId);
  }

  engine::Node& buttons = canvas.AddChild("Buttons");
  // The band holds the 130-unit booster buttons, 35 units below the answers on every screen shape.
  buttons.rect().anchoredPosition = {0.0f, -890.0f};
  buttons.rect().sizeDelta = {1080.0f, kBoosterSize.y};
  PinToBottom(buttons);
  screen.buttons = &buttons;

  // The verdicts (the WRONG stamp, the EXCELLENT banner) land just above the question card, over
  // the clock and the progress chip that no longer matter then, so the question stays readable.
  engine::Node& overlay = canvas.AddChild("Overlay");
  overlay.rect().anchoredPosition = {0.0f, 840.0f};
  overlay.rect().sizeDelta = {1080.0f, 700.0f};
  control.failText = &BuildFailText(overlay);
  control.bravoBanner = &BuildBravo(overlay);
  screen.overlay = &overlay;

  auto& layout = canvas.AddComponent<GameLayout>();
  layout.Options = &options;
  layout.Buttons = &buttons;

  scene.root().AddChild("GameCommon").AddComponent<GameCommon>();
  control.SetBackButton(*screen.back);
  return screen;
}

/// The dialogs both level screens hold, the panel manager, the tutor above them, and the layers raised
/// above its mask.
GuideManager& FinishLevelScreen(LevelScreen& screen, int themeId, LevelControl& control) {
  engine::Node& canvas = *screen.canvas;
  AddPausePanel(canvas, themeId);
  FailPanel& fail = AddFailPanel(canvas, themeId);
  fail.failButton->daoju = screen.buttons;
  AddShoppingPanel(canvas, themeId);
  AddGetMoneyPanel(canvas, themeId);
  AddRatePanel(canvas, themeId);
  AddPanelManager(canvas);
  // Above every dialog, under the counters that pay its reward.
  AddUpgradePanel(canvas, themeId);
  GuideManager& guide = AddGuideManager(canvas, themeId, control);
  guide.jindu = screen.progress;
  guide.buttonParent = screen.buttons;
  for (engine::Node* layer : screen.highLayers) layer->SetAsLastSibling();
  return guide;
}

/// The booster the tutor explains, by the name its builder gave the button.
engine::Node* Booster(const LevelScreen& screen, const char* name) { return screen.buttons->Find(name); }

}  // namespace

void BuildGameScene(engine::Scene& scene, int themeId) {
  engine::Node& controlNode = scene.root().AddChild("GameControl");
  auto& control = controlNode.AddComponent<GameControl>();
  LevelScreen screen = BuildLevelScreen(scene, themeId, control, true);

  engine::Image& image =
      AddImage(*screen.questionGroup, "Picture", "", {0.0f, 100.0f}, {330.0f, 200.0f}, engine::Color::White(), true);
  // A flag's white stripe would melt into the white card without a rim.
  image.frameWidth = 3.0f;
  image.node().SetActive(false);
  control.Picture = &image;
  control.rankPoint = &AddRankPoint(*screen.overlay, themeId);

  AddClassicBoosters(*screen.buttons, themeId);
  RollingPanel& rolling = AddRollingPanel(*screen.canvas, themeId);
  AddExpertPanel(*screen.canvas, themeId);
  AddHelpPanel(*screen.canvas, themeId);
  AddSuccessPanel(*screen.canvas, themeId);
  GuideManager& guide = FinishLevelScreen(screen, themeId, control);
  guide.trashBtn = Booster(screen, "deleteBtn");
  guide.resetBtn = Booster(screen, "resetBtn");
  guide.expertBtn = Booster(screen, "ExpertCaller");
  guide.rollItems = rolling.node().Find("Frame/RollItems");
  guide.rerollBtn = rolling.node().Find("Reroll");
  rolling.guide = &guide;
}

void BuildNewGameScene(engine::Scene& scene, int themeId) {
  engine::Node& controlNode = scene.root().AddChild("NewGameControl");
  auto& control = controlNode.AddComponent<NewGameControl>();
  auto& reader = controlNode.AddComponent<CategoryPlayCtrl>();
  reader.gameControl = &control;
  control.categoryPlayCtrl = &reader;
  LevelScreen screen = BuildLevelScreen(scene, themeId, control, false);

  engine::Image& iconImage =
      AddImage(*screen.canvas, "CategoryIcon", "", {440.0f, 860.0f}, {120.0f, 120.0f}, engine::Color::White(), true);
  PinToTop(iconImage.node());
  iconImage.node().SetActive(false);
  control.categoryIcon = &iconImage;

  AddAlternateBoosters(*screen.buttons, themeId);
  AddNewSuccessPanel(*screen.canvas, themeId);
  // Only the press-triggered booster steps run here: the alternate play has no roll and no level track.
  GuideManager& guide = FinishLevelScreen(screen, themeId, control);
  guide.trashBtn = Booster(screen, "NdeleteBtn");
  guide.resetBtn = Booster(screen, "NresetBtn");
  // The category-mode hints after a level, over everything else.
  AddCategoryGuide(*screen.canvas, themeId, nullptr);
}

}  // namespace game
