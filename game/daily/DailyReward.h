// One day of the sign-in calendar: its day name, the coins it pays, and the look of a day to come,
// today (highlighted) or a day already signed (greyed, with a check mark).
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class DailyReward : public engine::Component {
 public:
  static constexpr float kPastTint = 0.7f;

  /// The cell's background; its pieces take the colour of `dayImg` or `todayImg`.
  engine::Node* bgImg = nullptr;
  engine::Text* dayText = nullptr;
  engine::Text* todayText = nullptr;
  /// "x" + coins.
  engine::Text* rewardCount = nullptr;
  engine::Color dayImg = engine::Color::White();
  engine::Color todayImg = engine::Color::White();
  engine::Image* coin = nullptr;
  /// The check mark of a signed day.
  engine::Image* gou = nullptr;

  void SetDailyReward(int reward);
  void SetToday();
  void SetPastDay();

 private:
  void PaintBackground(engine::Color color);
};

}  // namespace game
