// The category grid's scene objects: the dialog, three rows of three cells and the page arrows.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/categories/CategoryEnterItem.h"
#include "game/categories/CategoryEntersPanel.h"
#include "game/i18n/LanguageService.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ThemePalette.h"

namespace game {
namespace {

constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr engine::Vec2 kDialogSize{980.0f, 1420.0f};
constexpr engine::Vec2 kCellSize{290.0f, 330.0f};
// Leaves gaps of 15 across and 20 down between cells. Three columns take 2 × 305 + 290 = 900 of
// the dialog's 980.
constexpr engine::Vec2 kCellStep{305.0f, 350.0f};
constexpr float kTopRowY = 380.0f;
constexpr float kCellRadius = 36.0f;
constexpr engine::Vec2 kBarSize{230.0f, 30.0f};
// The last row is centred at 380 - 2 × 350 = -320 and ends at -485; the arrows, 130 high, begin at
// -520, so the two stay apart.
constexpr float kArrowY = -585.0f;
constexpr float kArrowX = 300.0f;
constexpr engine::Vec2 kArrowSize{170.0f, 130.0f};

// Builds the cell's parts and hands their pointers to the item, leaving texts and category icon
// empty until InitCategoryItem fills them. Index 5 is row 1, column 2, which puts the cell at x =
// 305 and y = 380 - 350 = 30.
CategoryEnterItem& AddCell(engine::Node& dialog, int index, const ThemePalette& p) {
  const int row = index / kColumns;
  const int column = index % kColumns;
  const engine::Vec2 pos{static_cast<float>(column - 1) * kCellStep.x, kTopRowY - static_cast<float>(row) * kCellStep.y};
  engine::Node& cell = AddRoundedBox(dialog, "Cell" + std::to_string(index), pos, kCellSize, kCellRadius, p.cardTint);
  auto& item = cell.AddComponent<CategoryEnterItem>();
  // The item sits on the very node it switches, so hiding a cell hides the button and all its
  // parts with it.
  item.obj = &cell;
  item.icon = &AddImage(cell, "Icon", "", {0.0f, 55.0f}, {160.0f, 160.0f}, engine::Color::White(), true);
  item.title = &AddText(cell, "Title", "", {0.0f, -65.0f}, {270.0f, 64.0f}, 40, p.ink);

  // A radius of half the height, 15, gives the bar fully round ends.
  engine::Node& slider = AddRoundedBox(cell, "Slider", {0.0f, -128.0f}, kBarSize, kBarSize.y / 2.0f,
                                       Darker(p.cardTint, 0.75f));
  item.Slider = &slider;
  // 12 less in each direction leaves a rim of 6 around the fill, which is 218 by 18.
  item.sliderImg = &AddImage(slider, "Fill", "", {0.0f, 0.0f}, kBarSize - engine::Vec2{12.0f, 12.0f}, p.accent);
  // Lets the fillAmount written by InitCategoryItem grow the bar along its width.
  item.sliderImg->fillMethod = engine::FillMethod::Horizontal;

  engine::Node& lock = cell.AddChild("Lock");
  lock.rect().sizeDelta = kCellSize;
  AddImage(lock, "Badge", "ui/circle", {82.0f, 112.0f}, {96.0f, 96.0f}, p.accent);
  AddImage(lock, "Padlock", "category/lock", {82.0f, 114.0f}, {60.0f, 60.0f}, p.onAccent, true);
  item.UnlockObj = &lock;
  // Shares the height of the progress bar, -128. The two do not collide because InitCategoryItem
  // shows either the lock group or the bar group, never both.
  item.unlockLevelText = &AddText(lock, "Level", "", {0.0f, -128.0f}, {260.0f, 50.0f}, 36, p.accent);

  engine::Node& done = cell.AddChild("Complete");
  done.rect().anchoredPosition = {82.0f, 112.0f};
  done.rect().sizeDelta = {90.0f, 90.0f};
  AddImage(done, "Badge", "category/done", {0.0f, 0.0f}, {90.0f, 90.0f}, p.primary, true);
  item.completeObj = &done;

  cell.AddComponent<ButtonAnim>();
  // The button is on the cell itself rather than on a part of it, so icon, title and bar belong to
  // one tap target.
  item.SetButton(cell.AddComponent<engine::Button>());
  return item;
}

// The sign of `x` sets the direction as well as the side: -300 gives the left arrow, 300 the right
// one.
engine::Button& AddArrow(engine::Node& dialog, const char* name, float x, const DialogLook& look) {
  engine::Button& arrow = AddDialogButton(dialog, name, "", {x, kArrowY}, kArrowSize, ButtonKind::Primary, look);
  engine::Image& sign = AddImage(arrow.node(), "Sign", "category/arrow", {0.0f, 0.0f}, {84.0f, 84.0f}, look.primaryText, true);
  // The left arrow is the right one turned round.
  if (x < 0.0f) sign.node().rect().localRotation = 180.0f;
  return arrow;
}

}  // namespace

CategoryEntersPanel& AddCategoryEntersPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  const ThemePalette& palette = Palette(themeId);
  engine::Node& dialog = AddDialog(canvas, "CategoryEntersPanel", kDialogSize,
                                   LanguageService::GetStringByKey("CategoriesMode_Title", "Categories"), look);
  std::vector<CategoryEnterItem*> cells;
  // The order matters: cells are made row by row from the left, and SetPage fills them in this
  // order, so the category list reads the same way.
  for (int i = 0; i < kColumns * kRows; ++i) cells.push_back(&AddCell(dialog, i, palette));
  engine::Button& left = AddArrow(dialog, "Left", -kArrowX, look);
  engine::Button& right = AddArrow(dialog, "Right", kArrowX, look);
  engine::Button& close = AddDialogCloseButton(dialog, look);
  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& panel = dialog.AddComponent<CategoryEntersPanel>();
  panel.categoryEnterItems = cells;
  panel.leftBtn = &left.node();
  panel.rightBtn = &right.node();
  panel.SetButtons({&left, &right, &close});
  return panel;
}

}  // namespace game
