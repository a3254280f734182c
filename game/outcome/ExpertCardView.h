// An expert card won on a reward screen: the expert's portrait in a frame of its quality, its name and
// the cards of it now held.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct DialogLook;
struct Expert;

class ExpertCardView : public engine::Component {
 public:
  engine::Image* head = nullptr;
  /// Tinted by the expert's quality.
  engine::Image* cardBase = nullptr;
  engine::Text* nameText = nullptr;
  /// "×{0}": the cards held.
  engine::Text* partsText = nullptr;
  std::string expertName;

  /// Shows `expert` as it is now.
  void Init(const Expert& expert);
  /// Redraws the held count after a card was added.
  void UpdateCard();
};

/// A card of 250 × 290 named `name` at `pos` under `parent`, in the dialogs' look.
ExpertCardView& AddExpertCardView(engine::Node& parent, const char* name, engine::Vec2 pos, const DialogLook& look);

}  // namespace game
