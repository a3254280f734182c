/*
 * Lays the experts out in a masked grid of three columns, high quality first, and scrolls it by
 * dragging. Start creates the cells under parent, so parent and look must be set before it runs.
 * InitItemList appends, so a second call would add the cells again; later changes go through
 * UpdateItem, which redraws a cell in place.
 */
#include "game/experts/ExpertItemParent.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "game/experts/ExpertItem.h"
#include "game/experts/ExpertManager.h"

namespace game {

void ExpertItemParent::Start() { InitItemList(); }

void ExpertItemParent::InitItemList() {
  engine::Log::Debug("Init ItemList");
  if (!parent) return;
  auto& table = ExpertManager::ExpertList_name_expert();
  const auto& byQuality = ExpertManager::ExpertList_quality_name();
  for (int quality = Quality::high; quality >= Quality::low; --quality) {
    for (const std::string& name : byQuality[static_cast<size_t>(quality)]) {
      auto it = table.find(name);
      if (it == table.end()) continue;
      // Counting the cells made, not the names read, leaves no gap for a name without a record.
      // Cell 4 lands in the middle column of the second row, at (0, -2 * kRowStep).
      const size_t i = itemList.size();
      const engine::Vec2 at{(static_cast<float>(i % 3) - 1.0f) * kColumnStep,
                            -kRowStep * static_cast<float>(i / 3) - kRowStep};
      ExpertItem& item = AddExpertItem(*parent, name, at, look);
      // Set before Init, which handles the lock and the unlocking only in the collection.
      item.inCollection = true;
      item.Init(it->second);
      itemList.push_back(&item);
    }
  }
}

void ExpertItemParent::UpdateItem(const Expert& expert) {
  auto& table = ExpertManager::ExpertList_name_expert();
  auto it = table.find(expert.name);
  for (ExpertItem* item : itemList) {
    if (item->expert.name != expert.name) continue;
    item->Init(it != table.end() ? it->second : expert);
    return;
  }
}

float ExpertItemParent::ContentHeight() const {
  // Rounds up to whole rows: 7 cells make (7 + 2) / 3 = 3. The last row's centre then lies 3 steps
  // below the grid's origin, and the extra half step takes in its lower half.
  const float rows = static_cast<float>((itemList.size() + 2) / 3);
  return rows * kRowStep + kRowStep / 2.0f;
}

void ExpertItemParent::OnBeginDrag(const engine::PointerEventData&) {}

void ExpertItemParent::OnDrag(const engine::PointerEventData& e) {
  if (!parent) return;
  // At rest the first row's top meets the viewport's top; the holder may move up until the last row shows.
  const float top = node().rect().sizeDelta.y / 2.0f + kTopGap;
  // With a viewport height of 1000, a gap of 100 and content of 1500, y runs from 600 to 1000. The
  // max keeps short content in place and the clamp's bounds in order.
  const float most = std::max(0.0f, ContentHeight() - kTopGap - node().rect().sizeDelta.y);
  float& y = parent->rect().anchoredPosition.y;
  y = std::clamp(y + e.delta.y, top, top + most);
}

void ExpertItemParent::OnEndDrag(const engine::PointerEventData&) {}

ExpertItemParent& AddExpertItemParent(engine::Node& canvas, engine::Vec2 pos, engine::Vec2 size, int themeId) {
  engine::Node& viewport = canvas.AddChild("ExpertItemParent");
  viewport.rect().anchoredPosition = pos;
  viewport.rect().sizeDelta = size;
  auto& hit = viewport.AddComponent<engine::Image>();
  // Unseen, but it takes the drags over the viewport and gives the mask its shape.
  hit.color = engine::Color::Clear();
  hit.raycastTarget = true;
  viewport.AddComponent<engine::Mask>().showMaskGraphic = false;
  engine::Node& grid = viewport.AddChild("Grid");
  grid.rect().anchoredPosition = {0.0f, size.y / 2.0f + ExpertItemParent::kTopGap};
  auto& items = viewport.AddComponent<ExpertItemParent>();
  items.parent = &grid;
  items.look = DialogLook::ForTheme(themeId);
  return items;
}

}  // namespace game
