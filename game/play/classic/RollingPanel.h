// The category roll before each classic level: three slots spin like a slot machine through the
// categories the player's level has unlocked and settle, left to right, on three distinct ones. A
// category that unlocked at this level and was never played is pushed into the three and tagged new.
// The player picks a slot to start the level, or pays for a re-roll.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class RollGuide;
class RollingItem;

class RollingPanel : public Dialog<RollingPanel, PanelId::rollingPanel> {
 public:
  static constexpr int kRerollPrice = 15;
  /// Seconds between two steps of the spin, and its step count: the whole spin takes 2.0 s.
  static constexpr double kSpinStep = 0.1;
  static constexpr int kSpinSteps = 20;
  /// The step at which the first slot settles; the others follow one step apart.
  static constexpr int kFirstSettledStep = 17;
  static constexpr double kLightStep = 0.2;

  /// The three slots, left to right.
  std::array<RollingItem*, 3> items{};
  engine::Text* title = nullptr;
  /// Names the next category to unlock.
  engine::Text* nextCategory = nullptr;
  /// Categories of the current language's list open at the player's level / still locked, in list order.
  std::vector<std::string> unlock_Category;
  std::vector<std::string> lock_Category;
  /// The category that unlocked at this level and was never played, or empty.
  std::string newCategory;
  /// The three final categories of the current roll.
  std::vector<std::string> category;
  engine::Node* light1 = nullptr;
  engine::Node* light2 = nullptr;
  engine::Text* reroll_price = nullptr;
  bool isRolling = false;
  /// The tutorial's roll track, wired by the scene; without one the roll behaves as after the tutorial.
  RollGuide* guide = nullptr;

  void Rolling();
  void UpdateCategoryList();
  void ShowNextCategory();
  /// The re-roll button.
  void Rerolling();
  /// The close button: the pause panel.
  void Close();
  /// Shows entry i of `shown` in slot i.
  void SetItems(const std::vector<std::string>& shown);
  void SetItemsEnabled(bool enabled);
  /// `count` distinct entries of `nums` in random order; nothing (logged) when `nums` has fewer.
  static std::vector<std::string> GetRandom(const std::vector<std::string>& nums, int count);

  /// Wires the close and re-roll buttons.
  void SetButtons(engine::Button& close, engine::Button& reroll);

 protected:
  /// Every showing of the panel starts a roll.
  void OnEnable() override;

 private:
  int RollStep() const;
  /// What the slots can show: the unlocked categories, or all of them when fewer than three are.
  int SlotCount() const;
  engine::Sequence Spin();
  engine::Sequence Lights();

  std::vector<engine::Subscription> clicks_;
};

/// The roll dialog under `canvas` in the look of theme `themeId` (0 or 1), registered as the rolling
/// panel; it hides itself when the scene starts. `GameControl` opens it at the start of each level.
RollingPanel& AddRollingPanel(engine::Node& canvas, int themeId);

}  // namespace game
