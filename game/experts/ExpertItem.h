// One expert cell. In the experts scenes (`inCollection`) it shows the lock, the card progress and a
// red dot, unlocks a locked expert as soon as a card of it is held, and opens the detail card on a
// tap. Elsewhere it is the card view of the reward panels: the expert without lock or dot.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/experts/Expert.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct DialogLook;

class ExpertItem : public engine::Component {
 public:
  static constexpr float kFillSeconds = 0.3f;

  /// A copy of the shown record; the live one is the catalogue's table entry.
  Expert expert;
  engine::Image* head = nullptr;
  engine::Text* levelText = nullptr;
  /// "{0}/{1}": cards held / cards needed.
  engine::Text* partsText = nullptr;
  engine::Node* redPoint = nullptr;
  /// The silhouette over the portrait of an expert not owned yet.
  engine::Image* lockImg = nullptr;
  engine::Image* fillAmoutImg = nullptr;
  /// The frame (a rounded box), tinted by quality.
  engine::Node* cardBase = nullptr;
  int needCardNum = 0;
  /// Set by the experts scenes' grid.
  bool inCollection = false;

  void Init(const Expert& expert);
  /// The reward panels' refresh after a card was added.
  void UpdateCard(const Expert& expert);
  /// The same for the expert shown, as the catalogue now holds it.
  void UpdateCard();
  /// The automatic unlock (no coins): only when a card is held.
  void Upgrade();
  bool isUpEnough() const;
  bool isFullLevel() const;
  int needupCoin() const;
  void ShowRedPoint();
  void HideRedPoint();
  void OnClick();
  void SetButton(engine::Button& button);

  /// The frame colour of a quality (the low one for unknown values).
  static engine::Color QualityColor(int quality);

 private:
  void ShowLooks();
  void SetBar(int held, int needed, bool tween);
  engine::Subscription click_;
};

/// The card bar of a cell or card: `fill` to held / needed (full when nothing is needed or enough is
/// held), tweened over kFillSeconds when `tween`; `label` "{0}/{1}".
void ShowCardProgress(engine::Image* fill, engine::Text* label, int held, int needed, bool tween);

/// A cell of 280 × 340 at `pos` under `parent`: frame, portrait, lock, level, card bar, red dot.
ExpertItem& AddExpertItem(engine::Node& parent, const std::string& name, engine::Vec2 pos, const DialogLook& look);

}  // namespace game
