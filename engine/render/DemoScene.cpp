/*
 * Builds a fixed test page out of ordinary nodes and components, with positions and sizes written
 * as plain numbers. The sample lines come from a shared table and are stacked in a loop, while the
 * other parts are placed by hand. Sibling order decides what covers what, so the order of the
 * calls matters. Building adds to the scene's root and clears nothing, so a second call on the
 * same scene adds a second set.
 */
#include "engine/render/DemoScene.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

const std::vector<std::pair<std::string, std::pair<std::string, std::string>>>& DemoLines() {
  // Built on the first call and then shared by reference. Japanese and Korean name font families
  // of their own; the other lines use GameUI.
  static const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> lines{
      {"English", {"Pack my box with five dozen quiz jugs!", "GameUI"}},
      {"Spanish", {"¿Dónde está el señor? ¡Año nuevo!", "GameUI"}},
      {"German", {"Größe, Übung und Straße: schön!", "GameUI"}},
      {"Portuguese", {"Ação, coração e você não", "GameUI"}},
      {"French", {"L'élève où est le garçon ? Très bien", "GameUI"}},
      {"Italian", {"Perché è così bella la città", "GameUI"}},
      {"Polish", {"Zażółć gęślą jaźń", "GameUI"}},
      {"Dutch", {"Één ijsje, zeer geïnteresseerd", "GameUI"}},
      {"Hungarian", {"Árvíztűrő tükörfúrógép", "GameUI"}},
      {"Czech", {"Příliš žluťoučký kůň úpěl", "GameUI"}},
      {"Arabic", {"السؤال رقم 12 من 30", "GameUI"}},
      {"Japanese", {"日本語のクイズ、こんにちは", "GameUI-Japanese"}},
      {"Korean", {"안녕하세요, 퀴즈를 시작합니다", "GameUI-Korean"}},
      {"Hindi", {"क्षेत्र: बहुत बढ़िया! प्रश्न 5", "GameUI"}},
      {"Russian", {"Съешь же ещё этих мягких булок", "GameUI"}},
      {"Thai", {"สวัสดีครับ ยินดีต้อนรับ", "GameUI"}},
      {"Vietnamese", {"Tiếng Việt: Xin chào các bạn", "GameUI"}},
  };
  return lines;
}

namespace {

// Sets position and size but leaves the new node's other layout values at their defaults.
Node& Place(Node& parent, const std::string& name, Vec2 pos, Vec2 size) {
  Node& n = parent.AddChild(name);
  n.rect().anchoredPosition = pos;
  n.rect().sizeDelta = size;
  return n;
}

}  // namespace

void BuildDemoScene(Scene& scene, const std::string& sprite) {
  Node& root = scene.root();
  Node& background = root.AddChild("Background");
  background.rect().Stretch();
  // With no sprite this draws as a plain fill, and as the first node added here it lies beneath
  // the rest.
  background.AddComponent<Image>().color = Color::Hex(0x1e2a5a);

  Node& title = Place(root, "Title", {0, 860}, {1000, 100});
  Text& titleText = title.AddComponent<Text>();
  titleText.text = "<color=#ffd24a>Quizzaro</color> <size=44>in 17 languages</size>";
  titleText.fontSize = 64;
  titleText.bold = true;
  titleText.outlines[0] = {true, Color::Hex(0x000000, 0.6f), {2, -2}};

  // The 17 lines step down by 78 from 740, so the last sits at -508, above the row at -700.
  // Another language would move the end to -586.
  float y = 740;
  for (const auto& [language, line] : DemoLines()) {
    Node& n = Place(root, "Line_" + language, {0, y}, {1000, 70});
    Text& t = n.AddComponent<Text>();
    t.text = line.first;
    t.font = line.second;
    t.fontSize = 44;
    t.alignment = language == "Arabic" ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    y -= 78;
  }

  Node& logo = Place(root, "Logo", {-300, -700}, {220, 220});
  Image& logoImage = logo.AddComponent<Image>();
  logoImage.sprite = sprite;
  // The colour is set just for the plain square, because ImageDrawer would also tint a sprite with
  // it.
  if (sprite.empty()) logoImage.color = Color::Hex(0xff7a3d);
  // Linear easing keeps the speed even, so one turn runs into the next without slowing.
  Tweens::Rotate(logo, -360.0f, 4.0f).Ease(Ease::Linear).Loops(-1);

  Node& clock = Place(root, "Clock", {-300, -700}, {260, 260});
  Image& ring = clock.AddComponent<Image>();
  ring.color = Color::Hex(0x4ad0ff, 0.5f);
  ring.fillMethod = FillMethod::Radial360;
  // A fill of 0.7 sweeps 252 of the 360 degrees.
  ring.fillAmount = 0.7f;
  // The ring is created after the logo but shares its centre. Taking the logo's index puts it
  // behind, where its 260 size shows around the 220 logo.
  clock.SetSiblingIndex(logo.siblingIndex());

  Node& button = Place(root, "PlayButton", {200, -700}, {440, 150});
  button.AddComponent<Image>().color = Color::Hex(0x3fbf5f);
  button.AddComponent<Button>();
  Node& label = button.AddChild("Label");
  label.rect().Stretch();
  Text& labelText = label.AddComponent<Text>();
  labelText.text = "PLAY";
  labelText.fontSize = 60;
  labelText.bold = true;
  labelText.raycastTarget = false;
  labelText.outlines[0] = {true, Color::Hex(0x1d6b30), {3, -3}};
}

}  // namespace engine
