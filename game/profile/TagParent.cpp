/*
 * Lays the categories out as a grid on a list that scrolls by rows. AddTagParent creates the
 * masked list and hands it to the component; Start then reads the category list once and opens the
 * ScrollList with two callbacks. The first builds a row of three blank tags, the second fills a
 * row for a given index. Since rows are reused, filling must set or hide every tag of the row and
 * not rely on what it showed before.
 */
#include "game/profile/TagParent.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/categories/CategoryModeData.h"
#include "game/profile/CategoryTag.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ThemePalette.h"

namespace game {
namespace {

constexpr engine::Vec2 kTagSize{280.0f, 250.0f};
// 20 more than the width of a tag; kRowHeight leaves the same gap between rows.
constexpr float kTagStep = 300.0f;
constexpr float kRowHeight = 270.0f;
constexpr engine::Vec2 kBarSize{196.0f, 28.0f};

// Builds one blank tag with both its unlocked and its locked parts, leaving it to CategoryTag to
// fill them in. The node name "Tag" plus the column is how the bind callback in Start finds the
// tag again, so the two must change together.
CategoryTag& AddTag(engine::Node& row, int column, int themeId) {
  const ThemePalette& p = Palette(themeId);
  engine::Node& tag = row.AddChild("Tag" + std::to_string(column));
  // Centres the middle column: columns 0, 1 and 2 land at -300, 0 and 300.
  tag.rect().anchoredPosition = {static_cast<float>(column - 1) * kTagStep, 0.0f};
  tag.rect().sizeDelta = kTagSize;
  auto& item = tag.AddComponent<CategoryTag>();
  item.unlockbg = p.cardTint;
  item.lockbg = Darker(p.cardTint, 0.85f);
  // Outside the faded group: the pieces of a rounded box would show through each other.
  item.bg = &AddRoundedBox(tag, "Bg", {0.0f, 0.0f}, kTagSize, 34.0f, p.cardTint);
  engine::Node& face = tag.AddChild("Face");
  face.rect().sizeDelta = kTagSize;
  item.canvasGroup = &face.AddComponent<engine::CanvasGroup>();
  item.icon = &AddImage(face, "Icon", "", {0.0f, 50.0f}, {120.0f, 120.0f}, engine::Color::White(), true);
  item.categoryName = &AddText(face, "Name", "", {0.0f, -35.0f}, {260.0f, 56.0f}, 38, p.ink);

  engine::Node& unlock = face.AddChild("Unlock");
  unlock.rect().sizeDelta = kTagSize;
  engine::Node& track = AddRoundedBox(unlock, "Track", {-38.0f, -90.0f}, kBarSize, kBarSize.y / 2.0f, Darker(p.cardTint, 0.75f));
  // 10 smaller than the track each way, so a rim of 5 stays visible around the fill. Its
  // horizontal fill makes the bar grow sideways.
  item.progressImg = &AddImage(track, "Fill", "", {0.0f, 0.0f}, kBarSize - engine::Vec2{10.0f, 10.0f}, p.accent);
  item.progressImg->fillMethod = engine::FillMethod::Horizontal;
  item.progressText = &AddText(unlock, "Percent", "", {105.0f, -90.0f}, {70.0f, 40.0f}, 28, p.ink);
  item.unlockGroup = &unlock;

  engine::Node& lock = face.AddChild("Lock");
  lock.rect().sizeDelta = kTagSize;
  AddImage(lock, "Padlock", "category/lock", {95.0f, 90.0f}, {50.0f, 50.0f}, p.accent, true);
  item.lockText = &AddText(lock, "Level", "", {0.0f, -90.0f}, {260.0f, 44.0f}, 30, p.accent);
  item.lockGroup = &lock;

  tag.AddComponent<ButtonAnim>();
  item.SetButton(tag.AddComponent<engine::Button>());
  return item;
}

}  // namespace

// Needs scroll and themeId set beforehand; without a scroll list the grid stays empty.
void TagParent::Start() {
  if (!scroll) return;
  const std::vector<std::string> categories = CategoryModeData::CategoryList();
  // Rounds up so that a part-filled last row is counted: 7 categories give (7 + 2) / 3 = 3 rows,
  // and none give 0.
  const int rows = (static_cast<int>(categories.size()) + kColumns - 1) / kColumns;
  scroll->Open(
      [this](engine::Node& row) {
        // tagList grows with the rows built, not with the categories, so it also holds tags that
        // are hidden or have been reused for another category.
        for (int column = 0; column < kColumns; ++column) tagList.push_back(&AddTag(row, column, themeId));
      },
      rows, kRowHeight, 0,
      [categories](engine::Node& row, int index) {
        for (int column = 0; column < kColumns; ++column) {
          engine::Node* tag = row.Find("Tag" + std::to_string(column));
          // Flattens row and column to a place in the list: row 2, column 1 is 2 * 3 + 1 = 7, the
          // eighth category.
          const size_t at = static_cast<size_t>(index * kColumns + column);
          const bool shown = at < categories.size();
          // Set both ways, since a tag hidden at the end of the list may be reused in a full row.
          tag->SetActive(shown);
          if (!shown) continue;
          tag->GetComponent<CategoryTag>()->Init(categories[at]);
        }
      });
}

// Returns with the list still empty; TagParent::Start fills it.
TagParent& AddTagParent(engine::Node& parent, engine::Vec2 pos, engine::Vec2 size, int themeId) {
  engine::Node& list = parent.AddChild("TagParent");
  list.rect().anchoredPosition = pos;
  list.rect().sizeDelta = size;
  auto& viewport = list.AddComponent<engine::Image>();
  viewport.color = engine::Color::Clear();
  list.AddComponent<engine::Mask>().showMaskGraphic = false;
  auto& tags = list.AddComponent<TagParent>();
  tags.scroll = &list.AddComponent<engine::ScrollList>();
  tags.themeId = themeId;
  return tags;
}

}  // namespace game
