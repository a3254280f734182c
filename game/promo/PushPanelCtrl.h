// The promotion strip's layout: the panel and its grid of tiles ("ContentList") sized from the
// manager's geometry whenever it is shown with another number of tiles than the last time; its title
// ("Title") reads the UI text when shown, so a strip built before the texts are read still has it.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/promo/PanelSettingData.h"

namespace engine {
class GridLayoutGroup;
class Node;
class Text;
}  // namespace engine

namespace game {

class PushPanelCtrl : public engine::Component {
 public:
  static constexpr const char* kContentList = "ContentList";
  /// Room above the tiles for the strip's title.
  static constexpr float kTitleHeight = 56.0f;

  /// Where the tiles go ("ContentList", made when missing).
  engine::Node& grid() const;
  /// Lays the strip out for its current tiles unless it already is.
  void Refresh();

  struct Layout {
    engine::Vec2 panelSize;
    engine::Vec2 cellSize;
    /// Nothing: the grid keeps its spacing (one tile has none to show).
    std::optional<engine::Vec2> spacing;
  };
  /// The strip's layout for `tiles` tiles on a canvas `canvasWidth` wide.
  static Layout LayoutFor(int tiles, const PanelSettingData& data, float canvasWidth);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::GridLayoutGroup* list_ = nullptr;
  engine::Text* title_ = nullptr;
  int laidOutCount_ = -1;
};

/// The hidden strip under `canvas`, its last child: background, title and the empty tile grid.
PushPanelCtrl& AddPushPanel(engine::Node& canvas, int themeId);

}  // namespace game
