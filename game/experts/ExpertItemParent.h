// The grid of the experts scenes: one ExpertItem per expert of the current question language, high
// quality first, three to a row. The viewport it sits in scrolls it by dragging.
#pragma once

#include <vector>

#include "engine/scene/SceneSingle.h"
#include "engine/ui/PointerHandlers.h"
#include "game/shell/DialogLook.h"

namespace engine {
class Node;
}

namespace game {

class ExpertItem;
struct Expert;

class ExpertItemParent : public engine::SceneSingle<ExpertItemParent>, public engine::DragHandler {
 public:
  static constexpr float kColumnStep = 320.0f;
  static constexpr float kRowStep = 360.0f;
  /// The first row's centre is a row step below the holder's origin: this much of it is above its top.
  static constexpr float kTopGap = 180.0f;

  std::vector<ExpertItem*> itemList;
  /// The cells' holder, moved up and down within the viewport (this object).
  engine::Node* parent = nullptr;
  DialogLook look;

  void InitItemList();
  /// Re-Inits the first cell showing an expert of that name.
  void UpdateItem(const Expert& expert);

  void OnBeginDrag(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData& e) override;

 protected:
  void Start() override;

 private:
  float ContentHeight() const;
};

/// The viewport of `size` at `pos` under `canvas` with its grid, built when the scene starts.
ExpertItemParent& AddExpertItemParent(engine::Node& canvas, engine::Vec2 pos, engine::Vec2 size, int themeId);

}  // namespace game
