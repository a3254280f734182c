/*
 * Shows the category list page by page in a fixed set of cells. Awake takes the list and works out
 * the last page from the number of cells, so the cells have to be assigned before it runs. Page
 * changes go through SetPage, which refills the cells, while Open and Close leave the showing and
 * hiding to PanelManager.
 */
#include "game/categories/CategoryEntersPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/categories/CategoryEnterItem.h"
#include "game/categories/CategoryModeData.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"

namespace game {

void CategoryEntersPanel::Awake() {
  if (GameCommon::isQuestionLanguage()) {
    categoryList = CategoryModeData::CategoryList();
    const int cells = static_cast<int>(categoryEnterItems.size());
    // Integer division gives the last 0-based page: with nine cells, 9 categories give 8 / 9 = 0
    // and 10 give 9 / 9 = 1. The max keeps an empty list at page 0.
    maxpage = cells > 0 ? std::max(0, static_cast<int>(categoryList.size()) - 1) / cells : 0;
    InitPanel();
  }
  // Outside the language check, so the base class also sets up a grid that was left unfilled.
  Dialog::Awake();
}

void CategoryEntersPanel::InitPanel() { SetPage(page); }

void CategoryEntersPanel::SetPage(int asked) {
  // An arrow tapped at either end therefore just redraws the same page.
  page = std::clamp(asked, 0, maxpage);
  engine::Log::Debug("SetPage " + std::to_string(asked) + " -> " + std::to_string(page));
  const auto scale = [](bool atEnd) { return atEnd ? engine::Vec2{kArrowScaleAtEnd, kArrowScaleAtEnd} : engine::Vec2{1.0f, 1.0f}; };
  if (leftBtn) leftBtn->rect().localScale = scale(page == 0);
  if (rightBtn) rightBtn->rect().localScale = scale(page == maxpage);
  const size_t first = static_cast<size_t>(page) * categoryEnterItems.size();
  for (size_t i = 0; i < categoryEnterItems.size(); ++i) {
    CategoryEnterItem* item = categoryEnterItems[i];
    // With 12 categories, page 1 starts at entry 9: cells 0 to 2 are filled and cells 3 to 8 are
    // hidden, keeping their old contents.
    const bool shown = first + i < categoryList.size();
    item->SetActive(shown);
    if (shown) item->InitCategoryItem(categoryList[first + i]);
  }
}

void CategoryEntersPanel::Open() {
  if (PanelManager::single) PanelManager::single->OpenCategoryPanel(PanelManager::kDuration);
}

void CategoryEntersPanel::Close() {
  if (PanelManager::single) PanelManager::single->CloseCategoryPanel(PanelManager::kDuration);
}

void CategoryEntersPanel::SetButtons(const Buttons& buttons) {
  clicks_.clear();
  const auto clicked = [](auto action) {
    // The action is copied into the handler because the parameter is gone by the time a button is
    // tapped.
    return [action] {
      AudioManager::Play(&AudioManager::click);
      action();
    };
  };
  clicks_.push_back(buttons.left->onClick.Subscribe(clicked([this] { OnLeftPage(); })));
  clicks_.push_back(buttons.right->onClick.Subscribe(clicked([this] { OnRightPage(); })));
  clicks_.push_back(buttons.close->onClick.Subscribe(clicked([this] { Close(); })));
}

}  // namespace game
