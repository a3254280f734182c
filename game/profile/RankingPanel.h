// The ranking strip of the alternate success panel: a long list of positions around the player's,
// on a recycling list. Each showing improves the stored position once, and the strip plays the
// climb: a floating copy of the player's row lifts off, the list scrolls under it while its number
// counts down, and the competitors passed slide down one place.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

#include "engine/scene/SceneSingle.h"
#include "engine/seq/Sequence.h"

namespace engine {
class CanvasGroup;
class Node;
class ScrollList;
}  // namespace engine

namespace game {

class RankItem;

class RankingPanel : public engine::SceneSingle<RankingPanel> {
 public:
  static constexpr float kRowHeight = 135.0f;
  /// Rows above the player's in the window: the player's row is the third.
  static constexpr int kRowsAbove = 2;
  static constexpr float kFadeIn = 0.5f;
  static constexpr float kLift = 1.2f;
  static constexpr float kLiftTime = 0.3f;

  /// The position shown for the player and the one the strip scrolls to (both 1-based); they
  /// outlive the strip within a run.
  static inline int nowRankIndex = 3;
  static inline int target = 3;
  /// The success panel lays itself out for the strip.
  static constexpr bool enable = true;

  engine::ScrollList* scrollControl = nullptr;
  /// Builds the parts of a row (and of the floating copy).
  std::function<void(engine::Node& row)> rankItem;
  int listCount = 30000;
  bool isInit = false;
  /// False while the climb scrolls: rows bound then never take the player's look.
  bool autoChange = true;
  std::vector<engine::Node*> childList;
  int start = 0;
  float dt = 0.5f;
  engine::Node* fakeObj = nullptr;
  engine::Node* targetItem = nullptr;
  engine::CanvasGroup* group = nullptr;

  /// Opens the list at the player's stored position and fades it in; the climb follows.
  void InitRankPanel();
  /// The list's bind callback.
  void Init(int index, engine::Node& row);
  void ShowFakeObject();
  void HideFakeObject();
  void MoveUnderList();

  /// The row showing the `slot`-th place of the window from the top, or nullptr.
  RankItem* RowInSlot(int slot) const;
  /// The bound row showing position `position`, or nullptr.
  RankItem* RowAt(int position) const;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Climb();
};

/// The strip of 5 rows centred at `pos` under `parent`, in the look of theme `themeId`.
RankingPanel& AddRankingPanel(engine::Node& parent, engine::Vec2 pos, int themeId);

}  // namespace game
