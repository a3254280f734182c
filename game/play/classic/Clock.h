// The level's countdown display. Below 6 seconds it turns red and pulses with an alarm. It moves
// between three parent containers to draw behind panels, in its normal place, or above everything.
#pragma once

#include <optional>

#include "engine/scene/SceneSingle.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class Clock : public engine::SceneSingle<Clock> {
 public:
  /// The number.
  engine::Text* text = nullptr;
  engine::Node* hideSorting = nullptr;
  engine::Node* normalSorting = nullptr;
  engine::Node* highSorting = nullptr;

  void SetClock(int t);
  void SetHideSorting() { MoveUnder(hideSorting); }
  void SetNormalSorting() { MoveUnder(normalSorting); }
  void SetHighSorting() { MoveUnder(highSorting); }

 protected:
  /// On wide canvases of a classic level it moves aside, where the counters leave room.
  void Start() override;

 private:
  void MoveUnder(engine::Node* container);

  engine::Tween pulse_;
  /// The digits' rim outside the alarm, as the builder set it.
  std::optional<engine::TextOutline> normalOutline_;
};

}  // namespace game
