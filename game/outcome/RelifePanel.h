// The heart counter of the classic level's top bar: "hearts/maximum" with a red heart while a free
// continue is left, the time to the next heart with a grey heart while none is. Like the currency
// counters it moves between three layers: behind panels, its place in the bar, above open panels.
#pragma once

#include "engine/core/Math.h"
#include "game/outcome/CurrencyCounter.h"
#include "game/outcome/HeartShape.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class RelifePanel : public CurrencyCounter {
 public:
  static inline RelifePanel* single = nullptr;

  engine::Text* relifeTime = nullptr;
  /// The heart (see HeartShape); painted redHeart or greyHeart.
  engine::Node* heartImg = nullptr;
  engine::Color redHeart = kRedHeart;
  engine::Color greyHeart = kGreyHeart;

  /// Hearts left: 0 without a state holder in the scene.
  static int relife();
  static int maxrelife();

 protected:
  void Awake() override;
  /// On wide canvases it moves out to 0.27 of the canvas width.
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

/// Three stretched containers in `parent` ("RelifeHide" first, "RelifeNormal" and "RelifeHigh" last)
/// and the counter in the normal one at `position`. Once the screen is built, move the high container
/// last again (`relife.highSorting->SetAsLastSibling()`) so that it draws above the panels.
RelifePanel& AddRelifePanel(engine::Node& parent, engine::Vec2 position, int themeId);

}  // namespace game
