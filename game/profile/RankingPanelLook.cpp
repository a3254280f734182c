// The look of the ranking strip in both themes: five rows of 135 behind a mask, each with its number,
// flag, name and (on the player's row) level.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/profile/RankItem.h"
#include "game/profile/RankingPanel.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

// Sets the height of the strip: 5 rows of 135 make a window of 675.
constexpr int kVisibleRows = 5;
constexpr float kWidth = 860.0f;
// 15 less than RankingPanel::kRowHeight in height, which leaves a gap of 15 between neighbouring
// plates.
constexpr engine::Vec2 kRowSize{840.0f, 120.0f};

const std::vector<std::string> kCompetitorFlags{"flag/us", "flag/gb", "flag/de", "flag/fr",
                                                "flag/br", "flag/jp", "flag/in"};

/// The player's flag: the country most players of the language come from.
std::string IdentityFlag() {
  // The names must match GameCommon::language() exactly, since the lookup compares whole strings
  // with no change of case. The code completes the image name, so "Spanish" gives "flag/es".
  static const std::vector<std::pair<std::string, std::string>> kByLanguage{
      {"English", "us"},  {"Spanish", "es"}, {"German", "de"},   {"Portuguese", "br"}, {"French", "fr"},
      {"Italian", "it"},  {"Polish", "pl"},  {"Dutch", "nl"},    {"Hungarian", "hu"},  {"Czech", "cz"},
      {"Arabic", "sa"},   {"Japanese", "jp"}, {"Korean", "kr"},  {"Hindi", "in"},      {"Russian", "ru"},
      {"Thai", "th"},     {"Vietnamese", "vn"}};
  const std::string language = GameCommon::language();
  for (const auto& [name, code] : kByLanguage) {
    if (name == language) return "flag/" + code;
  }
  // A language missing from the table gets the same flag as English.
  return "flag/us";
}

// Gives a bare row node its RankItem and fills in the parts that component works on. The texts and
// the flag start blank, because the same builder serves the list's rows and the floating copy and
// knows nothing of the position a row will show.
void BuildRow(engine::Node& row, const DialogLook& look) {
  auto& item = row.AddComponent<RankItem>();
  item.group = &row.AddComponent<engine::CanvasGroup>();
  // The two names are not literal: green holds the theme's card shadow and orange its primary
  // colour. A new row is painted in green.
  item.green = look.cardShadow;
  item.orange = look.primary;
  item.colorImg = &AddRoundedBox(row, "Bg", {0.0f, 0.0f}, kRowSize, 40.0f, item.green);
  item.rankNum = &AddText(row, "Rank", "", {-340.0f, 0.0f}, {150.0f, 90.0f}, 50, engine::Color::White());
  item.rankNum->outlines[0] = {true, engine::Color::Hex(0x2b1d5c), {2.0f, -2.0f}};
  item.flag = &AddImage(row, "Flag", "", {-200.0f, 0.0f}, {105.0f, 70.0f}, engine::Color::White(), true);
  item.nameTxt = &AddText(row, "Name", "", {40.0f, 0.0f}, {360.0f, 80.0f}, 44, look.text);
  item.levelTxt = &AddText(row, "Level", "", {310.0f, 0.0f}, {200.0f, 70.0f}, 36, look.text);
  // Starts hidden, since only the player's row shows a level.
  item.levelTxt->node().SetActive(false);
  item.identityFlag = IdentityFlag();
  item.flagList = kCompetitorFlags;
}

}  // namespace

// Builds the window and wires the panel to it, but makes no rows and opens nothing: the list stays
// empty until InitRankPanel runs.
RankingPanel& AddRankingPanel(engine::Node& parent, engine::Vec2 pos, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& strip = parent.AddChild("RankingPanel");
  strip.rect().anchoredPosition = pos;
  strip.rect().sizeDelta = {kWidth, RankingPanel::kRowHeight * kVisibleRows};
  auto& group = strip.AddComponent<engine::CanvasGroup>();
  // Invisible until InitRankPanel fades the strip in through this same group, handed to the panel
  // below.
  group.alpha = 0.0f;
  // The climb scrolls the list; the player's drags would pull it from under the floating row.
  group.blocksRaycasts = false;
  engine::Node& list = strip.AddChild("List");
  list.rect().Stretch();
  auto& viewport = list.AddComponent<engine::Image>();
  viewport.color = engine::Color::Clear();
  list.AddComponent<engine::Mask>().showMaskGraphic = false;
  auto& scroll = list.AddComponent<engine::ScrollList>();

  auto& panel = strip.AddComponent<RankingPanel>();
  panel.scrollControl = &scroll;
  panel.group = &group;
  // The look is captured by value because rows are built after this function has returned, when a
  // reference to the local would dangle.
  panel.rankItem = [look](engine::Node& row) { BuildRow(row, look); };
  return panel;
}

}  // namespace game
