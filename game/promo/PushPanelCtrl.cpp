/*
 * Builds the strip's panel and sizes it to the number of tiles it holds. AddPushPanel creates the
 * hidden node tree, PushManager adds tiles under grid(), and showing the panel leads through Awake
 * and OnEnable to Refresh. Refresh takes the tile count and the shared geometry from PushManager,
 * lets LayoutFor compute the sizes and applies them to the panel and its grid.
 */
#include "game/promo/PushPanelCtrl.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/promo/PushManager.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ThemePalette.h"

namespace game {

// Finds the list by name or creates it, so it also works for tiles added while the panel is hidden
// and Awake has not yet run.
engine::Node& PushPanelCtrl::grid() const {
  if (engine::Node* content = node().Find(kContentList)) return *content;
  engine::Node& content = node().AddChild(kContentList);
  content.rect().Stretch();
  return content;
}

// Sets list_, which Refresh uses unchecked. For the vertical position, a screen height of 2400
// gives (2400 - 1920) * 0.25 = 120, while 1920 or less gives 0.
void PushPanelCtrl::Awake() {
  engine::Node& content = grid();
  list_ = content.GetComponent<engine::GridLayoutGroup>();
  if (!list_) list_ = &content.AddComponent<engine::GridLayoutGroup>();
  if (engine::Node* title = node().Find("Title")) title_ = title->GetComponent<engine::Text>();
  // Tall screens lift the strip a little off the bottom edge.
  node().rect().anchoredPosition = {0.0f, std::max(0.0f, (static_cast<float>(engine::Screen::height) - 1920.0f) * 0.25f)};
}

void PushPanelCtrl::OnEnable() {
  // Read at each showing, so a language changed while the strip was closed takes effect.
  if (title_) title_->text = LanguageService::GetStringByKey("push_title", "More games");
  Refresh();
}

void PushPanelCtrl::Refresh() {
  const int count = static_cast<int>(PushManager::Instance().ShowedCount());
  // Only a changed tile count causes a new layout; new geometry with the same count does not.
  if (count == laidOutCount_) return;
  laidOutCount_ = count;
  const Layout layout = LayoutFor(count, PushManager::GetPanelSettingData, engine::Scene::canvasSize.x);
  node().rect().sizeDelta = layout.panelSize;
  list_->cellSize = layout.cellSize;
  // A single tile has no gap, so its layout leaves the grid's spacing as it was.
  if (layout.spacing) list_->spacing = *layout.spacing;
  list_->Arrange();
}

PushPanelCtrl::Layout PushPanelCtrl::LayoutFor(int tiles, const PanelSettingData& data, float canvasWidth) {
  const float w = canvasWidth;
  const float h = data.PanelSize.y;
  const float gapY = data.CellSpacing.y;
  switch (tiles) {
    case 1: return {{data.DesignSize.x, h}, data.DesignSize, std::nullopt};
    // The constants 440, 660 and 880 are two, three and four tiles of 220, the default design
    // width, and must follow if that changes. On a canvas 1080 wide, two tiles get a panel of
    // 712.8 and a gap of 272.8, three get 842.4 and 91.2, and four get the full width and a gap of
    // 66.
    case 2: return {{0.66f * w, h}, data.DesignSize, engine::Vec2{0.66f * w - 440.0f, gapY}};
    case 3: return {{0.78f * w, h}, data.DesignSize, engine::Vec2{(0.78f * w - 660.0f) * 0.5f, gapY}};
    case 4: return {{w, h}, data.DesignSize, engine::Vec2{(w - 880.0f) * 0.33f, gapY}};
    default: break;
  }
  if (data.sizeMode == SizeMode::Auto) {
    // For other counts in Auto mode the gap follows the height: 300 gives 30 both ways.
    const float gap = 0.1f * data.PanelHeight;
    return {{w, data.PanelHeight}, data.DesignSize, engine::Vec2{gap, gap}};
  }
  return {{w, h}, data.DesignSize, data.CellSpacing};
}

PushPanelCtrl& AddPushPanel(engine::Node& canvas, int themeId) {
  const ThemePalette& palette = Palette(themeId);
  engine::Node& panel = canvas.AddChild("PushPanel");
  panel.rect().anchorMin = panel.rect().anchorMax = {0.5f, 0.0f};
  panel.rect().pivot = {0.5f, 0.0f};
  // A starting size only; Refresh replaces it once the strip is shown.
  panel.rect().sizeDelta = {canvas.Size().x, 300.0f};

  engine::Image& background = AddImage(panel, "Background", "", {0.0f, 0.0f}, {0.0f, 0.0f}, palette.ink);
  background.node().rect().Stretch();
  background.raycastTarget = true;  // the strip takes the taps that miss its tiles

  engine::Text& title = AddText(panel, "Title", "",
                                {0.0f, 0.0f}, {0.0f, PushPanelCtrl::kTitleHeight - 8.0f}, 36, palette.card);
  title.node().rect().anchorMin = {0.0f, 1.0f};
  title.node().rect().anchorMax = {1.0f, 1.0f};
  title.node().rect().pivot = {0.5f, 1.0f};
  title.node().rect().sizeDelta = {-24.0f, PushPanelCtrl::kTitleHeight - 8.0f};
  title.node().rect().anchoredPosition = {0.0f, -4.0f};

  // Must carry the name that grid() searches for, or tiles would go into a second list. Shrinking
  // it by the title's height and moving it down by half of that frees the top band and keeps the
  // bottom edge in place.
  engine::Node& content = panel.AddChild(PushPanelCtrl::kContentList);
  content.rect().Stretch();
  content.rect().sizeDelta = {0.0f, -PushPanelCtrl::kTitleHeight};
  content.rect().anchoredPosition = {0.0f, -PushPanelCtrl::kTitleHeight * 0.5f};
  auto& grid = content.AddComponent<engine::GridLayoutGroup>();
  grid.childAlignment = engine::TextAnchor::MiddleCenter;
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
  grid.constraintCount = 1;

  // Hidden first: the component wakes when the strip is first shown, with the UI texts read by then.
  panel.SetActive(false);
  return panel.AddComponent<PushPanelCtrl>();
}

}  // namespace game
