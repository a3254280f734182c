// The fame counter of the top bar: shows fame as progress toward the next player level, credits
// fame with eight icons flying in from where it was earned, and raises the player level one step when
// the fame reaches the level's threshold. One per scene; `single` is the newest.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/outcome/CurrencyCounter.h"
#include "game/outcome/Theme_FameAnim.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class FamePanel : public CurrencyCounter {
 public:
  static constexpr int kBurstIcons = 8;
  /// Seconds before fame is stored and the icons set off.
  static constexpr double kStartDelay = 0.85;
  static constexpr double kCountDelay = 1.0;
  static constexpr double kCountInterval = 0.12;
  static constexpr double kFlyInSeconds = 2.65;
  /// World units below the target where the icons turn upwards.
  static constexpr float kCollectDip = 3.0f;
  static constexpr float kWideX = 0.27f;

  static inline FamePanel* single = nullptr;

  engine::Text* fameText = nullptr;
  /// Makes one flying fame icon.
  FameMaker fameimg;
  /// Filled to the progress toward the next level.
  engine::Image* progress = nullptr;
  /// One badge per player level.
  std::vector<std::string> levelicon;
  engine::Image* icon = nullptr;

  /// Stores fame + count at once; 0.85 s later the counter lifts, may raise the player level by one,
  /// and icons fly in from the world position `startPoint` (canvas units).
  void GetFame(int count, engine::Vec2 startPoint);
  /// Label "fame/levelGrade" and the bar; at the top level the bare fame and an empty bar. This form
  /// first raises the player level by one (without the upgrade panel) when fame reached the current
  /// level's threshold, and then draws against the new level's threshold.
  void SetFameText(int fame, int levelGrade);
  /// The same drawing while counting; never changes the level.
  void SetFameText(float fame, int levelGrade);
  /// `icon` := the badge of the current player level (clamped to the list).
  void SetFameIcon();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence GetFameAnim(int from, int to, engine::Vec2 startPoint);
  void DrawFame(float fame, int levelGrade);
};

/// A finished fame counter at `position` of `parent` (pill, level badge, "fame/threshold" over a
/// progress bar) in the look of theme `themeId`, with its layers "FameHide", "FameNormal" and "FameHigh"
/// added to `parent` as for AddCoinPanel; move the high layer last once the screen is built.
FamePanel& AddFamePanel(engine::Node& parent, engine::Vec2 position, int themeId);

}  // namespace game
