#include "game/scenes/StartScenes.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/categories/CategoryBtn.h"
#include "game/categories/CategoryEntersPanel.h"
#include "game/categories/CategoryGuide.h"
#include "game/categories/CategoryUnlockPanel.h"
#include "game/daily/DailyBox.h"
#include "game/experts/ExpertBtn.h"
#include "game/profile/ProfileEnter.h"
#include "game/daily/DailyPanel.h"
#include "game/profile/NQuestPanel.h"
#include "game/profile/QuestListControl.h"
#include "game/profile/RecordPanel.h"
#include "game/profile/recordOpenBtn.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/ToggleGroupManager.h"
#include "game/outcome/GetMoneyPanel.h"
#include "game/outcome/CoinPanel.h"
#include "game/outcome/EnergyPanel.h"
#include "game/outcome/FamePanel.h"
#include "game/play/classic/HintObject.h"
#include "game/play/classic/LevelPieces.h"
#include "game/promo/UpdatePanel.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/PanelManager.h"
#include "game/shell/PlayBtn.h"
#include "game/shell/QuitPanel.h"
#include "game/shell/SettingBtn.h"
#include "game/shell/SettingPanel.h"
#include "game/shell/ShoppingPanel.h"
#include "game/shell/SparkBurst.h"
#include "game/shell/StarAnim.h"
#include "game/shell/StartAnim_theme1.h"
#include "game/shell/StartAnim_theme2.h"
#include "game/shell/StartGame.h"
#include "game/shell/ThemeBtn.h"
#include "game/shell/ThemePalette.h"
#include "game/shell/ThemePanel.h"
#include "game/state/GameCommon.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/StartNotice.h"
#include "game/shell/ScreenCanvas.h"

namespace game {
namespace {

// The title art: one picture per letter, drawn at 170 px in the bold UI font (tools/sprites/start_art.py).
constexpr const char* kTitle = "QUIZZARO";
constexpr int kLetterCount = 8;
constexpr int kLetterFontSize = 170;
constexpr float kLetterStep = 118.0f;
/// Between two letters' advances; the art's outline makes up for it.
constexpr float kLetterGap = -6.0f;
constexpr engine::Vec2 kLetterSize{150.0f, 200.0f};
constexpr engine::Vec2 kTitlePos{0.0f, 560.0f};
constexpr engine::Vec2 kPlayPos{0.0f, -250.0f};
constexpr engine::Vec2 kPlaySize{700.0f, 250.0f};
/// Between the notice under the play button and the bottom row, clear of the trophy and the medal.
constexpr engine::Vec2 kCategoryPos{0.0f, -650.0f};
constexpr float kCounterY = 860.0f;
constexpr float kCounterX = 330.0f;
constexpr int kSparksPerLetter = 8;

// `size` is the side of a square and `position` counts from the canvas centre. The index in the
// array picks the art, entry i showing deco_i, so reordering the entries would put the pictures in
// other places.
struct Decoration {
  engine::Vec2 position;
  float size;
  float rotation;
};

// Bubble, bulb, star, small star, trophy, medal: around the title's foot and the play button.
constexpr std::array<Decoration, 6> kDecorations{{
    {{-385.0f, 180.0f}, 180.0f, 8.0f},
    {{385.0f, 180.0f}, 180.0f, -8.0f},
    {{-400.0f, -30.0f}, 120.0f, -12.0f},
    {{400.0f, -20.0f}, 100.0f, 14.0f},
    {{-330.0f, -620.0f}, 210.0f, 6.0f},
    {{330.0f, -620.0f}, 210.0f, -6.0f},
}};

struct StartLook {
  engine::Color playText;
  engine::Color playOutline;
  engine::Color tagline;
};

StartLook LookFor(int themeId) {
  const ThemePalette& p = Palette(themeId);
  return {p.onPrimary, p.primaryOutline, p.onBackground};
}

// Art(1, "play") gives "start/1/play", so parts shared by both themes need the same picture name
// in both folders.
std::string Art(int themeId, const std::string& name) { return "start/" + std::to_string(themeId) + "/" + name; }

/// Centres of the title's letters: spaced by the letters' own advances in the font the art is drawn
/// with (an "I" is far narrower than a "Q"), or evenly when no font is registered.
std::vector<float> LetterCentres() {
  std::vector<float> widths;
  for (char c : std::string_view(kTitle)) {
    // Each letter is laid out alone, at the size and weight of the art, so its width does not
    // depend on its neighbours.
    engine::TextLayoutRequest request;
    request.text = std::string(1, c);
    request.size = kLetterFontSize;
    request.bold = true;
    widths.push_back(static_cast<float>(engine::TextLayout::Build(request).width));
  }
  // A single width of 0 switches the whole title to even spacing, so measured and fixed steps are
  // not mixed.
  const bool measured = std::all_of(widths.begin(), widths.end(), [](float w) { return w > 0.0f; });
  std::vector<float> centres;
  float x = 0.0f;
  for (size_t i = 0; i < widths.size(); ++i) {
    // Neighbouring centres lie half of each width apart, plus the gap: widths 100 and 40 give 70 -
    // 6 = 64.
    if (i > 0) x += measured ? (widths[i - 1] + widths[i]) / 2.0f + kLetterGap : kLetterStep;
    centres.push_back(x);
  }
  // x now holds the last centre, so taking off half of it centres the row: 0 and 64 become -32 and
  // 32.
  for (float& c : centres) c -= x / 2.0f;
  return centres;
}

std::vector<engine::Node*> AddLetters(engine::Node& title, int themeId) {
  std::vector<engine::Node*> letters;
  const std::vector<float> centres = LetterCentres();
  for (int i = 0; i < kLetterCount; ++i) {
    // Even letters sit 8 units up and turn by 4, odd ones sit 8 down and turn by -4, so neighbours
    // lean opposite ways.
    const engine::Vec2 pos{centres[static_cast<size_t>(i)], i % 2 == 0 ? 8.0f : -8.0f};
    engine::Image& letter =
        AddImage(title, "Letter" + std::to_string(i), Art(themeId, "letter_" + std::to_string(i)), pos, kLetterSize);
    letter.node().rect().localRotation = i % 2 == 0 ? 4.0f : -4.0f;
    letters.push_back(&letter.node());
  }
  return letters;
}

engine::Image& AddRibbon(engine::Node& title, int themeId) {
  engine::Image& ribbon = AddImage(title, "Ribbon", Art(themeId, "ribbon"), {0.0f, -170.0f}, {860.0f, 150.0f});
  // With a horizontal fill the ribbon can be shown in part across its width, which allows it to be
  // unrolled.
  ribbon.fillMethod = engine::FillMethod::Horizontal;
  return ribbon;
}

std::vector<engine::Node*> AddDecorations(engine::Node& canvas, int themeId) {
  std::vector<engine::Node*> things;
  for (size_t i = 0; i < kDecorations.size(); ++i) {
    const Decoration& d = kDecorations[i];
    engine::Image& thing = AddImage(canvas, "Thing" + std::to_string(i), Art(themeId, "deco_" + std::to_string(i)),
                                      d.position, {d.size, d.size});
    thing.node().rect().localRotation = d.rotation;
    things.push_back(&thing.node());
  }
  return things;
}

/// The play button: a group that the intro pops in, holding the pressable button with "PLAY" and the level.
/// The toast that says why PLAY did not start, above everything else on the screen.
void AddStartNotice(engine::Node& canvas) {
  engine::Node& area = canvas.AddChild("Notice");
  area.rect().anchoredPosition = {0.0f, -470.0f};
  // Three lines: the notice names five languages.
  area.rect().sizeDelta = {900.0f, 180.0f};
  area.AddComponent<StartNotice>().toast = &BuildHintObject(area, area.rect().sizeDelta);
}

/// The play button: a group that the intro pops in, holding the pressable button with "PLAY" and the level.
engine::Node& AddPlayButton(engine::Node& canvas, int themeId, StartPlay play) {
  const StartLook look = LookFor(themeId);
  engine::Node& group = canvas.AddChild("PlayBtn");
  group.rect().anchoredPosition = kPlayPos;
  group.rect().sizeDelta = kPlaySize;
  // Scale 0 keeps the button and its texts out of sight until the group is scaled up. The
  // pressable face is a separate node, so its ButtonAnim does not share a node with the intro's
  // scaling.
  group.rect().localScale = {0.0f, 0.0f};
  engine::Node& face = group.AddChild("Button");
  face.rect().sizeDelta = kPlaySize;
  face.AddComponent<engine::Image>().sprite = Art(themeId, "play");
  engine::Text& label = AddText(face, "Label", LanguageService::GetStringByKey("home_play", "PLAY"),
                                      {0.0f, 36.0f}, {640.0f, 120.0f}, 96, look.playText);
  label.outlines[0] = {true, look.playOutline, {3.0f, -3.0f}};
  engine::Text& level = AddText(face, "Level", "", {0.0f, -58.0f}, {640.0f, 70.0f}, 48, look.playText);
  face.AddComponent<ButtonAnim>();
  auto& button = face.AddComponent<engine::Button>();
  auto& playBtn = face.AddComponent<PlayBtn>();
  // Set before the wiring, so that Wire can already rely on the label.
  playBtn.levelText = &level;
  playBtn.Wire(button, play == StartPlay::Alternate);
  return group;
}

/// The round theme button in the bottom corner, with a "new" dot until the theme panel was opened once.
void AddThemeButton(engine::Node& canvas, int themeId) {
  engine::Node& node = canvas.AddChild("ThemeBtn");
  node.rect().anchoredPosition = {-420.0f, -850.0f};
  node.rect().sizeDelta = {150.0f, 150.0f};
  node.AddComponent<engine::Image>().sprite = Art(themeId, "theme_btn");
  // The dot sits 52 units right of and above the button's centre, within its half width of 75.
  engine::Image& dot = AddNewDot(node, {52.0f, 52.0f}, 40.0f);
  node.AddComponent<ButtonAnim>();
  auto& themeBtn = node.AddComponent<ThemeBtn>();
  themeBtn.newDot = &dot.node();
  themeBtn.SetButton(node.AddComponent<engine::Button>());
}

void AddIntroTheme1(engine::Node& canvas, engine::Node& title, engine::Node& playbtn,
                    std::vector<engine::Node*> things) {
  // The class names count themes from 1 while the ids start at 0, so StartAnim_theme1 belongs to
  // id 0.
  constexpr int kTheme = 0;
  auto& intro = canvas.AddComponent<StartAnim_theme1>();
  // The order of creation sets the layers inside the title: the round at the back, then the
  // ribbon, the letters and the sparks.
  intro.round = &AddImage(title, "Round", Art(kTheme, "round"), {0.0f, 40.0f}, {680.0f, 680.0f}).node();
  intro.ribbon = &AddRibbon(title, kTheme);
  intro.alpImg = AddLetters(title, kTheme);
  // One burst per letter, so particals and alpImg have the same length and can be paired by index.
  // The bursts all start at the title's centre, not at their letters.
  for (int i = 0; i < kLetterCount; ++i) {
    intro.particals.push_back(&AddSparkBurst(title, {0.0f, 0.0f}, Art(kTheme, "spark"), kSparksPerLetter));
  }
  // Hangs on the canvas, not the title, and is added after the decorations and the play button, so
  // it draws in front of them.
  intro.book = &AddImage(canvas, "Book", Art(kTheme, "book"), {0.0f, 120.0f}, {420.0f, 280.0f});
  intro.things = std::move(things);
  intro.playbtn = &playbtn;
}

void AddIntroTheme2(engine::Node& canvas, engine::Node& stars, engine::Node& title, engine::Node& playbtn,
                    std::vector<engine::Node*> things) {
  constexpr int kTheme = 1;
  auto& intro = canvas.AddComponent<StartAnim_theme2>();
  constexpr std::array<engine::Vec2, 3> kStarPlaces{{{-440.0f, -230.0f}, {450.0f, -260.0f}, {0.0f, 200.0f}}};
  const StarField field = AddStarField(stars, title, kStarPlaces);
  intro.bgstar1 = field.bgstar1;
  intro.bgstar2 = field.bgstar2;
  intro.starImg = field.starImg;
  intro.ribbon = &AddRibbon(title, kTheme);
  engine::Image& line = AddImage(title, "Line", Art(kTheme, "line"), {0.0f, -275.0f}, {760.0f, 40.0f});
  line.fillMethod = engine::FillMethod::Horizontal;
  intro.line = &line;
  for (int i = 0; i < 3; ++i) intro.lineStar_sprits[i] = Art(kTheme, "linestar_" + std::to_string(i));
  intro.lineStar = &AddImage(title, "LineStar", intro.lineStar_sprits[0], {380.0f, -275.0f}, {90.0f, 90.0f});
  intro.alpImg = AddLetters(title, kTheme);
  AddText(canvas, "Tagline", LanguageService::GetStringByKey("home_tagline", "How much do you know?"),
                {0.0f, 180.0f}, {520.0f, 160.0f}, 52, LookFor(kTheme).tagline);
  intro.things = std::move(things);
  intro.playbtn = &playbtn;
}

/// The statistics and answers buttons between the theme and settings buttons, with the browser of
/// answered questions and its review panel (drawn over the browser).
QuestListControl& AddRecordButtons(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Button& stats = AddDialogButton(canvas, "RecordBtn", LanguageService::GetStringByKey("record_open", "Stats"),
                                          {-175.0f, -885.0f}, {320.0f, 110.0f}, ButtonKind::Secondary, look);
  stats.node().AddComponent<recordOpenBtn>().SetButton(stats);
  engine::Button& list = AddDialogButton(canvas, "AnswersBtn", LanguageService::GetStringByKey("quests_open", "Answers"),
                                         {175.0f, -885.0f}, {320.0f, 110.0f}, ButtonKind::Secondary, look);
  QuestListControl& answers = AddQuestListControl(canvas, themeId);
  AddNQuestPanel(canvas, themeId);
  answers.SetOpenButton(list);
  return answers;
}

}  // namespace

void BuildStartScene(engine::Scene& scene, int themeId, StartPlay play) {
  engine::Node& canvas = AddScreenCanvas(scene);
  engine::Node& background = canvas.AddChild("Background");
  background.rect().Stretch();
  background.AddComponent<engine::Image>().sprite = Art(themeId, "bg");

  engine::Node& stars = canvas.AddChild("Stars");
  stars.rect().Stretch();
  engine::Node& title = canvas.AddChild("Title");
  title.rect().anchoredPosition = kTitlePos;
  title.rect().sizeDelta = {1080.0f, 800.0f};
  std::vector<engine::Node*> things = AddDecorations(canvas, themeId);
  engine::Node& playbtn = AddPlayButton(canvas, themeId, play);
  if (themeId == 1) {
    AddIntroTheme2(canvas, stars, title, playbtn, std::move(things));
  } else {
    AddIntroTheme1(canvas, title, playbtn, std::move(things));
  }
  // On screens taller than the design the counters keep to the top edge and the round buttons to
  // the bottom one, as on the level screens.
  AddThemeButton(canvas, themeId);
  PinToBottom(*canvas.Find("ThemeBtn"));
  PinToBottom(AddSettingButton(canvas, {420.0f, -850.0f}, themeId).node());
  if (play == StartPlay::Classic) {
    PinToBottom(AddExpertBtn(canvas, {-150.0f, -850.0f}, themeId).node());
    PinToBottom(AddProfileEnter(canvas, {150.0f, -850.0f}, themeId).node());
  }

  CoinPanel& coins = AddCoinPanel(canvas, {kCounterX, kCounterY}, themeId);
  PinToTop(coins.node());
  engine::Node* secondHigh = nullptr;
  if (play == StartPlay::Alternate) {
    FamePanel& fame = AddFamePanel(canvas, {-kCounterX, kCounterY}, themeId);
    PinToTop(fame.node());
    secondHigh = fame.highSorting;
  } else {
    EnergyPanel& energy = AddEnergyPanel(canvas, {-kCounterX, kCounterY}, themeId);
    PinToTop(energy.node());
    secondHigh = energy.highSorting;
  }

  AddThemePanel(canvas, themeId);
  AddLanguagePanel(canvas, themeId, play == StartPlay::Alternate);
  AddQuitPanel(canvas, themeId);
  AddSettingPanel(canvas, themeId);
  AddShoppingPanel(canvas, themeId);
  AddGetMoneyPanel(canvas, themeId);
  // The alternate play signs in on the calendar; the classic play, which collects expert cards,
  // opens the gift box.
  QuestListControl* answers = nullptr;
  engine::Node* categoryBtn = nullptr;
  if (play == StartPlay::Alternate) {
    AddDailyPanel(canvas, themeId);
    AddRecordPanel(canvas, themeId);
    answers = &AddRecordButtons(canvas, themeId);
    // Category mode belongs to the alternate play; the button hides itself for everyone else.
    categoryBtn = &AddCategoryBtn(canvas, kCategoryPos, themeId).node();
    AddCategoryEntersPanel(canvas, themeId);
    AddCategoryUnlockPanel(canvas, themeId);
  } else {
    AddDailyBox(canvas, themeId);
  }
  AddUpdatePanel(canvas, themeId);
  AddPanelManager(canvas);
  // Counters lifted by a reward draw over the panels' mask.
  secondHigh->SetAsLastSibling();
  coins.highSorting->SetAsLastSibling();
  AddStartNotice(canvas);
  if (categoryBtn) AddCategoryGuide(canvas, themeId, categoryBtn);

  scene.root().AddChild("GameCommon").AddComponent<GameCommon>();
  auto& start = scene.root().AddChild("StartGame").AddComponent<StartGame>();
  start.playbtn = &playbtn;
  start.questListControl = answers;
}

}  // namespace game
