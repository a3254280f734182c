// The player-level rise: the new grade badge grows in, moves to the top, and the reward of the level
// left behind appears item by item (coins, energy, a higher heart maximum, a shorter refill time, up
// to three expert cards). A tap closes it once the tap hint is up. Opened by the fame counter.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneSingle.h"
#include "engine/seq/Sequence.h"
#include "game/profile/PlayerLevelManager.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class ExpertItem;

class UpgradePanel : public engine::SceneSingle<UpgradePanel> {
 public:
  static constexpr double kTapAfter = 1.5;
  static constexpr float kItemStep = 0.15f;
  static constexpr float kItemFade = 0.4f;

  engine::Node* levelIcon = nullptr;
  /// Where the badge rests after and before the animation (position and scale).
  engine::Node* topPoint = nullptr;
  engine::Node* centerPoint = nullptr;
  std::vector<std::string> iconsprites;
  engine::CanvasGroup* rewardGroup = nullptr;
  engine::CanvasGroup* tapGroup = nullptr;
  engine::Text* nameText = nullptr;
  engine::CanvasGroup* coinreward = nullptr;
  engine::CanvasGroup* energyreward = nullptr;
  engine::CanvasGroup* heartIncrease = nullptr;
  engine::CanvasGroup* timespandown = nullptr;
  std::array<engine::CanvasGroup*, 3> cardreward{};
  std::array<ExpertItem*, 3> card{};
  engine::Text* coinText = nullptr;
  engine::Text* energyText = nullptr;
  engine::Text* heartText = nullptr;
  engine::Text* timeText = nullptr;
  /// The reward entry in use: that of the level being left.
  PlayerLevelManager::Reward levelreward{};
  /// True once the tap hint is up.
  bool tapEnabled = false;

  /// Prepares the name, the reward and the badge of the current level for the next rise.
  void Init();
  /// The fame counter has stored the new level: pays the reward and plays the rise.
  void Open();
  /// Coins, energy, the heart settings and the cards, each stored (and flushed) before it animates.
  void GetReward();
  void TapContinue();
  void Close();
  bool isShowing() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Sequence IconUpgrade();
  std::vector<engine::CanvasGroup*> ShownItems() const;
  void SetBadge(int level);
  std::array<const struct Expert*, 3> won_{};
};

/// The panel over `canvas` (a full-screen veil with the badge and the reward rows), hidden.
UpgradePanel& AddUpgradePanel(engine::Node& canvas, int themeId);

}  // namespace game
