// The category grid: nine cells per page, arrows to the pages before and after (drawn smaller where
// there is none). It is filled from scratch on every page change and after an unlock. Hidden until
// the panel manager opens it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class CategoryEnterItem;

class CategoryEntersPanel : public Dialog<CategoryEntersPanel, PanelId::categoryPanel> {
 public:
  static constexpr float kArrowScaleAtEnd = 0.7f;

  std::vector<CategoryEnterItem*> categoryEnterItems;
  engine::Node* leftBtn = nullptr;
  engine::Node* rightBtn = nullptr;
  /// 0-based.
  int page = 0;
  int maxpage = 0;
  std::vector<std::string> categoryList;

  /// Fills the cells of the current page.
  void InitPanel();
  /// Clamps `asked` to 0..maxpage, draws the arrows and fills the cells.
  void SetPage(int asked);
  void OnLeftPage() { SetPage(page - 1); }
  void OnRightPage() { SetPage(page + 1); }
  void Open();
  void Close();

  struct Buttons {
    engine::Button* left;
    engine::Button* right;
    engine::Button* close;
  };
  void SetButtons(const Buttons& buttons);

 protected:
  /// Takes the categories of the question language and fills the first page before it hides.
  void Awake() override;

 private:
  std::vector<engine::Subscription> clicks_;
};

/// The hidden grid under `canvas` in the look of theme `themeId`, with its nine cells.
CategoryEntersPanel& AddCategoryEntersPanel(engine::Node& canvas, int themeId);

}  // namespace game
